// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "build_info.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <cstdlib>
#include <string_view>

namespace velmora {

namespace {

// The build's copyright line and licence name, which the About box and
// --version show in the student's language: listed here for the translators.
constexpr const char* Licence_texts[] = { QT_TRANSLATE_NOOP("Licence", "Copyright (C) 2026 The Velmora developers"),
    QT_TRANSLATE_NOOP("Licence", "GNU General Public License, version 3 or later") };
static_assert(std::string_view(Licence_texts[0]) == Copyright_notice);
static_assert(std::string_view(Licence_texts[1]) == Licence_name);

// The value after this prefix is split off below into the hidden --window-size option, because
// --windowed itself takes no value.
const QString Windowed_prefix = QStringLiteral("--windowed=");

// Builds a result that does not run and exits with Usage_error (2); the error reads, for example,
// "velmora: Unknown option 'x'." and then "Try 'velmora --help' for more information.", each on
// its own line.
Command_line Usage_failure(const QString& program, const QString& message)
{
    Command_line result;
    result.run = false;
    result.exit_status = Usage_error;
    result.error = QStringLiteral("%1: %2\n").arg(program, message)
        + QCoreApplication::translate("Command line", "Try '%1 --help' for more information.").arg(program) + u'\n';
    return result;
}

// The options every Qt program takes (QGuiApplication's, QApplication's and
// those of the X11 platform): Qt reads them itself when the program builds
// its application object, so they are only let through here.
const char* const Qt_options_with_a_value[] = { "platform", "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "session", "style", "stylesheet",
    "display", "name", "visual", "qmljsdebugger" };
// These take no value; the names above each take one, so "-style fusion" consumes "fusion" instead
// of leaving it as a positional argument that would be refused.
const char* const Qt_switches[] = { "reverse", "widgetcount", "nograb", "dograb", "sync", "testability" };

// Without these registrations the parser would reject Qt's options as unknown; hiding them keeps
// --help listing only this program's own options.
void Add_qt_options(QCommandLineParser& parser)
{
    for (const char* name : Qt_options_with_a_value) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : Qt_switches) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// How to start the program on a machine without a desktop: the program as
// it was started, so that the command works from the same folder.
QString Virtual_display_command(const QString& program)
{
    // Only these characters need no shell quoting. Any other name is wrapped in single quotes,
    // with each inner quote written as '\'' (close, escaped quote, reopen): "my app" becomes 'my
    // app', and "it's" becomes 'it'\''s'.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+:=@%-]+$"));
    QString quoted = program;
    if (!plain.match(program).hasMatch())
        quoted = u'\'' + QString(program).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
    return QStringLiteral("xvfb-run -s '-screen 0 1920x1080x24' ") + quoted;
}

// An empty variable counts as unset, so DISPLAY= with nothing after it is treated as no display.
bool Set(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

Command_line Parse_command_line(const QStringList& arguments)
{
    // A fixed name, not argv[0], so every usage message names the program the same way.
    const QString program = QStringLiteral("velmora");
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform, -style), as in every Qt program.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate("Command line",
                                         "Velmora: a training simulator for troubleshooting linear DC power supplies.")
        + u'\n'
        + QCoreApplication::translate(
            "Command line", "Qt's standard options, such as -platform, -style and -display, are accepted too."));
    // Qt's own help option would offer --help-all with Qt's options, which
    // this program does not document.
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
        QCoreApplication::translate("Command line", "Print this help and exit."));
    const QCommandLineOption version({ QStringLiteral("v"), QStringLiteral("version") },
        QCoreApplication::translate("Command line", "Print the version and the licence, and exit."));
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption windowed(QStringLiteral("windowed"),
        QCoreApplication::translate("Command line",
            "Start in a normal resizable window instead of full screen. --windowed=WIDTHxHEIGHT "
            "sets the window's size in pixels (e.g. --windowed=1280x800); without it the window "
            "takes the size and place it had when last closed."));
    // Alone, --windowed leaves window_size empty, so the remembered or default size applies.
    parser.addOption(windowed);
    // QCommandLineParser has no options with an optional value; the size
    // travels in a hidden option of its own.
    QCommandLineOption window_size(QStringLiteral("window-size"), QString(), QStringLiteral("size"));
    window_size.setFlags(QCommandLineOption::HiddenFromHelp);
    // Never typed by the user: the rewrite loop below refuses it as unknown, so it is only set
    // through --windowed=SIZE.
    parser.addOption(window_size);
    Add_qt_options(parser);
    const QCommandLineOption results_server(QStringLiteral("results-server"),
        QStringLiteral("Send results to the lab server CONNINFO (a libpq connection string such as "
                       "\"host=lab-db dbname=velmora user=lab_machine\", or a service name), instead of the one "
                       "in /etc/xdg/Velmora/Velmora.conf."),
        QStringLiteral("CONNINFO"));
    parser.addOption(results_server);
    const QCommandLineOption forget_student(QStringLiteral("forget-student"),
        QStringLiteral("Delete every result of the student NAME (as typed on the certificate) from this user's "
                       "results record, and exit."),
        QStringLiteral("NAME"));
    parser.addOption(forget_student);
    const QCommandLineOption class_view(QStringLiteral("class"),
        QCoreApplication::translate("Command line",
            "Open the teacher's class view of the results: this machine's record, or the lab server's when one is "
            "configured (the teacher's role reads it)."));
    parser.addOption(class_view);

