// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_driver.h"
#include "support/file_size_limit.h"

#include "ui/art_cache.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace velmora;
using velmora::testing::File_size_limit;
using velmora::testing::Screen_driver;

// The artwork lives in the screens' library; these tests read it without
// starting the program.
static void Register_artwork()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

// Each test keeps its bitmaps in a cache folder of its own, never the user's,
// and starts with none in memory.
class Own_cache_folder {
public:
    Own_cache_folder()
        : previous_(qgetenv("XDG_CACHE_HOME"))
    {
        Wait_for_preparation();
        qputenv("XDG_CACHE_HOME", dir_.path().toLocal8Bit());
        ui::Forget_art_bitmaps_in_memory();
    }
    ~Own_cache_folder()
    {
        Wait_for_preparation();
        ui::Forget_art_bitmaps_in_memory();
        qputenv("XDG_CACHE_HOME", previous_);
    }
    QString path() const { return dir_.path(); }

    // Bitmaps still being prepared for an earlier folder must not land in this one.
    static void Wait_for_preparation()
    {
        while (ui::Art_preparation_pending())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }

private:
    QByteArray previous_;
    QTemporaryDir dir_;
};

const QString Art = QStringLiteral("glyph_ok");
const QSize Pixels(57, 41);

QString Only_entry()
{
    const QStringList entries = QDir(ui::Art_cache_folder()).entryList(QDir::Files);
    return entries.size() == 1 ? ui::Art_cache_folder() + QLatin1Char('/') + entries.front() : QString();
}

// The bitmap as a new start gets it, written to the cache folder as it is
// once the size has settled.
QImage Fresh_bitmap(const QString& art = Art, QSize pixels = Pixels)
{
    Register_artwork();
    ui::Forget_art_bitmaps_in_memory();
    const QImage image = ui::Art_bitmap(art, pixels).toImage();
    ui::Write_art_to_cache_folder();
    return image;
}

// The artwork drawn straight from its SVG, to compare bitmaps with.
QImage Reference(const QString& art, QSize pixels)
{
    QImage reference(pixels, QImage::Format_ARGB32_Premultiplied);
    reference.fill(Qt::transparent);
    QPainter p(&reference);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QSvgRenderer(QStringLiteral(":/art/%1.svg").arg(art)).render(&p, QRectF(reference.rect()));
    return reference;
}

