#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

// Watches a named pipe while it lives: a reader still waiting on it after the grace time is let go
// by opening the other end, so a test of a hang fails instead of hanging the suite.
class Pipe_Rescue {
  public:
    explicit Pipe_Rescue(const QString& pipe,
                         std::chrono::milliseconds grace = std::chrono::seconds(3))
        : path_(pipe.toLocal8Bit()), watcher_([this, grace] { watch(grace); }) {}
    ~Pipe_Rescue() {
        done_ = true;
        watcher_.join();
    }
    Pipe_Rescue(const Pipe_Rescue&) = delete;
    Pipe_Rescue& operator=(const Pipe_Rescue&) = delete;

    // True when a reader had to be let go.
    bool rescued() const { return rescued_; }

  private:
    void watch(std::chrono::milliseconds grace) {
        const auto until = std::chrono::steady_clock::now() + grace;
        while (!done_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Without a reader waiting, a non-blocking open for writing fails: nothing to let go.
        while (!done_) {
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                rescued_ = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    QByteArray path_;
    std::atomic<bool> done_{false};
    std::atomic<bool> rescued_{false};
    std::thread watcher_;
};
