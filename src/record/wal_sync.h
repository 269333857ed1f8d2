// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace velmora::record {

// Puts the record's write-ahead log on disk shortly after each commit, on a
// thread of its own. SQLite with synchronous=NORMAL writes a commit into the
// log without waiting for the disk (a killed program keeps it; a power cut
// might not); waiting for the disk costs milliseconds this machine's screens
// should not wait. This thread does the waiting instead: a result is safe
// from a killed program at once and from a power cut one disk flush later.
// It only flushes; it never writes a result, so none can be lost or doubled.
class Wal_sync {
public:
    explicit Wal_sync(std::string database_path);
    // Flushes what was asked for, then stops.
    ~Wal_sync();
    Wal_sync(const Wal_sync&) = delete;
    Wal_sync& operator=(const Wal_sync&) = delete;

    // A commit has been made: flush the log soon.
    void request();
    // Returns once every commit asked for so far is on disk.
    void wait_until_flushed();

private:
    void run();
    void flush();

    std::string wal_path_;
    std::string folder_;
    bool folder_flushed_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::uint64_t requested_ = 0;
    std::uint64_t flushed_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace velmora::record
