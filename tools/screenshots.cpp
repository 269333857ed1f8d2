// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the screens in chosen states to PNG files, for looking at them and
// for the README. Usage: velmora_screenshots OUTPUT_DIR [WIDTHxHEIGHT ...]
#include "exercise/menu_logic.h"
#include "support/test_access.h"
#include "common/random_source.h"
#include "ui/application.h"
#include "exercise/debrief.h"
#include "exercise/fault_sequence.h"
#include "record/local_record.h"
#include "ui/debrief_panel.h"
#include "ui/my_results_screen.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QUuid>

#include <vector>

using namespace velmora;

namespace {
// Pending events are processed first so that layout and repaint changes from the last session call
// appear in the grab. The widget is then rendered and written as NAME.png inside dir.
void Save(QWidget& w, const QString& dir, const QString& name)
{
    QApplication::processEvents();
    w.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// A student's term at the bench: attempts at three exercises over some weeks,
// getting better, a quit one among them; each supply probed at a few points
// and, now and then, at the lesson's tell-tales.
void Fill_sample_record(record::Local_record& r)
{
    // Each row is one past attempt. misses counts how many early supplies go unsolved, seconds is
    // its length, and a quit attempt records only 6 supplies instead of 10.
    const struct {
        const char* exercise;
        const char* supply;
        bool voltmeter;
        int misses;
        int seconds;
        bool quit;
    } attempts[] = { { "Bridge_Trouble_with_Voltmeter", "bridge", true, 4, 2260, false },
        { "Bridge_Trouble_with_Voltmeter", "bridge", true, 3, 1985, false },
        { "Halfwave_Trouble_with_Voltmeter", "halfwave", true, 2, 1320, false },
        { "Bridge_Trouble_with_Voltmeter", "bridge", true, 3, 840, true },
        { "Bridge_Trouble_with_Voltmeter", "bridge", true, 2, 1710, false },
        { "Fullwave_Trouble_with_Scope", "fullwave", false, 3, 2105, false },
        { "Bridge_Trouble_with_Voltmeter", "bridge", true, 1, 1390, false },
        { "Bridge_Trouble_with_Voltmeter", "bridge", true, 0, 1150, false } };
    // This is the start time of the first attempt. Later attempts are offset from it by their
    // position in the table.
    const QDateTime first = QDateTime(QDate(2026, 11, 2), QTime(9, 40)).toUTC();
    int day = 0;
    for (const auto& a : attempts) {
        const std::string id = r.new_attempt_id();
        r.attempt_began({ id, a.exercise, a.supply, a.voltmeter, false });
        // Fault numbers run from 1 to this count: 11 for bridge, 9 for fullwave and 8 for any
        // other supply.
        const int faults = a.supply == std::string("bridge") ? 11 : a.supply == std::string("fullwave") ? 9 : 8;
        const int supplies = a.quit ? 6 : 10;
        for (int p = 1; p <= supplies; ++p) {
            // The fault number cycles with p and the attempt's day. For a bridge supply with p=1
            // and day=0 it is 7%11+1 = 8, and with p=2 it is 14%11+1 = 4.
            const int fault = (p * 7 + day) % faults + 1;
            // A supply is missed only when it lies within the first misses supplies, and either p
            // is odd or misses exceeds 2. With misses=2, supply 1 is missed but supply 2 is not;
            // with misses=4, supplies 1 to 4 are all missed.
            const bool missed = p <= a.misses && (p % 2 == 1 || a.misses > 2);
            // A missed supply gets three wrong picks. A solved one gets one wrong pick when
            // (p+day) is a multiple of 3, and none otherwise.
            const int wrong = missed ? 3 : (p + day) % 3 == 0 ? 1 : 0;
            // The value after !missed is 0 for a missed supply and 13 minus 3 per wrong pick
            // otherwise, so one wrong pick gives 10. The last field is 1 on every fourth supply.
            Graded_supply g { id, p, a.supply, fault, Answer_item_of(fault), {}, wrong, !missed,
                missed ? 0 : 13 - 3 * wrong, {}, p % 4 == 0 ? 1 : 0 };
            // Wrong picks step away from the answer item. With answer item 5 they are 6, then 7,
            // then 8.
            for (int w = 0; w < wrong; ++w)
                g.parts_chosen.push_back((Answer_item_of(fault) + w) % 11 + 1);
            // The right part is appended last, and only when the supply was solved.
            if (!missed)
                g.parts_chosen.push_back(Answer_item_of(fault));
            // Every supply starts with points 20 and 18 on row 1. The lesson's tell-tale points
            // are added when the supply was solved, or when (p+day) is even.
            g.probes = { { 20, 1 }, { 18, 1 } };
            for (const Reading_place& t : Tell_tale_readings(a.supply, fault))
                if ((p + day) % 2 == 0 || !missed)
                    g.probes.push_back({ t.point, t.row });
            r.supply_graded(g);
        }
        // The duration is stored unsigned. Quit attempts end as Quit, all others as Completed.
        r.attempt_ended({ id, a.quit ? Attempt_ending::Quit : Attempt_ending::Completed,
            static_cast<std::uint32_t>(a.seconds) });
        // Only completed attempts receive a student's name.
        if (!a.quit)
            r.student_named({ id, "Ada Lovelace" });
        // Attempts are spaced 4 days plus 1700 s apart. The third attempt (day=2) therefore starts
        // 8 days and 3400 s after the first.
        const QDateTime started = first.addDays(day * 4).addSecs(day * 1700);
        // The attempt's start and end times are overwritten in the database directly. The end is
        // the start plus the attempt's seconds plus 40.
        QSqlQuery q(r.database());
        q.prepare(QStringLiteral("UPDATE attempts SET started_at = ?, ended_at = ? WHERE uuid = ?"));
        q.addBindValue(started.toMSecsSinceEpoch());
        q.addBindValue(started.addSecs(a.seconds + 40).toMSecsSinceEpoch());
        // The id string is parsed as a UUID and bound as its 16-byte RFC 4122 form.
        q.addBindValue(QUuid::fromString(QString::fromStdString(id)).toRfc4122());
        q.exec();
        ++day;
    }
}

// An unknown button name falls back to the first exercise button, so the lookup always yields a
// reference.
const Exercise_button& Button(const char* name)
{
    const auto* b = Exercise_button_named(name);
    return b ? *b : Exercise_buttons()[0];
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Without arguments, output goes to a "screenshots" folder. mkpath creates any missing parent
    // folders and accepts a folder that already exists.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(dir);
    QList<QSize> sizes;
    for (int i = 2; i < argc; ++i) {
        // An argument such as "800x600" becomes QSize(800, 600). Arguments of any other form are
        // skipped without notice.
        const auto m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(QString::fromLocal8Bit(argv[i]));
        if (m.hasMatch())
            sizes.append(QSize(m.captured(1).toInt(), m.captured(2).toInt()));
    }
    if (sizes.isEmpty())
        sizes = {QSize(640, 480), QSize(1920, 1080)};

    // Each size gets a fresh random source with the same seed, a fresh temporary record and a
    // fresh application. The captures for every size therefore come from the same sequence of
    // states.
    for (const QSize size : sizes) {
        Seeded_random random(20261212);
        // A record of its own, with a student's term in it, where the
        // exercises below are recorded too (their certificates show a code).
        QTemporaryDir folder;
        // The record is declared after folder, so it is destroyed before the temporary folder is
        // removed. The folder and record also outlive velmora_app, which keeps pointers to the
        // record.
        record::Local_record record(folder.path() + QStringLiteral("/results.sqlite"),
            { QStringLiteral("ada"), QStringLiteral("lab-07"), QStringLiteral("1.0.0") });
        Fill_sample_record(record);
        ui::Application velmora_app(random, size);
        velmora_app.session().set_results(&record);
        velmora_app.use_record(&record, 3);
        velmora_app.start();
        // This suffix is added to every file name, for example "_640x480".
        const QString tag = QStringLiteral("_%1x%2").arg(size.width()).arg(size.height());
        Session& t = velmora_app.session();
        Save(velmora_app.window(), dir, QStringLiteral("splash") + tag);
        t.continue_from_splash();
        // The menu picture is advanced three frames before its capture.
        for (int i = 0; i < 3; ++i)
            t.animate_menu_picture();
        Save(velmora_app.window(), dir, QStringLiteral("menu") + tag);
        t.show_information(false);
        Save(velmora_app.window(), dir, QStringLiteral("menu_instructions") + tag);
        t.close_information();

        const struct {
            const char* button;
            const char* name;
            int probe;
        } exercises[] = {{"Bridge_Trouble_with_Voltmeter", "bridge_voltmeter", 18},
                         {"Fullwave_Trouble_with_Voltmeter", "fullwave_voltmeter", 15},
                         {"Halfwave_Trouble_with_Voltmeter", "halfwave_voltmeter", 20},
                         {"Bridge_Practice_with_Scope", "bridge_scope", 9},
                         {"Fullwave_Practice_with_Scope", "fullwave_scope", 18},
                         {"Halfwave_Practice_with_Scope", "halfwave_scope", 15}};
        // Each exercise is started and probed at one test point, so that its meter shows a
        // reading.
        for (const auto& e : exercises) {
            t.start_exercise(Button(e.button));
            t.probe(e.probe);
            Save(velmora_app.window(), dir, QString::fromLatin1(e.name) + tag);
        }
        // Parts on the ohmmeter where the board differs: the centre-tapped secondary, the half-wave's one diode.
        const struct {
            const char* button;
            Control part;
            const char* name;
        } ohmmeter_views[] = {
            {"Fullwave_Trouble_with_Voltmeter", Control::secondary_side_of_transformer, "ohmmeter_fullwave_secondary"},
            {"Halfwave_Trouble_with_Scope", Control::body_of_diode_2, "ohmmeter_halfwave_d1"}};
        // For each view, the part is put on the ohmmeter, the meter is switched on, the screen is
        // captured, and the part is put back before the next exercise.
        for (const auto& v : ohmmeter_views) {
            t.start_exercise(Button(v.button));
            t.test_part_on_ohmmeter(v.part);
            t.switch_ohmmeter_on();
            Save(velmora_app.window(), dir, QString::fromLatin1(v.name) + tag);
            t.put_part_back();
        }
        // Drifting readings, 15 significant digits wider than the displays.
        t.start_exercise(Button("Bridge_Trouble_with_Voltmeter"));
        t.probe(18);
        // A single drift tick moves the reading so the capture shows drifted digits. The
        // ohmmeter's leads are reversed before its own tick.
        t.meter_drift_tick();
        Save(velmora_app.window(), dir, QStringLiteral("voltmeter_drift") + tag);
        t.test_part_on_ohmmeter(Control::body_of_diode_2);
        t.switch_ohmmeter_on();
        t.reverse_ohmmeter_leads();
        t.meter_drift_tick();
        Save(velmora_app.window(), dir, QStringLiteral("ohmmeter_drift") + tag);
        t.switch_ohmmeter_off();

        // A fresh bridge exercise is started. Its selected part is graded three times before the
        // "graded" capture.
        t.start_exercise(Button("Bridge_Trouble_with_Voltmeter"));
        t.test_part_on_ohmmeter(Control::body_of_diode_2);
        t.switch_ohmmeter_on();
        Save(velmora_app.window(), dir, QStringLiteral("ohmmeter") + tag);
        t.switch_ohmmeter_off();
        velmora_app.panel().turn_notebook_to("Schematic Diagram");
        Save(velmora_app.window(), dir, QStringLiteral("schematic") + tag);
        t.grade_selected_part();
        t.grade_selected_part();
        t.grade_selected_part();
        Save(velmora_app.window(), dir, QStringLiteral("graded") + tag);

        // The session is moved to its tenth supply, so the following next_supply ends the exercise
        // and shows the certificate.
        Test_access::finish_with_tenth_supply(t);
        t.next_supply();
        QApplication::processEvents();
        Save(velmora_app.window(), dir, QStringLiteral("certificate") + tag);
        t.quit_without_printing();

        // The lesson after a graded supply, one fault of each supply type.
        const struct {
            const char* button;
            int fault;
            std::vector<int> probes; // 0: the student turns the meter to AC
            bool solved;
            const char* name;
        } lessons[] = {
            { "Bridge_Trouble_with_Voltmeter", 8, { 18, 20, 8, 9 }, true, "debrief_bridge_diode_d1" },
            { "Fullwave_Trouble_with_Scope", 5, { 7, 18, 20 }, false, "debrief_fullwave_capacitor" },
            { "Halfwave_Trouble_with_Voltmeter", 3, { 20, 15, 0, 7, 9, 24 }, false, "debrief_halfwave_primary" },
        };
        for (const auto& lesson : lessons) {
            t.start_exercise(Button(lesson.button));
            // The fault is written into the current problem's slot before set_up_supply. The order
            // matters: the supply is rebuilt with the forced fault, and reversing the two calls
            // would show the exercise's own fault.
            Test_access::faults(t)[static_cast<std::size_t>(Test_access::current_problem(t))] = static_cast<std::int16_t>(lesson.fault);
            Test_access::set_up_supply(t);
            for (int point : lesson.probes) {
                if (point == 0)
                    t.select_radio_item(Control::Scope_AC_DC_Selection, 1);
                else
                    t.probe(point);
            }
            // When solved, answer row fault-1 is chosen (row 7 for fault 8). Otherwise row 0 is
            // chosen, and it is graded three times instead of once.
            velmora_app.panel().select_item(Control::answer_list, lesson.solved ? lesson.fault - 1 : 0);
            for (int i = 0; i < (lesson.solved ? 1 : 3); ++i)
                t.grade_selected_part();
            // The Explain button is found by object name under the design root and clicked to open
            // the lesson. That lesson is closed after the capture.
            velmora_app.workbench().design_root()->findChild<QPushButton*>(QStringLiteral("Explain_button"))->click();
            Save(velmora_app.window(), dir, QString::fromLatin1(lesson.name) + tag);
            velmora_app.workbench().debrief()->close_debrief();
        }

        // My results, from the record of a student's term.
        t.show_my_results();
        Save(velmora_app.window(), dir, QStringLiteral("my_results") + tag);
        ui::My_results_screen& page = velmora_app.my_results();
        // The second attempt listed is opened, and the third supply row is selected before the
        // capture.
        page.open_attempt(1);
        page.supplies_table()->setCurrentIndex(page.supplies_model()->index(2, 0));
        Save(velmora_app.window(), dir, QStringLiteral("my_results_attempt") + tag);
        page.close_attempt();
        t.show_menu();
        Save(velmora_app.window(), dir, QStringLiteral("menu_with_status") + tag);

        // Every waveform the scope can show, on the capacitor's test point.
        t.start_exercise(Button("Bridge_Practice_with_Scope"));
        t.select_radio_item(Control::Scope_Vertical_Gain_Radiogroup, 2); // 5 V per division
        // Shapes 1 to 12 are forced in turn at test point 18, with a DC value of 6. The AC value
        // is 2 for shapes 4 and 5, 4 for shapes 2 and 3, and 8 for the rest.
        for (int shape = 1; shape <= 12; ++shape) {
            Test_access::table(t).at(DC_row, 18) = 6.0;
            Test_access::table(t).at(AC_row, 18) = shape == 4 || shape == 5 ? 2.0 : (shape == 2 || shape == 3 ? 4.0 : 8.0);
            Test_access::table(t).Trace_shape[18] = static_cast<std::int16_t>(shape);
            // Probing after the table edits makes the scope draw the forced values.
            t.probe(18);
            QApplication::processEvents();
            // Only the scope's area is captured, mapped from design coordinates to window
            // coordinates. Files are named with two-digit numbers, such as shape_03_640x480.png.
            const QRect on_window = velmora_app.workbench().design_to_window(QRect(407, 15, 229, 120));
            velmora_app.workbench().grab(on_window).save(
                QDir(dir).filePath(QStringLiteral("shape_%1").arg(shape, 2, 10, QLatin1Char('0')) + tag + QStringLiteral(".png")));
        }
    }
    return 0;
}
