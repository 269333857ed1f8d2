// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/board_controls.h"
#include "instruments/test_points.h"
#include "support/test_access.h"
#include "ui/screen_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::testing {
namespace {

// Reads the five score lines top to bottom, so that one whole snapshot can be compared with a
// later one.
std::vector<std::string> Score_texts(Screen_driver& d)
{
    std::vector<std::string> texts;
    for (Control line : { Control::User_Score_top_line, Control::User_Score_second_line, Control::User_Score_third_line,
             Control::User_Score_line_four, Control::User_Score_line_five })
        texts.push_back(d.text(line));
    return texts;
}

// After a grading, a click anywhere on any test point's area, under the
// cover or in a strip of a hotspot that reaches beyond it, changes nothing.
TEST(Graded_board, NoClickOnATestPointAreaReacts)
{
    // The solved run grades once; the failed run grades three times with item 1, and both runs
    // must end up graded.
    for (bool solved : { true, false }) {
        SCOPED_TRACE(solved ? "solved" : "failed");
        Screen_driver d;
        d.continue_from_splash();
        d.start("Bridge_Trouble_with_Voltmeter");
        Test_access::faults(d.session())[1] = 1;
        // The probe now rests on point 18, and every later check expects it to stay there.
        d.click(Control::top_of_capacitor);
        for (int tries = 0; tries < (solved ? 1 : 3); ++tries) {
            d.click_radio_item(Control::answer_list, solved ? 0 : 1);
            d.click(Control::grade_button);
        }
        ASSERT_TRUE(d.session().scorecard().is_graded());
        const auto texts = Score_texts(d);
        const int points = d.session().scorecard().points();

        for (const Test_point& tp : Test_points()) {
            SCOPED_TRACE(tp.number);
            const Rect a = tp.area;
            // Right and bottom are the last pixels inside the area: a left of 100 and a width of
            // 20 give 119.
            const int right = a.left + a.width - 1;
            const int bottom = a.top + a.height - 1;
            // Clicks the four corners and the centre of each area.
            for (QPoint at : { QPoint(a.left, a.top), QPoint(right, a.top), QPoint(a.left, bottom),
                     QPoint(right, bottom), QPoint(a.left + a.width / 2, a.top + a.height / 2) }) {
                d.click_at(d.app().workbench(), at);
                EXPECT_EQ(d.session().probe_tip().point(), 18) << at.x() << ", " << at.y();
            }
        }
        d.click_at(d.app().workbench(), QPoint(11, 170)); // the main ground's strip left of the cover
        EXPECT_EQ(d.session().probe_tip().point(), 18);
        // The points and all five score lines match the snapshot taken before any click.
        EXPECT_EQ(d.session().scorecard().points(), points);
        EXPECT_EQ(Score_texts(d), texts);
    }
}

} // namespace
} // namespace velmora::testing
