#pragma once
// Completed passes on their way from the pass worker's thread to the window's. They go through
// a lock of our own, and the queued call that follows only says that one is there: Qt's own
// locks are invisible to ThreadSanitizer, ours are not.

#include "qtgraph/pass_worker.h"

#include <deque>
#include <mutex>

class TPassMailbox {
  public:
    void Put(TPassResult result) {
        const std::lock_guard lock(mutex_);
        results_.push_back(std::move(result));
    }

    // The oldest result put and not yet taken; each Take follows its own Put.
    TPassResult Take() {
        const std::lock_guard lock(mutex_);
        TPassResult result = std::move(results_.front());
        results_.pop_front();
        return result;
    }

  private:
    std::mutex mutex_;
    std::deque<TPassResult> results_;
};
