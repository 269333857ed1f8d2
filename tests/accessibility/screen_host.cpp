// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real program brought to one state, for the tests that look at it
// from outside: over AT-SPI as a screen reader does, and through the window
// manager as a desktop does. Prints "ready" once the state is on screen.
// Usage: velmora_screen_host WIDTHxHEIGHT STATE
//   STATE: splash, menu, information, workbench, ohmmeter, lesson,
//          quit_question, certificate, pdf_message, my_results, scope (an
//          oscilloscope exercise, as workbench is a voltmeter one)
#include "common/random_source.h"
#include "exercise/fault_sequence.h"
#include "exercise/menu_logic.h"
#include "record/local_record.h"
#include "ui/application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

using namespace velmora;

namespace {

const char* const States[] = { "splash", "menu", "information", "workbench", "ohmmeter", "lesson", "quit_question",
    "certificate", "pdf_message", "my_results", "scope" };

void Say_ready()
{
    std::printf("ready\n");
    std::fflush(stdout);
}

QAbstractButton* Button(ui::Application& app, const char* name)
{
    return app.window().findChild<QAbstractButton*>(QString::fromLatin1(name));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    int width = 0;
    int height = 0;
    const bool known = argc == 3
        && std::find_if(std::begin(States), std::end(States), [&](const char* s) { return !std::strcmp(s, argv[2]); })
            != std::end(States);
    if (!known || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: velmora_screen_host WIDTHxHEIGHT STATE\n");
        return 2;
    }
    const std::string state = argv[2];
    Seeded_random random(4242);
    ui::Application app(random, QSize(width, height));
    // Nothing may change on its own while the program is looked at.
    for (QTimer* timer :
        { app.workbench().drift_timer(), app.workbench().on_task_timer(), app.menu().animation_timer() })
        timer->setInterval(24 * 60 * 60 * 1000);
    // With a screen reader listening, Qt 6.4 hands a key press back from the
    // accessibility bus without waking the event loop: the program's own
    // one-second timer wakes it; here one that changes nothing does.
    QTimer wake;
    wake.start(100);
    app.start();
    Session& t = app.session();
    const auto at = [&state](std::initializer_list<const char*> states) {
        for (const char* s : states)
            if (state == s)
                return true;
        return false;
    };
    if (state != "splash")
        t.continue_from_splash();
    // A record with one completed attempt, two results waiting for the server.
    QTemporaryDir folder;
    record::Local_record record(folder.path() + QStringLiteral("/results.sqlite"), {});
    if (state == "my_results") {
        const std::string id = record.new_attempt_id();
        record.attempt_began({ id, "Bridge_Trouble_with_Voltmeter", "bridge", true, false });
        record.supply_graded({ id, 1, "bridge", 5, 5, { 2, 5 }, 1, true, 10, { { 18, 1 } }, 0 });
        record.attempt_ended({ id, Attempt_ending::Completed, 300 });
        record.student_named({ id, "Ada" });
        app.use_record(&record, 2);
        t.show_my_results();
    }
    if (state == "information")
        t.show_information(true);
    if (at({ "workbench", "ohmmeter", "lesson", "quit_question", "certificate", "pdf_message" }))
        t.start_exercise(*Exercise_button_named("Bridge_Trouble_with_Voltmeter"));
    if (state == "scope")
        t.start_exercise(*Exercise_button_named("Bridge_Trouble_with_Scope"));

    if (state == "ohmmeter")
        t.test_part_on_ohmmeter(Control::body_of_resistor);
    if (state == "lesson") {
        t.probe(18);
        app.panel().select_item(Control::answer_list, Answer_item_of(t.fault_code()) - 1);
        t.grade_selected_part();
        Button(app, "Explain_button")->click();
    }
    if (at({ "certificate", "pdf_message" })) {
        for (int supply = 1; supply <= 10; ++supply) {
            app.panel().select_item(Control::answer_list, Answer_item_of(t.fault_code()) - 1);
            t.grade_selected_part();
            t.next_supply();
        }
    }
    // A question or a message waits for its answer in an event loop of its
    // own: the host says it is ready from inside it.
    QTimer::singleShot(state == "quit_question" || state == "pdf_message" ? 1500 : 0, &Say_ready);
    if (state == "quit_question")
        QTimer::singleShot(0, &app.window(), [&t] { t.quit_exercise(); });
    if (state == "pdf_message")
        QTimer::singleShot(0, &app.window(), [&app] {
            app.window().findChild<QLineEdit*>(QStringLiteral("User_name_edit_box"))->setText(QStringLiteral("Ada"));
            Button(app, "OK_to_print_certificate")->click();
        });
    return qapp.exec();
}
