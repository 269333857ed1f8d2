// SPDX-License-Identifier: GPL-3.0-or-later
// One whole supply of a voltmeter troubleshooting exercise played as a
// student without a mouse would: once with key presses only, once through
// accessibility actions only (the screen reader's way, here through Qt's
// accessibility interfaces in the same process). Both check the score from
// the rules.
#include "support/test_access.h"
#include "screen_driver.h"
#include "exercise/board_controls.h"

#include "exercise/fault_sequence.h"
#include "ui/debrief_panel.h"
#include "ui/widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::Screen_driver;

namespace {

// The screen in front: a modal question, else the topmost screen shown.
QWidget* Front_window(Screen_driver& d)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* w : std::initializer_list<QWidget*> {
             &d.app().certificate(), &d.app().splash(), &d.app().menu(), &d.app().workbench() })
        if (w->isVisible())
            return w;
    return nullptr;
}

// A key pressed and released on whatever has the focus in the front window.
void Press(Screen_driver& d, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* window = Front_window(d);
    ASSERT_NE(window, nullptr);
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
    d.settle();
}

QString Focused_name(Screen_driver& d)
{
    QWidget* window = Front_window(d);
    QWidget* focused = window ? window->focusWidget() : nullptr;
    if (!focused)
        return {};
    if (!focused->accessibleName().isEmpty())
        return focused->accessibleName();
    auto* button = qobject_cast<QAbstractButton*>(focused);
    return button ? button->text() : QString();
}

// Tabs forward until the named control has the focus; at most a round and a half.
void Tab_to(Screen_driver& d, const QString& name)
{
    for (int i = 0; i < 120 && Focused_name(d) != name; ++i)
        Press(d, Qt::Key_Tab);
    ASSERT_EQ(Focused_name(d), name);
}

const QString Answer_names[] = { QStringLiteral("Switch"), QStringLiteral("Fuse"),
    QStringLiteral("Transformer primary"), QStringLiteral("Transformer secondary"), QStringLiteral("Capacitor C1"),
    QStringLiteral("Resistor R1"), QStringLiteral("Regulator U1"), QStringLiteral("Diode D1"),
    QStringLiteral("Diode D2"), QStringLiteral("Diode D3"), QStringLiteral("Diode D4") };

const QString Capacitor_top = QStringLiteral("Test point 18, top of capacitor C1");
const QString Resistor_top = QStringLiteral("Test point 19, top of resistor R1");
const QString Ohmmeter_on = QStringLiteral("Ohmmeter on, costs two points");
const QString Ohmmeter_off = QStringLiteral("Ohmmeter off, part back on the board");

} // namespace

