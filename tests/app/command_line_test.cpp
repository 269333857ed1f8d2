// SPDX-License-Identifier: GPL-3.0-or-later
#include "build_info.h"
#include "command_line.h"
#include "record/local_record.h"
#include "record/record_queries.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using velmora::Command_line;
using velmora::Parse_command_line;

namespace {

Command_line Parse(QStringList arguments)
{
    arguments.prepend(QStringLiteral("velmora"));
    return Parse_command_line(arguments);
}

} // namespace

// With an empty argument list the parser asks to run, full screen, and with no window size: an
// empty QSize stands for "no size given".
TEST(Command_line, no_arguments_run_full_screen)
{
    const Command_line c = Parse({});
    EXPECT_TRUE(c.run);
    EXPECT_FALSE(c.windowed);
    EXPECT_TRUE(c.window_size.isEmpty());
}

// Each case gives the arguments and the size they should produce. A bare --windowed gives an empty
// QSize, so the program picks the size itself. The separator may be a lower or upper case x.
TEST(Command_line, windowed_with_and_without_a_size)
{
    const struct {
        QStringList arguments;
        QSize size;
    } cases[] = {
        { { QStringLiteral("--windowed") }, QSize() },
        { { QStringLiteral("--windowed=1280x800") }, QSize(1280, 800) },
        { { QStringLiteral("--windowed=320X240") }, QSize(320, 240) },
        // The last size given wins, as with other repeated options.
        { { QStringLiteral("--windowed=800x600"), QStringLiteral("--windowed=1024x768") }, QSize(1024, 768) },
    };
    // SCOPED_TRACE labels any failure with the joined arguments, so a failing row of the table can
    // be told apart from the others.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Command_line result = Parse(c.arguments);
        EXPECT_TRUE(result.run);
        EXPECT_TRUE(result.windowed);
        EXPECT_EQ(result.window_size, c.size);
        // A good --windowed leaves the error empty, so no usage text is printed for it.
        EXPECT_TRUE(result.error.isEmpty());
    }
}

// The values of --results-server and --forget-student must come back exactly as typed, spaces and
// quotes included. The text that looks like SQL checks that the parser does not alter or reject
// the name. The same test covers the defaults, which are empty strings, and --class, a plain flag
// with no value.
TEST(Command_line, a_results_server_and_a_student_to_forget_are_taken_as_given)
{
    const Command_line c = Parse({ QStringLiteral("--results-server"), QStringLiteral("host=lab-db dbname=velmora"),
        QStringLiteral("--forget-student=Robert'); DROP TABLE attempts;--") });
    EXPECT_TRUE(c.run);
    EXPECT_EQ(c.results_server, QStringLiteral("host=lab-db dbname=velmora"));
    EXPECT_EQ(c.forget_student, QStringLiteral("Robert'); DROP TABLE attempts;--"));
    EXPECT_TRUE(Parse({}).results_server.isEmpty());
    EXPECT_TRUE(Parse({}).forget_student.isEmpty());
    EXPECT_TRUE(Parse({ QStringLiteral("--class") }).class_view);
    EXPECT_FALSE(Parse({}).class_view);
}

