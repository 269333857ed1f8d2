// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "build_info.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace velmora {

namespace {

// Exit status of a command line the program does not understand, as other
// command line tools use it.
constexpr int Usage_error = 2;

const QString Windowed_prefix = QStringLiteral("--windowed=");

Command_line Usage_failure(const QString& program, const QString& message)
{
    Command_line result;
    result.run = false;
    result.exit_status = Usage_error;
    result.error = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, message);
    return result;
}

} // namespace

Command_line Parse_command_line(const QStringList& arguments)
{
    const QString program = QStringLiteral("velmora");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Velmora: a training simulator for troubleshooting linear DC power supplies."));
    // Qt's own help option would offer --help-all with Qt's options, which
    // this program does not take.
    const QCommandLineOption help(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Print this help and exit."));
    const QCommandLineOption version({ QStringLiteral("v"), QStringLiteral("version") },
        QStringLiteral("Print the version and the licence, and exit."));
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption windowed(QStringLiteral("windowed"),
        QStringLiteral("Start in a normal resizable window instead of full screen. --windowed=WIDTHxHEIGHT "
                       "sets the window's size in pixels (e.g. --windowed=1280x800); without it the window "
                       "takes the size and place it had when last closed."));
    parser.addOption(windowed);
    // QCommandLineParser has no options with an optional value; the size
    // travels in a hidden option of its own.
    QCommandLineOption window_size(QStringLiteral("window-size"), QString(), QStringLiteral("size"));
    window_size.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(window_size);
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

    QStringList rewritten;
    for (const QString& a : arguments) {
        if (a.startsWith(Windowed_prefix)) {
            rewritten << QStringLiteral("--windowed") << QStringLiteral("--window-size")
                      << a.mid(Windowed_prefix.size());
        } else if (a == QStringLiteral("--window-size") || a.startsWith(QStringLiteral("--window-size="))) {
            return Usage_failure(program, QStringLiteral("Unknown option '%1'.").arg(a.mid(2).section(u'=', 0, 0)));
        } else {
            rewritten << a;
        }
    }
    if (!parser.parse(rewritten))
        return Usage_failure(program, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return Usage_failure(
            program, QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    Command_line result;
    if (parser.isSet(help)) {
        result.run = false;
        result.output = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.run = false;
        result.output = QStringLiteral("Velmora %1\n%2\nLicence: %3 <%4>.\n"
                                       "This is free software: you are free to change and redistribute it.\n"
                                       "There is NO WARRANTY, to the extent permitted by law.\n")
                            .arg(QString::fromLatin1(Program_version), QString::fromLatin1(Copyright_notice),
                                QString::fromLatin1(Licence_name), QString::fromLatin1(Licence_address));
        return result;
    }
    result.windowed = parser.isSet(windowed);
    if (parser.isSet(results_server))
        result.results_server = parser.value(results_server);
    if (parser.isSet(forget_student)) {
        result.forget_student = parser.value(forget_student);
        if (result.forget_student.trimmed().isEmpty())
            return Usage_failure(program, QStringLiteral("--forget-student needs the student's name."));
    }
    if (parser.isSet(window_size)) {
        const QString size = parser.values(window_size).constLast();
        const auto m = QRegularExpression(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$")).match(size);
        const QSize asked = m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
        if (!m.hasMatch() || asked.width() < ui::Smallest_window.width()
            || asked.height() < ui::Smallest_window.height())
            return Usage_failure(program,
                QStringLiteral("--windowed=%1: the size must be WIDTHxHEIGHT in pixels, at "
                               "least %2x%3, such as 1280x800.")
                    .arg(size)
                    .arg(ui::Smallest_window.width())
                    .arg(ui::Smallest_window.height()));
        result.window_size = asked;
    }
    return result;
}

} // namespace velmora