TEST(Keyboard_only, one_whole_voltmeter_supply_with_the_ohmmeter_scores_by_the_rules)
{
    Screen_driver d;
    Session& t = d.session();
    ASSERT_EQ(Focused_name(d), QStringLiteral("CONTINUE"));
    Press(d, Qt::Key_Return);
    ASSERT_TRUE(d.app().menu().isVisible());
    ASSERT_EQ(Focused_name(d), QStringLiteral("Half-wave DC power supply, troubleshooting with the voltmeter"));
    Press(d, Qt::Key_Space);
    ASSERT_EQ(Test_access::supply_type(t), "halfwave");
    ASSERT_EQ(Test_access::using_voltmeter(t), 1);

    // Two probe moves, by Space and by Enter: a point each, as clicks cost.
    Tab_to(d, Capacitor_top);
    Press(d, Qt::Key_Space);
    EXPECT_EQ(Test_access::probed_point(t), 18);
    EXPECT_TRUE(
        d.app().panel().widget(Control::Voltmeter_Display)->accessibleName().endsWith(QStringLiteral(" volts DC")));
    Tab_to(d, Resistor_top);
    Press(d, Qt::Key_Return);
    EXPECT_EQ(Test_access::probed_point(t), 19);
    EXPECT_EQ(Test_access::points(t), 11);

    // The arrow keys switch the voltmeter between DC and AC, free of charge.
    Tab_to(d, QStringLiteral("DC"));
    Press(d, Qt::Key_Down);
    EXPECT_EQ(Test_access::voltmeter_row(t), 2);
    EXPECT_EQ(Focused_name(d), QStringLiteral("AC"));
    EXPECT_TRUE(
        d.app().panel().widget(Control::Voltmeter_Display)->accessibleName().endsWith(QStringLiteral(" volts AC")));
    Press(d, Qt::Key_Up);
    EXPECT_EQ(Test_access::voltmeter_row(t), 1);
    EXPECT_EQ(Test_access::points(t), 11);

    // The resistor out on the ohmmeter, measured once (two points), back in.
    Tab_to(d, QStringLiteral("Ohmmeter test R1"));
    Press(d, Qt::Key_Return);
    ASSERT_TRUE(d.find(Control::notebook)->isHidden());
    // The board lies under the ohmmeter's mask: Tab no longer reaches it.
    Tab_to(d, Ohmmeter_on);
    Press(d, Qt::Key_Space);
    EXPECT_EQ(Test_access::points(t), 9);
    EXPECT_TRUE(d.app().panel().widget(Control::ohmmeter_display)->accessibleName().endsWith(QStringLiteral(" ohms")));
    for (int i = 0; i < 40; ++i) {
        Press(d, Qt::Key_Tab);
        EXPECT_FALSE(Focused_name(d).startsWith(QStringLiteral("Test point"))) << "the masked board took the focus";
    }
    Tab_to(d, Ohmmeter_off);
    Press(d, Qt::Key_Space);
    ASSERT_FALSE(d.find(Control::notebook)->isHidden());
    EXPECT_EQ(Test_access::points(t), 9);

    // The answer: into the list, down to the faulty part, graded.
    const int answer = Answer_item_of(t.fault_code());
    Tab_to(d, Answer_names[0]);
    for (int i = 1; i < answer; ++i)
        Press(d, Qt::Key_Down);
    EXPECT_EQ(d.app().panel().selected_item(Control::answer_list), answer - 1);
    Tab_to(d, QStringLiteral("Grade selection"));
    Press(d, Qt::Key_Return);
    EXPECT_EQ(d.text(Control::User_Score_line_four), " Excellent, you are RIGHT ! ! !");
    EXPECT_EQ(Test_access::total(t), 13 - 1 - 1 - 2);

    // Escape answers "No" to quitting; the next supply comes up.
    Tab_to(d, QStringLiteral("Quit exercise"));
    QTimer::singleShot(0, [&d] { Press(d, Qt::Key_Escape); });
    Press(d, Qt::Key_Space);
    EXPECT_FALSE(d.app().menu().isVisible());
    Tab_to(d, QStringLiteral("Next Power Supply"));
    Press(d, Qt::Key_Return);
    EXPECT_EQ(Test_access::current_problem(t), 2);
    EXPECT_EQ(Test_access::total(t), 9);
}

TEST(Keyboard_only, tab_wraps_round_each_screen_and_the_information_panel_keeps_the_focus)
{
    Screen_driver d;
    d.continue_from_splash();
    const QString first = QStringLiteral("Half-wave DC power supply, troubleshooting with the voltmeter");
    ASSERT_EQ(Focused_name(d), first);
    // Twelve exercises and four buttons, then round again to the first.
    for (int i = 0; i < 16; ++i)
        Press(d, Qt::Key_Tab);
    EXPECT_EQ(Focused_name(d), first);
    Press(d, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focused_name(d), QStringLiteral("My results"));
    Press(d, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focused_name(d), QStringLiteral("Instructions"));

    Press(d, Qt::Key_Return);
    ASSERT_FALSE(d.find(Control::information_panel)->isHidden());
    // Whatever the keys, nothing beneath the panel is reached: Shift+Tab
    // then Space used to start an exercise under it.
    for (int i = 0; i < 6; ++i) {
        Press(d, Qt::Key_Tab, i % 2 ? Qt::ShiftModifier : Qt::NoModifier);
        const QWidget* focused = d.app().menu().focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(d.find(Control::information_panel)->isAncestorOf(focused) || focused == d.find(Control::operating_instructions_memo))
            << Focused_name(d).toStdString();
        Press(d, Qt::Key_Space);
        EXPECT_TRUE(Test_access::supply_type(d.session()).empty());
        if (d.find(Control::information_panel)->isHidden())
            break;
    }
}

