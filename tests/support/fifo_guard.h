#pragma once
// A FIFO for a test of code that must not wait on one: should the code block on opening it
// for reading, the guard opens it for writing after a few seconds, which sets the reader free,
// so that the fault fails the test instead of hanging it.

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class TFifoGuard {
  public:
    explicit TFifoGuard(std::string path) : path_(std::move(path)) {
        made_ = mkfifo(path_.c_str(), 0600) == 0;
        rescuer_ = std::thread([this] { Rescue(); });
    }
    ~TFifoGuard() {
        done_ = true;
        rescuer_.join();
    }
    bool Made() const { return made_; }
    // True when a reader had to be set free: the code under test waited.
    bool Rescued() const { return rescued_; }

  private:
    void Rescue() {
        using namespace std::chrono_literals;
        const auto until = std::chrono::steady_clock::now() + 5s;
        while (!done_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(10ms);
        while (!done_) {
            const int writer = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                rescued_ = true;
                close(writer);
            }
            std::this_thread::sleep_for(10ms);
        }
    }

    std::string path_;
    bool made_ = false;
    std::atomic<bool> done_{false};
    std::atomic<bool> rescued_{false};
    std::thread rescuer_;
};