QStringList Entries()
{
    return QDir(ui::Art_cache_folder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

TEST(Art_cache, a_bitmap_is_rendered_once_and_read_back_on_the_next_start)
{
    Own_cache_folder folder;
    const ui::Art_cache_counts before = ui::Art_cache_counts_so_far();
    const QImage rendered = Fresh_bitmap();
    ASSERT_FALSE(rendered.isNull());
    EXPECT_EQ(rendered.size(), Pixels);
    // The artwork itself, drawn to fill the bitmap.
    const QImage reference = Reference(Art, Pixels);
    EXPECT_EQ(rendered.convertToFormat(reference.format()), reference);
    ASSERT_FALSE(Only_entry().isEmpty());

    const QImage read = Fresh_bitmap();
    const ui::Art_cache_counts after = ui::Art_cache_counts_so_far();
    EXPECT_EQ(read, rendered);
    EXPECT_EQ(after.rendered - before.rendered, 1);
    EXPECT_EQ(after.read - before.read, 1);
    // Other sizes and missing artwork are not mistaken for it.
    EXPECT_NE(ui::Art_bitmap(Art, Pixels + QSize(1, 0)).size(), Pixels);
    EXPECT_TRUE(ui::Art_bitmap(QStringLiteral("no_such_art"), Pixels).isNull());
}

TEST(Art_cache, a_damaged_entry_is_rendered_anew_and_replaced_never_shown)
{
    struct Damage {
        const char* what;
        std::function<void(QByteArray&)> apply;
    };
    const Damage cases[] = {
        { "one pixel changed", [](QByteArray& b) { b[b.size() - 7] = char(b[b.size() - 7] ^ 0x5a); } },
        { "cut short", [](QByteArray& b) { b.chop(100); } },
        { "empty", [](QByteArray& b) { b.clear(); } },
        { "header overwritten", [](QByteArray& b) { b.replace(0, 8, QByteArray("\x89PNG\r\n\x1a\n", 8)); } },
        { "longer than its bitmap", [](QByteArray& b) { b.append(QByteArray(16, '\0')); } },
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        Own_cache_folder folder;
        const QImage good = Fresh_bitmap();
        const QString entry = Only_entry();
        ASSERT_FALSE(entry.isEmpty());
        QFile file(entry);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        d.apply(bytes);
        file.resize(0);
        file.seek(0);
        file.write(bytes);
        file.close();

        const ui::Art_cache_counts before = ui::Art_cache_counts_so_far();
        EXPECT_EQ(Fresh_bitmap(), good);
        const ui::Art_cache_counts after = ui::Art_cache_counts_so_far();
        EXPECT_EQ(after.damaged - before.damaged, 1);
        EXPECT_EQ(after.rendered - before.rendered, 1);
        // Replaced by a good entry, which the next start reads.
        EXPECT_EQ(Fresh_bitmap(), good);
        EXPECT_EQ(ui::Art_cache_counts_so_far().read - after.read, 1);
    }
}

// The start with a cache folder that cannot be used shows the same screens as
// with a good one: the bitmaps are rendered instead.
TEST(Art_cache, a_cache_folder_that_cannot_be_used_never_breaks_the_start)
{
    QImage expected_splash, expected_workbench;
    {
        Own_cache_folder folder;
        Screen_driver d;
        expected_splash = d.app().splash().grab().toImage();
        d.continue_from_splash();
        d.start("Bridge_Trouble_with_Voltmeter");
        expected_workbench = d.app().workbench().grab().toImage();
    }
    struct Spoiler {
        const char* what;
        std::function<void(const QString& cache_home)> apply;
        bool nothing_written = true;
    };
    const Spoiler cases[] = {
        // Where the folder should be, there is a file.
        { "a file in its place",
            [](const QString&) {
                QDir().mkpath(QFileInfo(ui::Art_cache_folder()).path());
                QFile file(ui::Art_cache_folder());
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("not a folder");
            } },
        // The whole cache home is a file, so no folder can be made under it.
        { "the cache home a file",
            [](const QString& cache_home) {
                const QString file_path = cache_home + QStringLiteral("/file");
                QFile file(file_path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                qputenv("XDG_CACHE_HOME", file_path.toLocal8Bit());
            } },
        // Entries under the right names that are folders, not files.
        { "entries that are folders",
            [](const QString&) {
                Screen_driver fill; // names every entry the start reads
                Own_cache_folder::Wait_for_preparation();
                ui::Write_art_to_cache_folder();
                const QDir dir(ui::Art_cache_folder());
                for (const QString& name : dir.entryList(QDir::Files)) {
                    QFile::remove(dir.filePath(name));
                    dir.mkdir(name);
                }
                ui::Forget_art_bitmaps_in_memory();
            },
            false },
    };
    for (const Spoiler& s : cases) {
        SCOPED_TRACE(s.what);
        Own_cache_folder folder;
        s.apply(folder.path());
        const ui::Art_cache_counts before = ui::Art_cache_counts_so_far();
        Screen_driver d;
        EXPECT_TRUE(d.app().splash().isVisible());
        EXPECT_EQ(d.app().splash().grab().toImage(), expected_splash);
        d.continue_from_splash();
        d.start("Bridge_Trouble_with_Voltmeter");
        EXPECT_TRUE(d.app().workbench().isVisible());
        EXPECT_EQ(d.app().workbench().grab().toImage(), expected_workbench);
        EXPECT_GT(ui::Art_cache_counts_so_far().rendered, before.rendered);
        if (s.nothing_written) {
            EXPECT_TRUE(QDir(ui::Art_cache_folder()).entryList(QDir::Files).isEmpty());
        }
    }
}

namespace {

// A small screen: one picture on show and one hidden until later.
struct Two_pictures {
    QWidget screen;
    ui::Picture* shown;
    ui::Picture* later;
    Two_pictures()
    {
        Register_artwork();
        screen.resize(120, 90);
        shown = new ui::Picture(&screen, QStringLiteral("shown"), QStringLiteral("glyph_ok"));
        shown->setGeometry(4, 4, 57, 41);
        later = new ui::Picture(&screen, QStringLiteral("later"), QStringLiteral("glyph_close"));
        later->setGeometry(64, 4, 30, 30);
        later->hide();
    }
    void prepare()
    {
        ui::Prepare_art_of(&screen, [] { return 1.0; });
    }
    int bitmaps_made() const
    {
        const ui::Art_cache_counts c = ui::Art_cache_counts_so_far();
        return c.rendered + c.read;
    }
};

} // namespace

// Preparing a screen renders the bitmaps of its pictures, hidden ones too,
// so that showing it later only copies them.
TEST(Art_cache, a_prepared_screen_is_painted_from_bitmaps_already_in_memory)
{
    Own_cache_folder folder;
    Two_pictures s;
    const int before = s.bitmaps_made();
    s.prepare();
    Own_cache_folder::Wait_for_preparation();
    EXPECT_EQ(s.bitmaps_made() - before, 2);

    const int prepared = s.bitmaps_made();
    s.screen.grab();
    s.later->show();
    s.screen.grab();
    EXPECT_EQ(s.bitmaps_made(), prepared);
}

// A paint that comes before the preparation is done takes the bitmaps being
// prepared instead of rendering them a second time, and looks the same.
TEST(Art_cache, a_paint_during_preparation_waits_for_the_bitmaps_instead_of_rendering_them_again)
{
    QImage expected;
    {
        Own_cache_folder folder;
        Two_pictures s;
        expected = s.screen.grab().toImage();
    }
    Own_cache_folder folder;
    Two_pictures s;
    const ui::Art_cache_counts before = ui::Art_cache_counts_so_far();
    s.prepare();
    EXPECT_EQ(s.screen.grab().toImage(), expected);
    Own_cache_folder::Wait_for_preparation();
    EXPECT_EQ(ui::Art_cache_counts_so_far().rendered - before.rendered, 2);
}

namespace {

qint64 Folder_bytes()
{
    qint64 total = 0;
    for (const QFileInfo& f : QDir(ui::Art_cache_folder()).entryInfoList(QDir::Files | QDir::Hidden))
        total += f.size();
    return total;
}

// The entries of the bitmaps of that size.
QStringList Entries_of_size(QSize pixels)
{
    return QDir(ui::Art_cache_folder())
        .entryList({ QStringLiteral("*-%1x%2.argb32").arg(pixels.width()).arg(pixels.height()) }, QDir::Files);
}

// A window of two pictures that fill it, as the screens' backgrounds do.
struct Stretched_pictures {
    QWidget window;
    ui::Picture* back;
    ui::Picture* front;
    Stretched_pictures()
    {
        Register_artwork();
        back = new ui::Picture(&window, QStringLiteral("back"), QString());
        back->set_art(QStringLiteral("glyph_ok"), true);
        front = new ui::Picture(&window, QStringLiteral("front"), QString());
        front->set_art(QStringLiteral("glyph_close"), true);
    }
    void resize(QSize size)
    {
        window.resize(size);
        back->setGeometry(QRect(QPoint(0, 0), size));
        front->setGeometry(QRect(QPoint(0, 0), size / 2));
    }
};

// Restores the folder's limit when a test ends.
struct Folder_limit {
    explicit Folder_limit(qint64 bytes) { ui::Set_art_cache_limit(bytes); }
    ~Folder_limit() { ui::Set_art_cache_limit(ui::Default_art_cache_limit); }
};

// File times are kept to the system's clock tick: a little apart, the
// entries' order of use is plain.
void Let_the_clock_tick()
{
    QThread::msleep(15);
}

} // namespace

// Thirty window sizes one after another: the folder never holds more than
// its limit, keeps the entries of the present size, and those of a size
// used again and again outlive newer ones used once.
TEST(Art_cache, the_folder_keeps_within_its_limit_dropping_the_entries_used_longest_ago)
{
    Own_cache_folder folder;
    Stretched_pictures s;
    const QSize favourite(300, 200);
    // About three sizes' entries.
    const qint64 limit = 3 * 4 * (300 * 200 + 150 * 100) + 1000;
    const Folder_limit capped(limit);
    const ui::Art_cache_counts before = ui::Art_cache_counts_so_far();
    s.resize(favourite);
    s.window.grab();
    ui::Write_art_to_cache_folder();
    QSize last;
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        Let_the_clock_tick();
        // The favourite size, read back by a new start.
        ui::Forget_art_bitmaps_in_memory();
        s.resize(favourite);
        s.window.grab();
        Let_the_clock_tick();
        last = QSize(200 + 3 * i, 150 + 2 * i);
        s.resize(last);
        s.window.grab();
        ui::Write_art_to_cache_folder();
        EXPECT_LE(Folder_bytes(), limit);
    }
    const ui::Art_cache_counts after = ui::Art_cache_counts_so_far();
    EXPECT_EQ(after.written - before.written, 2 * 31);
    EXPECT_EQ(after.read - before.read, 2 * 30);
    EXPECT_EQ(Entries_of_size(last).size() + Entries_of_size(last / 2).size(), 2);
    EXPECT_EQ(Entries_of_size(favourite).size() + Entries_of_size(favourite / 2).size(), 2);
    EXPECT_EQ(Entries_of_size(QSize(200, 150)).size(), 0);
    EXPECT_LE(Entries().size(), 6);
}

// While a window is dragged through sizes, each is drawn from bitmaps
// rendered for it, but only the size it settles at goes into the folder.
TEST(Art_cache, only_the_size_a_window_settles_at_is_written)
{
    Own_cache_folder folder;
    Stretched_pictures s;
    s.resize(QSize(240, 180));
    s.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.window));
    const ui::Art_cache_counts before = ui::Art_cache_counts_so_far();
    QSize size;
    for (int step = 1; step <= 12; ++step) {
        size = QSize(240 + 9 * step, 180 + 4 * step);
        s.resize(size);
        QApplication::processEvents();
        ASSERT_EQ(s.window.size(), size);
        s.window.repaint();
        QTest::qWait(20);
    }
    EXPECT_EQ(ui::Art_cache_counts_so_far().rendered - before.rendered, 2 * 12);
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(QLatin1Char(' ')).toStdString();

    QTest::qWait(ui::Art_settling_time_ms + 500);
    ui::Write_art_to_cache_folder(); // waits for the writing begun
    QStringList expected = Entries_of_size(size) + Entries_of_size(size / 2);
    EXPECT_EQ(expected.size(), 2);
    QStringList written = Entries();
    written.sort();
    expected.sort();
    EXPECT_EQ(written.join(QLatin1Char('|')).toStdString(), expected.join(QLatin1Char('|')).toStdString());
    EXPECT_EQ(ui::Art_cache_counts_so_far().written - before.written, 2);
}