namespace {
// Finds a control by its accessible name in a window's accessibility tree,
// as a screen reader lists them.
QAccessibleInterface* Find_accessible(QAccessibleInterface* from, const QString& name)
{
    for (int i = 0; i < from->childCount(); ++i) {
        QAccessibleInterface* child = from->child(i);
        if (!child)
            continue;
        if (child->text(QAccessible::Name) == name && !child->state().invisible)
            return child;
        if (QAccessibleInterface* found = Find_accessible(child, name))
            return found;
    }
    return nullptr;
}

// Does a control's action: press for buttons, toggle for radio items.
void Act(Screen_driver& d, QWidget* window, const QString& name)
{
    QAccessibleInterface* control = Find_accessible(QAccessible::queryAccessibleInterface(window), name);
    ASSERT_NE(control, nullptr) << name.toStdString();
    ASSERT_NE(control->actionInterface(), nullptr) << name.toStdString();
    const QStringList actions = control->actionInterface()->actionNames();
    const QString action = control->role() == QAccessible::RadioButton ? QAccessibleActionInterface::toggleAction()
                                                                       : QAccessibleActionInterface::pressAction();
    ASSERT_TRUE(actions.contains(action))
        << name.toStdString() << " has " << actions.join(QLatin1Char(',')).toStdString();
    control->actionInterface()->doAction(action);
    // A pressed button shows itself down for a moment before it acts.
    auto* button = qobject_cast<QAbstractButton*>(control->object());
    if (!QTest::qWaitFor([button] { return !button || !button->isDown(); }, 2000))
        ADD_FAILURE() << name.toStdString() << " stayed down";
    d.settle();
}
} // namespace

TEST(Screen_reader, one_whole_voltmeter_supply_through_accessible_actions_scores_by_the_rules)
{
    Screen_driver d;
    Session& t = d.session();
    QWidget* bench = &d.app().workbench();
    Act(d, &d.app().splash(), QStringLiteral("CONTINUE"));
    ASSERT_TRUE(d.app().menu().isVisible());
    Act(d, &d.app().menu(), QStringLiteral("Full-wave DC power supply, troubleshooting with the voltmeter"));
    ASSERT_EQ(Test_access::supply_type(t), "fullwave");

    Act(d, bench, Capacitor_top);
    Act(d, bench, Resistor_top);
    EXPECT_EQ(Test_access::probed_point(t), 19);
    EXPECT_EQ(Test_access::points(t), 11);

    Act(d, bench, QStringLiteral("Ohmmeter test R1"));
    ASSERT_TRUE(d.find(Control::notebook)->isHidden());
    // Under the ohmmeter's mask the board is out of the tree.
    EXPECT_EQ(Find_accessible(QAccessible::queryAccessibleInterface(bench), Capacitor_top), nullptr);
    Act(d, bench, Ohmmeter_on);
    EXPECT_EQ(Test_access::points(t), 9);
    Act(d, bench, Ohmmeter_off);
    ASSERT_FALSE(d.find(Control::notebook)->isHidden());

    const int answer = Answer_item_of(t.fault_code());
    Act(d, bench, Answer_names[answer - 1]);
    EXPECT_EQ(d.app().panel().selected_item(Control::answer_list), answer - 1);
    Act(d, bench, QStringLiteral("Grade selection"));
    EXPECT_EQ(Test_access::total(t), 9);
    const QString score_line = QString::fromStdString(d.text(Control::User_Score_line_four));
    EXPECT_NE(Find_accessible(QAccessible::queryAccessibleInterface(bench), score_line), nullptr);
    Act(d, bench, QStringLiteral("Next Power Supply"));
    EXPECT_EQ(Test_access::current_problem(t), 2);
}

