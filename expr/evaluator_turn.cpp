/*
 * Gives callers exclusive use of the evaluator in order of arrival: the constructor waits for its
 * ticket, snapshots the state and hands over the cancel flag; the destructor withdraws the flag
 * before it admits the next ticket.
 */
#include "expr/evaluator_turn.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace {

// A ticket queue: each turn draws the next number and waits until it is served.
struct TTurnQueue {
    std::mutex mutex;
    std::condition_variable served;
    std::uint64_t nextTicket = 0;
    std::uint64_t serving = 0;
};

TTurnQueue& Queue() {
    static TTurnQueue queue;
    return queue;
}

void WaitForTurn() {
    TTurnQueue& queue = Queue();
    std::unique_lock lock(queue.mutex);
    const std::uint64_t ticket = queue.nextTicket++;
    // The condition is tested before sleeping, so a turn that has already come is not missed. With
    // serving at 3, ticket 5 passes after two EndTurn calls.
    queue.served.wait(lock, [&] { return queue.serving == ticket; });
}

void EndTurn() {
    TTurnQueue& queue = Queue();
    {
        const std::lock_guard lock(queue.mutex);
        ++queue.serving;
    }
    // Waking a single waiter could pick a thread whose ticket is not due and leave the due one
    // asleep.
    queue.served.notify_all();
}

} // namespace

TEvaluatorTurn::TEvaluatorTurn(const std::atomic<bool>* cancel) : cancel_(cancel) {
    WaitForTurn();
    found_ = SnapshotEvaluatorState();
    WatchCancelFlag(cancel);
}

TEvaluatorTurn::~TEvaluatorTurn() {
    WatchCancelFlag(nullptr);
    EndTurn();
}

void TEvaluatorTurn::RestoreState() const {
    RestoreEvaluatorState(found_);
}

bool TEvaluatorTurn::Cancelled() const {
    return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed);
}