// Every case must come back with run false and exit status 2, stdout empty, and an error that
// starts with "velmora: " and ends with the hint to try --help. The pairs 319x240 and 640x239
// probe the width and height bounds of the 320x240 minimum one at a time. A negative or
// overflowing width counts as a badly formed size, not a small one. "--forget-student= " (a blank
// value) counts as a missing name.
TEST(Command_line, what_it_cannot_use_is_a_usage_error_with_status_2)
{
    const struct {
        QStringList arguments;
        const char* says;
    } cases[] = {
        { { QStringLiteral("--bogus") }, "Unknown option 'bogus'." },
        { { QStringLiteral("-x") }, "Unknown option 'x'." },
        { { QStringLiteral("--window-size=800x600") }, "Unknown option 'window-size'." },
        { { QStringLiteral("lesson.txt") }, "Unexpected argument 'lesson.txt'." },
        { { QStringLiteral("--windowed=800") }, "--windowed=800: the size must be WIDTHxHEIGHT" },
        { { QStringLiteral("--windowed=") }, "--windowed=: the size must be WIDTHxHEIGHT" },
        { { QStringLiteral("--windowed=319x240") }, "at least 320x240" },
        { { QStringLiteral("--windowed=640x239") }, "at least 320x240" },
        { { QStringLiteral("--windowed=-640x480") }, "the size must be WIDTHxHEIGHT" },
        { { QStringLiteral("--windowed=999999x480") }, "the size must be WIDTHxHEIGHT" },
        { { QStringLiteral("--forget-student") }, "Missing value after '--forget-student'." },
        { { QStringLiteral("--forget-student= ") }, "--forget-student needs the student's name." },
        { { QStringLiteral("--results-server") }, "Missing value after '--results-server'." },
    };
    // Only the message fragment in "says" differs between cases; the checks below are the same for
    // all of them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Command_line result = Parse(c.arguments);
        EXPECT_FALSE(result.run);
        EXPECT_EQ(result.exit_status, 2);
        // The usage errors go to the error text only; output stays empty so nothing is written to
        // stdout.
        EXPECT_TRUE(result.output.isEmpty());
        EXPECT_TRUE(result.error.startsWith(QStringLiteral("velmora: "))) << result.error.toStdString();
        EXPECT_TRUE(result.error.contains(QString::fromLatin1(c.says))) << result.error.toStdString();
        EXPECT_TRUE(result.error.contains(QStringLiteral("Try 'velmora --help'")));
    }
}

// Qt's own options, in single dash, double dash and "=value" forms, must not be usage errors. The
// parser copies the values of -platform and -display into the result, and the cases show that the
// other Qt options leave those two fields empty.
TEST(Command_line, qt_standard_options_are_let_through_for_qt)
{
    const struct {
        QStringList arguments;
        const char* platform;
        const char* display;
    } cases[] = {
        { { QStringLiteral("-platform"), QStringLiteral("offscreen") }, "offscreen", "" },
        { { QStringLiteral("--platform"), QStringLiteral("xcb") }, "xcb", "" },
        { { QStringLiteral("-platform=minimal") }, "minimal", "" },
        { { QStringLiteral("-display"), QStringLiteral(":1") }, "", ":1" },
        { { QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("-style=Windows") }, "", "" },
        { { QStringLiteral("-stylesheet"), QStringLiteral("look.qss"), QStringLiteral("-reverse") }, "", "" },
        { { QStringLiteral("-qwindowgeometry"), QStringLiteral("800x600+0+0"), QStringLiteral("-qwindowtitle"),
              QStringLiteral("Bench 3"), QStringLiteral("-name"), QStringLiteral("bench"), QStringLiteral("-session"),
              QStringLiteral("s1"), QStringLiteral("-platformtheme"), QStringLiteral("gtk3") },
            "", "" },
        { { QStringLiteral("-nograb"), QStringLiteral("-widgetcount"), QStringLiteral("-plugin"),
              QStringLiteral("evdevtouch") },
            "", "" },
        // Qt's options mix with the program's own.
        { { QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--windowed=800x600") },
            "offscreen", "" },
    };
    // A case's empty platform or display string means the parser should leave that field empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Command_line result = Parse(c.arguments);
        EXPECT_TRUE(result.run) << result.error.toStdString();
        EXPECT_TRUE(result.error.isEmpty());
        // "-platform=minimal" shows that the value may also be joined to the option with "=".
        EXPECT_EQ(result.platform, QString::fromLatin1(c.platform));
        EXPECT_EQ(result.display, QString::fromLatin1(c.display));
    }
    // The program's own option keeps working next to them.
    EXPECT_EQ(
        Parse({ QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("--windowed=800x600") }).window_size,
        QSize(800, 600));
    // An option that needs a value still needs it.
    const Command_line missing = Parse({ QStringLiteral("-platform") });
    // "-platform" as the last argument has no value to take, so it is a usage error with status 2
    // like the program's own options.
    EXPECT_FALSE(missing.run);
    EXPECT_EQ(missing.exit_status, 2);
    EXPECT_TRUE(missing.error.contains(QStringLiteral("Missing value after '-platform'.")))
        << missing.error.toStdString();
}