TEST(Keyboard_only, every_control_shows_when_it_has_the_focus)
{
    Screen_driver d;
    d.continue_from_splash();
    d.start("Bridge_Trouble_with_Scope");
    ui::Workbench_screen& bench = d.app().workbench();
    bench.activateWindow();
    d.settle();
    QWidget* first = bench.nextInFocusChain();
    while (first && !(first->focusPolicy() & Qt::TabFocus))
        first = first->nextInFocusChain();
    ASSERT_NE(first, nullptr);
    first->setFocus(Qt::TabFocusReason);
    d.settle();
    // Round the Tab order once: each control looks different with the focus
    // than after it has passed it on.
    int controls = 0;
    QWidget* focused = bench.focusWidget();
    do {
        ASSERT_NE(focused, nullptr);
        SCOPED_TRACE(Focused_name(d).toStdString());
        ASSERT_TRUE(focused->hasFocus());
        const QImage with = focused->grab().toImage();
        Press(d, Qt::Key_Tab);
        QWidget* next = bench.focusWidget();
        const QImage without = focused->grab().toImage();
        EXPECT_FALSE(with == without) << "no visible focus";
        focused = next;
        ++controls;
    } while (focused != first && controls < 200);
    EXPECT_EQ(focused, first) << "Tab did not come round";
    // The 24 test points, 7 parts, a stop in each radio group, 4 arrows, the notebook,
    // the list, Grade selection and Quit exercise at least.
    EXPECT_GE(controls, 40);
}

// A student who cannot see the board hears the names the board letters its
// parts with: the half-wave's one diode is D1 and the full-wave's are D1 and
// D2, whatever position they sit in.
TEST(Screen_reader, test_points_are_named_as_each_board_letters_its_parts)
{
    const struct {
        const char* exercise;
        int point;
        const char* name;
    } cases[] = {
        { "Bridge_Trouble_with_Voltmeter", 11, "Test point 11, top of diode D2" },
        { "Bridge_Trouble_with_Voltmeter", 20, "Test point 20, regulator U1 output" },
        { "Bridge_Trouble_with_Voltmeter", 22, "Test point 22, regulator U1 input" },
        { "Halfwave_Trouble_with_Voltmeter", 11, "Test point 11, D1 anode" },
        { "Halfwave_Trouble_with_Voltmeter", 15, "Test point 15, D1 cathode" },
        { "Fullwave_Trouble_with_Scope", 13, "Test point 13, D2 cathode" },
        { "Fullwave_Trouble_with_Scope", 18, "Test point 18, top of capacitor C1" },
    };
    Screen_driver d;
    d.continue_from_splash();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exercise);
        d.start(c.exercise);
        EXPECT_EQ(d.find(Test_point_hotspot(c.point))->accessibleName(), QString::fromLatin1(c.name));
        d.answer_next_dialog(QMessageBox::Yes);
        d.click(Control::quit_exercise_button);
    }
}

namespace {
// A key press counted, for the tests that say how few keys a supply takes.
struct Counted_keys {
    Screen_driver& d;
    int presses = 0;
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Press(d, key, modifiers);
        ++presses;
    }
    // A test point by its number: one or two digit keys; a lone 1 or 2 waits
    // for a second digit before it probes.
    void probe(int point)
    {
        if (point >= 10) {
            press(static_cast<Qt::Key>(Qt::Key_0 + point / 10));
            press(static_cast<Qt::Key>(Qt::Key_0 + point % 10));
        } else {
            press(static_cast<Qt::Key>(Qt::Key_0 + point));
            if (point <= 2)
                QTest::qWait(900);
        }
        d.settle();
    }
};

