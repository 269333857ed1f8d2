// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/leftover_files.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

namespace velmora::ui {

namespace {

// Taken when the program is loaded, before anything it writes.
const timespec Program_start = [] {
    // Runs once while this file's statics are set up, before main. If the clock cannot be read,
    // the time stays zero and no file counts as older.
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}();

bool Before_program_start(const struct stat& info)
{
    // Seconds are compared first, and nanoseconds only on a tie; a file stamped exactly at the
    // start is kept.
    return info.st_mtim.tv_sec < Program_start.tv_sec
        || (info.st_mtim.tv_sec == Program_start.tv_sec && info.st_mtim.tv_nsec < Program_start.tv_nsec);
}

} // namespace

void Sweep_leftovers(const QString& folder, const QRegularExpression& temporary_name)
{
    // A folder that cannot be opened, for example one not yet made, means there is nothing to
    // sweep.
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    const int dir_fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!temporary_name.match(QFile::decodeName(entry->d_name)).hasMatch())
            continue;
        struct stat info { };
        // Because links are not followed, a symbolic link is judged as itself and fails S_ISREG. A
        // failed stat or unlink is passed over.
        if (::fstatat(dir_fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)
            && Before_program_start(info))
            ::unlinkat(dir_fd, entry->d_name, 0);
    }
    ::closedir(dir);
}

} // namespace velmora::ui
