// Makes the writer's sync calls fail with EIO, from call `from` to call `to`
// (counting from 1), while it lives; the other calls sync for real.
#pragma once

#include "document/safe_write.h"

#include <cerrno>

#include <unistd.h>

namespace corvel {

class FailingSync {
public:
    FailingSync(int from, int to)
    {
        previous_ = SetSyncFunction([this, from, to](int fd) {
            ++calls_;
            if (calls_ >= from && calls_ <= to) {
                errno = EIO;
                return -1;
            }
            return ::fsync(fd);
        });
    }
    ~FailingSync() { SetSyncFunction(std::move(previous_)); }
    FailingSync(const FailingSync&) = delete;
    FailingSync& operator=(const FailingSync&) = delete;

private:
    SyncFunction previous_;
    int calls_ = 0;
};

} // namespace corvel