// The real program, run as a user runs it: with and without a display.
namespace {

// A display no X server answers on this machine.
const QString Unreachable_display = QStringLiteral(":99");

// The result of one run of the real program. A status of -1 means it did not exit normally: it
// crashed or Run_with had to kill it.
struct Program_run {
    int status = -1;
    QString out;
    QString err;
};

// None removes every display variable; Offscreen sets QT_QPA_PLATFORM to offscreen; Unreachable
// points DISPLAY at :99.
enum class Display { None, Offscreen, Unreachable };

// The environment of a run: the display as asked, in English unless a
// language is given.
QProcessEnvironment Environment(Display display, const char* language = nullptr)
{
    // The run starts from the tester's environment and then removes the display and locale
    // variables. Otherwise the tester's session could give the program a display. LANGUAGE, LC_ALL
    // or LC_MESSAGES could also override the LANG set below and change the language of the
    // messages.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES" })
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QString::fromLatin1(language ? language : "C.UTF-8"));
    // A home of the tests' own: a program that starts remembers its window
    // and may open its record, which must not land in the tester's.
    static const QTemporaryDir home;
    // The static QTemporaryDir is created once and shared by every run in this test process. It is
    // removed when the process ends.
    env.insert(QStringLiteral("HOME"), home.path());
    // With these XDG variables removed, the config, data and cache locations fall back to
    // directories under the temporary HOME.
    for (const char* name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR" })
        env.remove(QString::fromLatin1(name));
    if (display == Display::Offscreen)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (display == Display::Unreachable)
        env.insert(QStringLiteral("DISPLAY"), Unreachable_display);
    return env;
}

// The program is started at the VELMORA_PROGRAM path with the given environment and arguments.
// Run_with waits up to 60 s for it to finish, then reads all its output.
Program_run Run_with(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELMORA_PROGRAM), arguments);
    Program_run run;
    // On a time out the program is killed and the default Program_run is returned: status -1, no
    // output.
    if (!program.waitForFinished(60000)) {
        program.kill();
        // After kill, waiting again lets the process end before the QProcess is destroyed.
        program.waitForFinished();
        return run;
    }
    // A crash, for example Qt aborting, is mapped to -1, so it cannot be mistaken for a real exit
    // code such as 2.
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    // Both streams are read only after the program has finished and are decoded in the local 8-bit
    // encoding.
    run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

Program_run Run_program(const QStringList& arguments, Display display, const char* language = nullptr)
{
    return Run_with(arguments, Environment(display, language));
}

} // namespace

// --help, -h, --version and -v must each print to stdout, leave stderr empty and exit 0. This must
// hold both with no display at all and with the offscreen platform.
TEST(Program_command_line, help_and_version_print_and_exit_0_with_or_without_a_display)
{
    // The version line must be exact, "Velmora " then Program_version and a newline, not just
    // contain the version.
    const QString version_line = QStringLiteral("Velmora %1\n").arg(QString::fromLatin1(velmora::Program_version));
    const struct {
        const char* argument;
        QStringList says;
    } cases[] = {
        { "--help", { QStringLiteral("Usage: "), QStringLiteral("--windowed"), QStringLiteral("--version") } },
        { "-h", { QStringLiteral("Usage: "), QStringLiteral("--windowed") } },
        { "--version", { version_line, QStringLiteral("GNU General Public License, version 3 or later") } },
        { "-v", { version_line } },
    };
    for (Display display : { Display::None, Display::Offscreen })
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.argument) + (display == Display::None ? " without a display" : " offscreen"));
            const Program_run run = Run_program({ QString::fromLatin1(c.argument) }, display);
            EXPECT_EQ(run.status, 0) << run.err.toStdString();
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
            for (const QString& s : c.says)
                EXPECT_TRUE(run.out.contains(s)) << run.out.toStdString();
        }
}