// A screen that keeps asking for new sizes without its window changing its
// size does not put the writing off for ever.
TEST(Art_cache, bitmaps_asked_for_without_end_are_still_written)
{
    Own_cache_folder folder;
    Register_artwork();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; clock.elapsed() < 5 * ui::Art_settling_time_ms / 2; ++i) {
        ASSERT_FALSE(ui::Art_bitmap(Art, QSize(20 + i, 20)).isNull());
        QTest::qWait(50);
    }
    EXPECT_FALSE(Entries().isEmpty());
}

// An entry's checksum holds its artwork's name and size: an entry copied
// over another of the same size is not taken for it.
TEST(Art_cache, entries_of_the_same_size_with_their_contents_exchanged_are_rendered_anew)
{
    Own_cache_folder folder;
    const QString other = QStringLiteral("glyph_close");
    const QImage first = Fresh_bitmap(Art, Pixels);
    const QImage second = Fresh_bitmap(other, Pixels);
    ASSERT_NE(first, second);
    QStringList entries = Entries();
    ASSERT_EQ(entries.size(), 2);
    const QDir dir(ui::Art_cache_folder());
    const QString a = dir.filePath(entries[0]);
    const QString b = dir.filePath(entries[1]);
    const QString aside = dir.filePath(QStringLiteral("aside"));
    ASSERT_TRUE(QFile::rename(a, aside) && QFile::rename(b, a) && QFile::rename(aside, b));

    const ui::Art_cache_counts before = ui::Art_cache_counts_so_far();
    ui::Forget_art_bitmaps_in_memory();
    EXPECT_EQ(ui::Art_bitmap(Art, Pixels).toImage(), first);
    EXPECT_EQ(ui::Art_bitmap(other, Pixels).toImage(), second);
    const ui::Art_cache_counts after = ui::Art_cache_counts_so_far();
    EXPECT_EQ(after.damaged - before.damaged, 2);
    EXPECT_EQ(after.rendered - before.rendered, 2);
    EXPECT_EQ(after.read - before.read, 0);
}

