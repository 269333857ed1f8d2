// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/wal_sync.h"

#include <fcntl.h>
#include <unistd.h>

namespace velmora::record {

namespace {
void Flush_file(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::close(fd);
}
} // namespace

Wal_sync::Wal_sync(std::string database_path)
    : wal_path_(database_path + "-wal")
    , folder_(database_path.substr(0, database_path.find_last_of('/') + 1))
    , thread_([this] { run(); })
{
}

Wal_sync::~Wal_sync()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void Wal_sync::request()
{
    {
        const std::lock_guard lock(mutex_);
        ++requested_;
    }
    changed_.notify_all();
}

void Wal_sync::wait_until_flushed()
{
    std::unique_lock lock(mutex_);
    const std::uint64_t asked = requested_;
    changed_.wait(lock, [&] { return flushed_ >= asked; });
}

void Wal_sync::flush()
{
    Flush_file(wal_path_, O_RDWR);
    // The log's own name in its folder, once: a new file is only found
    // after a power cut when its folder entry is on disk too.
    if (!folder_flushed_) {
        Flush_file(folder_.empty() ? std::string(".") : folder_, O_RDONLY | O_DIRECTORY);
        folder_flushed_ = true;
    }
}

void Wal_sync::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || requested_ > flushed_; });
        if (requested_ == flushed_ && stopping_)
            return;
        // Every commit asked for before the flush starts is covered by it.
        const std::uint64_t covering = requested_;
        lock.unlock();
        flush();
        lock.lock();
        flushed_ = covering;
        changed_.notify_all();
    }
}

} // namespace velmora::record
