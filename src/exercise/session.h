// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "circuit/supply_under_test.h"
#include "common/clock.h"
#include "common/random_source.h"
#include "exercise/attempt_report.h"
#include "exercise/controls.h"
#include "exercise/menu_logic.h"
#include "exercise/on_task_time.h"
#include "exercise/probe_log.h"
#include "exercise/problem_sequence.h"
#include "exercise/results.h"
#include "exercise/scorecard.h"
#include "instruments/ohmmeter.h"
#include "instruments/oscilloscope.h"
#include "instruments/probe.h"
#include "instruments/voltmeter.h"

#include <functional>
#include <string>

namespace velmora {

// What the certificate's print job came to.
enum class Print_outcome { Printed, Saved_as_file, Failed };

// What the screens talk to: one operation for each thing the student does.
// It asks the parts (supply, instruments, problem sequence, scorecard, time
// on task) for the rules and shows their outcome on the screens.
class Session {
public:
    Session(Control_panel& ui, Scope_screen& scope, Random_source& random, const Monotonic_clock& clock);

    // ---- start-up ---------------------------------------------------------------------
    void set_up_workbench();
    void set_up_menu();
    void set_up_certificate();
    // The system's decimal separator, as UTF-8 text.
    void set_decimal_separator(const std::string& separator);
    // Where attempts and graded supplies are reported; none when null.
    void set_results(Results_sink* results) { results_ = results; }
    const std::string& decimal_separator() const { return voltmeter_.reading().decimal_separator(); }

    // ---- splash and menu ------------------------------------------------------------------
    void continue_from_splash();
    void start_exercise(const Exercise_button& exercise);
    void show_information(bool general_information);
    void close_information();
    void animate_menu_picture();
    void show_menu();
    // The student's own results, from the record; Back returns to the menu.
    void show_my_results();
    void exit_program();
    // Ctrl+Q or the window's close button: true when the program may end now
    // (an exercise in progress asks first, as "Quit exercise" does).
    bool may_close_program();
    // Ctrl+Q: ends the program when may_close_program allows.
    void close_program_on_request();
    // The page of the window the student sees.
    Page page() const { return page_; }

    // ---- workbench ---------------------------------------------------------------------------
    void probe(int test_point);
    void test_part_on_ohmmeter(Control part);
    void switch_ohmmeter_on();
    void reverse_ohmmeter_leads();
    void switch_ohmmeter_off();
    void put_part_back();
    void raise_trace();
    void lower_trace();
    void move_trace_left();
    void move_trace_right();
    void grade_selected_part();
    void next_supply();
    void quit_exercise();
    // The screens' timers: the meters' drift every 2.5 s, time on task every second.
    void meter_drift_tick();
    void on_task_tick();

    // A user's click on a radio item (the screen has already selected it).
    void radio_item_clicked(Control group);
    // Programmatic selection of a radio item: runs the group's rule when the
    // selection changes, as a user's click would.
    void select_radio_item(Control group, int index);

    // ---- certificate ---------------------------------------------------------------------------
    // The date and time of completion, in the system's short date and long
    // time formats, as the certificate shows them.
    struct Completion_stamp {
        std::string date_text;
        std::string time_text;
    };
    void set_completion_stamp(std::function<Completion_stamp()> stamp) { completion_stamp_ = std::move(stamp); }
    // After the tenth graded supply the next step is the certificate.
    bool certificate_due() const;
    // The clock's texts, in the system's short date and long time formats.
    void show_certificate(const std::string& date_text, const std::string& time_text);
    // True when the certificate asked for a print job (the name was given);
    // the caller prints and reports back through certificate_printed.
    bool print_certificate();
    void certificate_printed(Print_outcome outcome);
    void quit_without_printing();

    // ---- the parts, for reading -------------------------------------------------------------------
    const std::string& supply_type() const { return supply_.type(); }
    bool using_voltmeter() const { return using_voltmeter_; }
    bool practising() const { return practising_; }
    const Supply_under_test& supply() const { return supply_; }
    const Problem_sequence& problems() const { return problems_; }
    const Scorecard& scorecard() const { return scorecard_; }
    const On_task_time& time_on_task() const { return time_on_task_; }
    const Probe& probe_tip() const { return probe_; }
    const Voltmeter& voltmeter() const { return voltmeter_; }
    const Oscilloscope& oscilloscope() const { return scope_settings_; }
    const Ohmmeter& ohmmeter() const { return ohmmeter_; }
    int fault_code() const { return problems_.fault_code(); }
    // What the student probed on the current supply, for the lesson after it.
    const Probe_log& probe_log() const { return probe_log_; }

private:
    friend struct Test_access;

    void reset_for_exercise(bool started);
    void set_up_supply();
    void show_board_of_supply();
    void charge_measurement();
    // Says what the student now sees after an action: what changed, the
    // reading or the trace, and what it cost since `points_before`.
    void speak_reading(const std::string& what_changed, int points_before);
    // The displays' words for a screen reader, kept to what they show.
    void speak_displays();
    void apply_radio_item(Control group);
    void read_instrument();
    void read_voltmeter();
    void read_oscilloscope();
    void read_ohmmeter();
    void draw_probe();
    void record_probe();
    void return_probe_to_ground();
    void choose_part_to_replace();
    void choose_vertical_gain();
    void choose_coupling();
    void close_graded_supply();
    void point_to_right_answer();
    void offer_certificate();
    void set_score_colour(Colour colour);
    void show_page(Page p);
    void show_on_voltmeter(const std::string& text);
    void show_on_ohmmeter(const std::string& text);
    void speak_ohmmeter_reading(const std::string& what_changed, int points_before);
    void show_instrument_of_exercise();
    void show_ohmmeter_with(Control board_picture, Control second_board_picture, Control ohmmeter_picture, int part);
    void hide_ohmmeter_parts();
    void leave_ohmmeter();
    void freeze_oscilloscope();
    void unfreeze_oscilloscope();
    void begin_attempt(const Exercise_button& exercise);
    void report_graded_supply(bool right, int points);
    void end_attempt(Attempt_ending ending);
    void report_student_name();

    Control_panel& ui_;
    Scope_screen& scope_;
    Random_source& random_;

    bool using_voltmeter_ = true;
    bool practising_ = false;
    Supply_under_test supply_;
    Problem_sequence problems_;
    Scorecard scorecard_;
    On_task_time time_on_task_;
    Probe probe_;
    Voltmeter voltmeter_;
    Oscilloscope scope_settings_;
    Ohmmeter ohmmeter_;
    Probe_log probe_log_;
    Page page_ = Page::Splash;
    // The menu's picture starts with both overlays up; the first tick takes
    // the bridge's away.
    bool menu_shows_bridge_ = true;
    // What the voltmeter's display shows while it is on.
    std::string voltmeter_shown_;
    // What the scope's screen shows, in words.
    std::string scope_words_;
    // The part last taken to the ohmmeter: it has the focus back when the part is back.
    Control part_on_ohmmeter_ = Control::body_of_resistor;
    // What the ohmmeter's display shows while it reads.
    std::string ohms_shown_;
    Colour name_prompt_colour_ = Colour::Black;
    std::string certificate_name_typed_;
    std::function<Completion_stamp()> completion_stamp_;
    Results_sink* results_ = nullptr;
    Attempt_report report_;
};

} // namespace velmora
