// Watches a FIFO while a test runs. Whoever opens it is counted and let go
// (a reader gets end of file, a writer gets a reader), so code that wrongly
// opens the FIFO fails the test instead of hanging it for ever.
#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace corvel {

class FifoWatch {
public:
    explicit FifoWatch(const QString& path) : path_(QFile::encodeName(path)), thread_([this] { run(); }) {}
    ~FifoWatch()
    {
        stop_ = true;
        thread_.join();
    }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    // How many times something had the FIFO open for reading or wrote to it.
    int opens() const { return opens_; }

private:
    void run()
    {
        using namespace std::chrono_literals;
        while (!stop_) {
            // Succeeds only while someone has it open for reading (or waits in open() to).
            const int w = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (w >= 0) {
                ++opens_;
                ::close(w);
            }
            // Lets a writer waiting in open() go on, and sees what it writes.
            const int r = ::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (r >= 0) {
                std::this_thread::sleep_for(20ms);
                char buffer[4096];
                if (::read(r, buffer, sizeof buffer) > 0)
                    ++opens_;
                ::close(r);
            }
            std::this_thread::sleep_for(20ms);
        }
    }

    QByteArray path_;
    std::atomic<bool> stop_{false};
    std::atomic<int> opens_{0};
    std::thread thread_;
};

} // namespace corvel
