// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_driver.h"

#include "ui/art_cache.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace velmora;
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

QImage Fresh_bitmap()
{
    Register_artwork();
    ui::Forget_art_bitmaps_in_memory();
    return ui::Art_bitmap(Art, Pixels).toImage();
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
    QImage reference(Pixels, QImage::Format_ARGB32_Premultiplied);
    reference.fill(Qt::transparent);
    {
        QPainter p(&reference);
        p.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(QStringLiteral(":/art/%1.svg").arg(Art)).render(&p, QRectF(reference.rect()));
    }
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