// A usage error must exit 2, print nothing on stdout, begin stderr with the given text and stay
// under four lines. Four or more lines would mean the whole help was printed. The "--help --bogus"
// case shows that the unknown option is reported even though --help came first.
TEST(Program_command_line, an_unknown_option_or_a_bad_size_exits_2_with_a_short_error)
{
    const struct {
        QStringList arguments;
        const char* says;
    } cases[] = {
        { { QStringLiteral("--bogus") },
            "velmora: Unknown option 'bogus'.\nTry 'velmora --help' for more information.\n" },
        { { QStringLiteral("--windowed=tiny") }, "velmora: --windowed=tiny: the size must be WIDTHxHEIGHT" },
        // An unknown option is reported even next to --help.
        { { QStringLiteral("--help"), QStringLiteral("--bogus") }, "velmora: Unknown option 'bogus'." },
    };
    for (Display display : { Display::None, Display::Offscreen })
        for (const auto& c : cases) {
            SCOPED_TRACE(c.arguments.join(u' ').toStdString());
            const Program_run run = Run_program(c.arguments, display);
            EXPECT_EQ(run.status, 2);
            EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
            EXPECT_TRUE(run.err.startsWith(QString::fromLatin1(c.says))) << run.err.toStdString();
            // Three newlines at most: the message, the hint and perhaps one more line.
            EXPECT_LT(run.err.count(u'\n'), 4) << "a short error, not the whole help";
        }
}

// With no display, both a plain start and --windowed exit 2 and say that a graphical display is
// needed. The message also suggests xvfb-run.
TEST(Program_command_line, without_a_display_the_program_says_how_to_run_it)
{
    for (const QStringList& arguments : { QStringList(), QStringList { QStringLiteral("--windowed=800x600") } }) {
        const Program_run run = Run_program(arguments, Display::None);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains(QStringLiteral("needs a graphical display"))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("xvfb-run")));
    }
}

// The suggested xvfb-run command must end with the program's path exactly as it was started, here
// VELMORA_PROGRAM, followed by a newline.
TEST(Program_command_line, the_command_it_suggests_names_the_program_as_it_was_started)
{
    // scripts/run.sh starts build/src/app/velmora: the suggestion must work from there.
    const Program_run run = Run_program({}, Display::None);
    EXPECT_TRUE(run.err.contains(
        QStringLiteral("xvfb-run -s '-screen 0 1920x1080x24' %1\n").arg(QStringLiteral(VELMORA_PROGRAM))))
        << run.err.toStdString();
}

// If an X socket for :99 exists, a server may answer on that display and the test cannot check the
// failure, so it is skipped.
TEST(Program_command_line, an_unreachable_display_is_said_and_exits_2_instead_of_aborting)
{
    if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X99")))
        GTEST_SKIP() << "an X server is running on :99";
    const Program_run run = Run_program({ QStringLiteral("--windowed=800x600") }, Display::Unreachable);
    // A status of 2 means the program reported the failure itself; -1 would be Qt aborting.
    EXPECT_EQ(run.status, 2) << "-1 is a crash (Qt's abort)";
    EXPECT_TRUE(run.err.contains(QStringLiteral("Velmora cannot open its window: the display :99 does not answer")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("xvfb-run"))) << run.err.toStdString();
    // Qt's own advice about the platform plugin and reinstalling must not appear; only the
    // program's own message should.
    EXPECT_FALSE(run.err.contains(QStringLiteral("Reinstalling"))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("platform plugin"))) << run.err.toStdString();

    // The same for a display named on Qt's command line.
    const Program_run named = Run_program({ QStringLiteral("-display"), QStringLiteral(":98") }, Display::None);
    // A display named with -display must give the same message. The check runs only when no X
    // socket exists for :98.
    if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X98"))) {
        EXPECT_EQ(named.status, 2);
        EXPECT_TRUE(named.err.contains(QStringLiteral("the display :98 does not answer"))) << named.err.toStdString();
    }
}

// No display is set in the environment, but -platform offscreen is given on the command line. If
// the Qt options reach Qt, the program opens its window offscreen and keeps running.
TEST(Program_command_line, qt_options_reach_qt)
{
    // No display in the environment, but -platform offscreen: the program
    // starts and keeps running instead of asking for a display.
    QProcess program;
    program.setProcessEnvironment(Environment(Display::None));
    program.start(QStringLiteral(VELMORA_PROGRAM),
        { QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style"), QStringLiteral("Fusion"),
            QStringLiteral("--windowed=800x600") });
    ASSERT_TRUE(program.waitForStarted());
    // waitForFinished returning false within 3 s means the program is still running, which is the
    // expected outcome. If it exits, its stderr is shown.
    EXPECT_FALSE(program.waitForFinished(3000)) << program.readAllStandardError().toStdString();
    // The program is killed on purpose, and the wait lets it end before stderr is read.
    program.kill();
    program.waitForFinished();
    // Its stderr must not contain the "needs a graphical display" complaint.
    EXPECT_FALSE(QString::fromLocal8Bit(program.readAllStandardError()).contains(QStringLiteral("graphical display")));
}