namespace {
// A small file system of its own for the cache folder, when this process may
// mount one; it is full long before a bitmap of the test is written.
class Small_file_system {
public:
    explicit Small_file_system(const QString& where)
        : where_(QFile::encodeName(where))
    {
        QDir().mkpath(where);
        mounted_ = ::mount("velmora-test", where_.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~Small_file_system()
    {
        if (mounted_)
            ::umount(where_.constData());
    }
    bool mounted() const { return mounted_; }

private:
    QByteArray where_;
    bool mounted_ = false;
};
} // namespace

// Writes that fail for want of room leave nothing under an entry's name (nor
// a temporary), and the screen shows the artwork all the same.
TEST(Art_cache, a_full_disk_leaves_no_entry_that_is_not_whole)
{
    const QSize big(200, 150); // 120 kB, more than the room there is
    const QSize small(10, 10); // 400 bytes, which fits
    for (const bool file_system : { true, false }) {
        SCOPED_TRACE(file_system ? "a full file system" : "a file size limit");
        Own_cache_folder folder;
        const Small_file_system full(folder.path() + QStringLiteral("/small"));
        if (file_system) {
            if (!full.mounted()) {
                std::cout << "No small file system could be mounted here; only the file size limit is tried.\n";
                continue;
            }
            qputenv("XDG_CACHE_HOME", (folder.path() + QStringLiteral("/small")).toLocal8Bit());
        }
        std::optional<File_size_limit> limit;
        if (!file_system)
            limit.emplace(64 * 1024);
        Register_artwork();
        const ui::Art_cache_counts before = ui::Art_cache_counts_so_far();
        EXPECT_EQ(ui::Art_bitmap(Art, small).toImage(), Reference(Art, small));
        EXPECT_EQ(ui::Art_bitmap(Art, big).toImage(), Reference(Art, big));
        EXPECT_EQ(ui::Art_bitmap(QStringLiteral("glyph_close"), big).toImage(), Reference(QStringLiteral("glyph_close"), big));
        ui::Write_art_to_cache_folder();
        limit.reset();
        EXPECT_EQ(ui::Art_cache_counts_so_far().written - before.written, 1);
        EXPECT_EQ(Entries(), Entries_of_size(small));
        for (const QFileInfo& f : QDir(ui::Art_cache_folder()).entryInfoList(QDir::Files | QDir::Hidden))
            EXPECT_EQ(f.size(), 24 + 4 * 10 * 10) << f.fileName().toStdString();
        ui::Forget_art_bitmaps_in_memory();
    }
}

// A pipe at an entry's path would hold a read until something wrote into
// it; a link may lead anywhere. Neither is opened: the bitmap is rendered,
// and what is there stays as it was.
TEST(Art_cache, anything_but_a_file_at_an_entry_path_is_left_alone)
{
    enum class Kind { Pipe, Link };
    for (const Kind kind : { Kind::Pipe, Kind::Link }) {
        SCOPED_TRACE(kind == Kind::Pipe ? "a pipe" : "a link");
        Own_cache_folder folder;
        Fresh_bitmap();
        const QString entry = Only_entry();
        ASSERT_FALSE(entry.isEmpty());
        const QByteArray path = QFile::encodeName(entry);
        ASSERT_TRUE(QFile::rename(entry, folder.path() + QStringLiteral("/elsewhere")));
        if (kind == Kind::Pipe)
            ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
        else
            ASSERT_TRUE(QFile::link(folder.path() + QStringLiteral("/elsewhere"), entry));

        // Anyone who opens the pipe for reading is let go and found out.
        std::atomic<bool> done { false };
        std::atomic<bool> opened { false };
        std::thread watch([&] {
            while (!done && kind == Kind::Pipe) {
                const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    opened = true;
                    ::close(fd);
                }
                QThread::msleep(5);
            }
        });
        const ui::Art_cache_counts before = ui::Art_cache_counts_so_far();
        const QImage image = Fresh_bitmap();
        done = true;
        watch.join();
        EXPECT_FALSE(opened);
        EXPECT_EQ(image, Reference(Art, Pixels));
        EXPECT_EQ(ui::Art_cache_counts_so_far().rendered - before.rendered, 1);
        struct stat info {};
        ASSERT_EQ(::lstat(path.constData(), &info), 0);
        EXPECT_EQ(kind == Kind::Pipe ? S_ISFIFO(info.st_mode) : S_ISLNK(info.st_mode), true);
        EXPECT_EQ(Entries().size(), 1);
    }
}

// What earlier runs left half written goes with the next write; what
// another copy of the program is writing now, and anything else, stays.
TEST(Art_cache, temporaries_left_by_earlier_runs_are_swept)
{
    Own_cache_folder folder;
    Fresh_bitmap(Art, QSize(5, 5));
    const QDir dir(ui::Art_cache_folder());
    const QDateTime long_ago = QDateTime::currentDateTime().addSecs(-3600);
    const auto make = [&](const QString& name, bool old) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1000, 'x'));
        f.flush(); // its time is set after its last write
        if (old) {
            ASSERT_TRUE(f.setFileTime(long_ago, QFileDevice::FileModificationTime));
        }
    };
    const QString entry = QStringLiteral("0123456789abcdef0123456789abcdef-57x41.argb32");
    make(QStringLiteral(".%1.aB3dE6.tmp").arg(entry), true);
    make(QStringLiteral("%1.Qw12Er").arg(entry), true);
    make(QStringLiteral(".%1.Zx98Cv.tmp").arg(entry), false);
    make(QStringLiteral("notes.txt"), true);
    const QStringList kept = { QStringLiteral(".%1.Zx98Cv.tmp").arg(entry), QStringLiteral("notes.txt") };
    Fresh_bitmap();
    QStringList left = Entries();
    QStringList expected = kept + Entries_of_size(QSize(5, 5)) + Entries_of_size(Pixels);
    left.sort();
    expected.sort();
    EXPECT_EQ(left.join(QLatin1Char('|')).toStdString(), expected.join(QLatin1Char('|')).toStdString());
}

// What a start renders for its first screen is kept for the next start at
// that size, which then reads the splash instead of rendering it. Changing
// which parts of a page show as its size changes must not lose it.
TEST(Art_cache, a_start_keeps_its_first_screen_for_the_next_start)
{
    Own_cache_folder folder;
    const QSize window(1234, 777);
    ui::Art_cache_counts first_start;
    {
        const ui::Art_cache_counts before = ui::Art_cache_counts_so_far();
        Screen_driver d(window);
        d.app().window().grab();
        Own_cache_folder::Wait_for_preparation();
        ui::Write_art_to_cache_folder();
        first_start = ui::Art_cache_counts_so_far();
        first_start.rendered -= before.rendered;
        first_start.written -= before.written;
    }
    EXPECT_GT(first_start.rendered, 0);
    EXPECT_EQ(first_start.written, first_start.rendered) << "rendered " << first_start.rendered;

    Own_cache_folder::Wait_for_preparation();
    ui::Forget_art_bitmaps_in_memory();
    const ui::Art_cache_counts before = ui::Art_cache_counts_so_far();
    Screen_driver again(window);
    again.app().window().grab();
    EXPECT_GT(ui::Art_cache_counts_so_far().read - before.read, 0);
}