    // Each argument is copied in order, the program name included, as parse() expects.
    // "--windowed=1280x800" becomes "--windowed", "--window-size", "1280x800". The refusal uses
    // the QCommandLineParser context so Qt's translation of that message applies, and
    // "--window-size=5x5" is reported as 'window-size'.
    QStringList rewritten;
    for (const QString& a : arguments) {
        if (a.startsWith(Windowed_prefix)) {
            rewritten << QStringLiteral("--windowed") << QStringLiteral("--window-size")
                      << a.mid(Windowed_prefix.size());
        } else if (a == QStringLiteral("--window-size") || a.startsWith(QStringLiteral("--window-size="))) {
            return Usage_failure(program,
                QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'.")
                    .arg(a.mid(2).section(u'=', 0, 0)));
        } else {
            rewritten << a;
        }
    }
    // Fails on an unknown option or an option missing its value.
    if (!parser.parse(rewritten))
        return Usage_failure(program, parser.errorText());
    // The program takes no positional arguments; only the first one is named in the message.
    if (!parser.positionalArguments().isEmpty())
        return Usage_failure(program,
            QCoreApplication::translate("Command line", "Unexpected argument '%1'.")
                .arg(parser.positionalArguments().first()));

    Command_line result;
    // Help wins over --version when both are given; neither starts the program, and both leave the
    // exit status 0.
    if (parser.isSet(help)) {
        result.run = false;
        result.output = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.run = false;
        result.output = QStringLiteral("Velmora %1\n").arg(QString::fromLatin1(Program_version))
            + QCoreApplication::translate("Licence", Copyright_notice) + u'\n'
            + QCoreApplication::translate("Command line", "Licence: %1 <%2>.")
                  .arg(QCoreApplication::translate("Licence", Licence_name), QString::fromLatin1(Licence_address))
            + u'\n'
            + QCoreApplication::translate(
                "Command line", "This is free software: you are free to change and redistribute it.")
            + u'\n'
            + QCoreApplication::translate("Command line", "There is NO WARRANTY, to the extent permitted by law.")
            + u'\n';
        return result;
    }
    // Qt's hidden options are read here only to decide later whether a display is needed; each is
    // empty when not given.
    result.platform = parser.value(QStringLiteral("platform"));
    result.display = parser.value(QStringLiteral("display"));
    result.windowed = parser.isSet(windowed);
    result.class_view = parser.isSet(class_view);
    // Left empty when not given, so the configured server stays in force.
    if (parser.isSet(results_server))
        result.results_server = parser.value(results_server);
    if (parser.isSet(forget_student)) {
        result.forget_student = parser.value(forget_student);
        // A name made only of spaces is refused, but the value is kept as typed, untrimmed.
        if (result.forget_student.trimmed().isEmpty())
            return Usage_failure(program, QStringLiteral("--forget-student needs the student's name."));
    }
    if (parser.isSet(window_size)) {
        // When --windowed=SIZE is given more than once, the last one counts. Each side takes one
        // to five digits, with x or X between them: "1280x800" gives 1280 by 800. Any size under
        // ui::Smallest_window in either dimension, or text such as "1280*800", fails with a
        // message that states the minimum.
        const QString size = parser.values(window_size).constLast();
        const auto m = QRegularExpression(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$")).match(size);
        const QSize asked = m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
        if (!m.hasMatch() || asked.width() < ui::Smallest_window.width()
            || asked.height() < ui::Smallest_window.height())
            return Usage_failure(program,
                QCoreApplication::translate("Command line",
                    "--windowed=%1: the size must be WIDTHxHEIGHT in pixels, at least %2x%3, such as 1280x800.")
                    .arg(size)
                    .arg(ui::Smallest_window.width())
                    .arg(ui::Smallest_window.height()));
        result.window_size = asked;
    }
    return result;
}

// The core application, and the translators below it, live only for this call. That lets
// arguments() and translate() work without a display, and every text that needs translating must
// be worded before the call returns.
Command_line Read_command_line(int& argc, char* argv[])
{
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Program_version));
    // The program's texts, and Qt's own of the command line parser, in the
    // system's language where there are translations for it.
    QTranslator texts;
    QTranslator qt_texts;
    // Loads velmora_<language> from the resources and qtbase_<language> from Qt's own folder. A
    // file that is missing is not installed, and those texts stay English.
    if (texts.load(QLocale(), QStringLiteral("velmora"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&texts);
    if (qt_texts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_texts);

    Command_line result = Parse_command_line(QCoreApplication::arguments());
    if (!result.run)
        return result;
    // argv[0] as typed, so a relative path such as ./velmora still works from the same folder.
    const QString program = QString::fromLocal8Bit(argv[0]);
    const QString virtual_display = Virtual_display_command(program);
    // Without a display Qt would abort with a message about its plugins; say
    // what to do instead. A platform given on the command line or in
    // QT_QPA_PLATFORM needs no display here (offscreen) or reports its own.
    // Forgetting a student's results needs no window at all.
    if (result.forget_student.isEmpty() && result.platform.isEmpty() && result.display.isEmpty()
        && !Set("QT_QPA_PLATFORM") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
        // This start does not run and exits with Usage_error, like a bad command line; only a run
        // that forgets a student is exempt from needing a display.
        result.run = false;
        result.exit_status = Usage_error;
        result.error = QCoreApplication::translate("Command line",
                           "Velmora needs a graphical display, and none was found (DISPLAY is not set).")
            + u'\n'
            + QCoreApplication::translate(
                "Command line", "Run it from a desktop session, or on a machine without one under a virtual display:")
            + QStringLiteral("\n    ") + virtual_display + u'\n';
        return result;
    }
    // %1 and %2 stay unfilled here, because the display's name and Qt's reason are only known when
    // opening the display fails. The text is translated now, while the translators are still
    // installed.
    result.unreachable_display = QCoreApplication::translate("Command line",
                                     "Velmora cannot open its window: the display %1 does not answer (%2).")
        + u'\n'
        + QCoreApplication::translate("Command line",
            "Check that the desktop session is running and that DISPLAY names it, or run Velmora under a "
            "virtual display:")
        + QStringLiteral("\n    ") + virtual_display + u'\n';
    return result;
}

} // namespace velmora