// Under LANG=de_DE.UTF-8 the help must be in German and the English help line must be absent. The
// errors, the missing-display message and the licence line must also be German.
TEST(Program_command_line, help_and_errors_speak_the_systems_language)
{
    const Program_run help = Run_program({ QStringLiteral("--help") }, Display::None, "de_DE.UTF-8");
    EXPECT_EQ(help.status, 0);
    for (const char* german : { "Aufruf: ", "Optionen:", "Diese Hilfe ausgeben und beenden.",
             "In einem normalen, größenveränderlichen Fenster", "Trainingssimulator für die Fehlersuche" })
        EXPECT_TRUE(help.out.contains(QString::fromUtf8(german))) << german << "\n" << help.out.toStdString();
    EXPECT_FALSE(help.out.contains(QStringLiteral("Print this help"))) << help.out.toStdString();

    const struct {
        QStringList arguments;
        Display display;
        const char* says;
    } errors[] = {
        { { QStringLiteral("--bogus") }, Display::None, "velmora: Unbekannte Option 'bogus'." },
        { { QStringLiteral("--windowed=tiny") }, Display::None, "Die Größe muss BREITExHÖHE in Pixeln sein" },
        { { QStringLiteral("lesson.txt") }, Display::None, "Unerwartetes Argument „lesson.txt“." },
        { {}, Display::None, "Velmora braucht eine grafische Anzeige" },
        { { QStringLiteral("--version") }, Display::None, "GNU General Public License, Version 3 oder neuer" },
    };
    for (const auto& e : errors) {
        SCOPED_TRACE(e.arguments.join(u' ').toStdString());
        const Program_run run = Run_program(e.arguments, e.display, "de_DE.UTF-8");
        // stdout and stderr are searched together, because --version prints to stdout while the
        // errors go to stderr.
        EXPECT_TRUE((run.out + run.err).contains(QString::fromUtf8(e.says))) << (run.out + run.err).toStdString();
    }
    // The unreachable-display message is checked only when no X socket exists for :99, as in the
    // test above.
    if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X99"))) {
        const Program_run run = Run_program({}, Display::Unreachable, "de_DE.UTF-8");
        EXPECT_TRUE(run.err.contains(QString::fromUtf8("Velmora kann sein Fenster nicht öffnen: Die Anzeige :99")))
            << run.err.toStdString();
    }
}

// The test writes a record into a temporary XDG_DATA_HOME, runs --forget-student Ada with no
// display, then reopens the record to check what is left.
TEST(Program_command_line, forget_student_deletes_that_students_results_without_a_display)
{
    QTemporaryDir data;
    QProcessEnvironment env = Environment(Display::None);
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    // The test expects the program to look for its record at this path under XDG_DATA_HOME.
    const QString path = data.path() + QStringLiteral("/Velmora/Velmora/results.sqlite");
    {
        // The inner scope destroys this Local_record before the program is started, so only the
        // program has the database open while it deletes.
        velmora::record::Local_record record(path, {});
        // Three attempts: Ada twice and Grace once. So the program should delete 2 attempts and
        // leave exactly 1, which is Grace's.
        for (const char* name : { "Ada", "Grace", "Ada" }) {
            const std::string id = record.new_attempt_id();
            record.attempt_began({ id, "Bridge_Trouble_with_Voltmeter", "bridge", true, false });
            record.attempt_ended({ id, velmora::Attempt_ending::Completed, 10 });
            record.student_named({ id, name });
        }
    }
    const Program_run run
        = Run_with({ QStringLiteral("--forget-student"), QStringLiteral("Ada") }, env);
    // Status 0 without a display shows that --forget-student works without opening a window.
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Deleted 2 attempts of \"Ada\""))) << run.out.toStdString();
    // A new Local_record reads back what the program left on disk.
    velmora::record::Local_record record(path, {});
    const velmora::record::Record_queries queries(record.database());
    EXPECT_TRUE(queries.attempts_of_student(QStringLiteral("Ada")).empty());
    EXPECT_EQ(queries.attempts_of_student(QStringLiteral("Grace")).size(), 1u);
}

// The QCoreApplication object exists for the whole run, before any test starts.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
