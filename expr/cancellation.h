#pragma once
// The flag that cuts an evaluation short, as the costly steps see it.

#include <atomic>

extern const std::atomic<bool>* WatchedCancelFlag;

inline bool EvaluationCancelled() {
    return WatchedCancelFlag != nullptr && WatchedCancelFlag->load(std::memory_order_relaxed);
}
