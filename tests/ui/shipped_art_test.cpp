// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_driver.h"

#include "ui/art_cache.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::Screen_driver;

namespace {

void Wait_for_preparation()
{
    while (ui::Art_preparation_pending())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

struct Start_case {
    QSize window;
    const char* locale;
};

} // namespace

// The program carries the splash's bitmaps for the common screen sizes, so
// that its very first start at one of them renders no artwork; what it shows
// must be exactly what rendering the artwork of this build shows, in either
// language (the German splash has other words, so other bitmaps).
TEST(Shipped_art, a_first_start_at_a_common_size_renders_nothing_and_shows_the_artwork_of_this_build)
{
    for (const Start_case c : { Start_case { QSize(1366, 768), "en_GB" }, Start_case { QSize(1920, 1080), "de_DE" },
             Start_case { QSize(640, 480), "de_AT" } }) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.window.width()));
        QTemporaryDir cache;
        qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
        Wait_for_preparation();
        ui::Forget_art_bitmaps_in_memory();
        ui::Use_shipped_art(true);
        const ui::Art_cache_counts before = ui::Art_cache_counts_so_far();
        Screen_driver d(c.window, 12345, QLocale(QString::fromLatin1(c.locale)));
        const QImage shipped = d.app().window().grab().toImage();
        // The bitmaps of its hidden parts too; without turning the event
        // loop, which would build the later pages.
        QThreadPool::globalInstance()->waitForDone();
        const ui::Art_cache_counts after = ui::Art_cache_counts_so_far();
        EXPECT_EQ(after.rendered - before.rendered, 0);
        EXPECT_GE(after.shipped - before.shipped, 5);
        EXPECT_EQ(after.read - before.read, 0);

        // The same splash with its artwork rendered now.
        Wait_for_preparation();
        ui::Forget_art_bitmaps_in_memory();
        ui::Use_shipped_art(false);
        const QImage rendered = d.app().window().grab().toImage();
        EXPECT_GT(ui::Art_cache_counts_so_far().rendered - after.rendered, 0);
        ui::Use_shipped_art(true);
        ASSERT_EQ(shipped.size(), rendered.size());
        EXPECT_TRUE(shipped == rendered);
    }
}

// A size that is not shipped still starts: its artwork is rendered.
TEST(Shipped_art, a_start_at_another_size_renders_its_artwork)
{
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    Wait_for_preparation();
    ui::Forget_art_bitmaps_in_memory();
    const ui::Art_cache_counts before = ui::Art_cache_counts_so_far();
    Screen_driver d(QSize(1366, 767));
    d.app().window().grab();
    QThreadPool::globalInstance()->waitForDone();
    const ui::Art_cache_counts after = ui::Art_cache_counts_so_far();
    EXPECT_GE(after.rendered - before.rendered, 5);
    EXPECT_EQ(after.shipped - before.shipped, 0);
}