// Six probes, the answer chosen in the list and graded, then the next supply:
// every step by keys, counted.
int Diagnose_by_keys(Screen_driver& d, const char* exercise)
{
    d.continue_from_splash();
    d.start(exercise);
    d.app().workbench().activateWindow();
    d.settle();
    Session& t = d.session();
    Counted_keys keys { d };
    const int points[] = { 18, 20, 22, 9, 1, 3 };
    for (int point : points) {
        keys.probe(point);
        EXPECT_EQ(Test_access::probed_point(t), point);
    }
    EXPECT_EQ(Test_access::points(t), 13 - 6);
    // Back round the Tab order from the board: "Quit exercise", "Grade
    // selection", then the list's items.
    while (Focused_name(d) != QStringLiteral("Grade selection") && keys.presses < 60)
        keys.press(Qt::Key_Tab, Qt::ShiftModifier);
    keys.press(Qt::Key_Tab, Qt::ShiftModifier);
    const int answer = Answer_item_of(t.fault_code());
    // Into the list's selection, then along it to the answer.
    if (d.app().panel().selected_item(Control::answer_list) < 0)
        keys.press(Qt::Key_Space);
    while (d.app().panel().selected_item(Control::answer_list) != answer - 1 && keys.presses < 60)
        keys.press(d.app().panel().selected_item(Control::answer_list) < answer - 1 ? Qt::Key_Down : Qt::Key_Up);
    keys.press(Qt::Key_Tab);
    EXPECT_EQ(Focused_name(d), QStringLiteral("Grade selection"));
    keys.press(Qt::Key_Return);
    EXPECT_EQ(Test_access::total(t), 13 - 6);
    // The focus went on to the next supply, not to "Quit exercise".
    EXPECT_EQ(Focused_name(d), QStringLiteral("Next Power Supply"));
    keys.press(Qt::Key_Return);
    EXPECT_EQ(Test_access::current_problem(t), 2);
    EXPECT_TRUE(d.app().menu().isHidden());
    return keys.presses;
}
} // namespace

TEST(Keyboard_only, a_voltmeter_supply_of_six_probes_takes_fewer_than_forty_keys)
{
    Screen_driver d;
    EXPECT_LT(Diagnose_by_keys(d, "Bridge_Trouble_with_Voltmeter"), 40);
}

TEST(Keyboard_only, an_oscilloscope_supply_of_six_probes_takes_fewer_than_forty_keys)
{
    Screen_driver d;
    EXPECT_LT(Diagnose_by_keys(d, "Fullwave_Trouble_with_Scope"), 40);
}

// On the board the arrows go to the nearest point that way, not to the next number.
TEST(Keyboard_only, arrows_move_across_the_board)
{
    Screen_driver d;
    d.continue_from_splash();
    d.start("Bridge_Trouble_with_Voltmeter");
    d.app().workbench().activateWindow();
    d.settle();
    Counted_keys keys { d };
    // P2, then down: the switch's right side lies nearer below than P1 does.
    keys.probe(24);
    Press(d, Qt::Key_Down);
    EXPECT_EQ(Focused_name(d).toStdString(), "Test point 5, right side of switch");
    // P1, then right along its row to the secondary's S1, past 15 numbers.
    keys.probe(23);
    Press(d, Qt::Key_Right);
    EXPECT_EQ(Focused_name(d).toStdString(), "Test point 8, transformer secondary S1");
    Press(d, Qt::Key_Left);
    EXPECT_EQ(Focused_name(d).toStdString(), "Test point 23, transformer primary P1");
    // Moving the focus probes nothing.
    EXPECT_EQ(Test_access::probed_point(d.session()), 23);
}

TEST(Keyboard_only, the_lesson_keeps_the_focus_until_escape_gives_it_back_to_explain)
{
    Screen_driver d;
    d.continue_from_splash();
    d.start("Halfwave_Trouble_with_Voltmeter");
    d.app().workbench().activateWindow();
    for (int i = 0; i < 3; ++i)
        d.session().grade_selected_part(); // no part chosen: wrong each time
    d.settle();
    auto* explain = d.app().workbench().design_root()->findChild<QPushButton*>(QStringLiteral("Explain_button"));
    ASSERT_TRUE(explain->isVisible());
    explain->setFocus();
    Press(d, Qt::Key_Space);
    QWidget* lesson = d.app().workbench().debrief();
    ASSERT_TRUE(lesson->isVisible());
    for (int i = 0; i < 7; ++i) {
        Press(d, Qt::Key_Tab, i % 3 == 2 ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_TRUE(lesson->isAncestorOf(QApplication::focusWidget())) << Focused_name(d).toStdString();
    }
    Press(d, Qt::Key_Escape);
    EXPECT_FALSE(lesson->isVisible());
    EXPECT_TRUE(explain->hasFocus());
}
