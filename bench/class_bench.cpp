// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's class view on a large class: 1,000 students x 12 exercises x
// 5 attempts (60,000 attempts, 600,000 graded supplies). Measures the view
// opening, from its construction until its first table is drawn, from the
// local SQLite record and, when VELMORA_TEST_SERVER names a server prepared
// as tests/record/with_postgres.sh does, from a lab server read by the
// teacher's role; then each further tab shown; and the SQLite file's size.
// Target: opening under 300 ms.
// Usage: velmora_bench_class [STUDENTS [RUNS]]
//        velmora_bench_class --screenshots DIR   (a class of 25, at three sizes)
#include "record/class_record.h"
#include "support/class_data.h"
#include "ui/class_view.h"
#include "ui/scaled_style.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace velmora;

namespace {

// Waits until `widget`, or a widget inside it, has been painted on screen.
class Paint_watch final : public QObject {
public:
    // Installs the filter on the whole application rather than on `widget`, so paints of widgets
    // inside it, such as a table's viewport, are seen as well.
    explicit Paint_watch(QWidget* widget)
        : widget_(widget)
    {
        qApp->installEventFilter(this);
    }
    // Removing the filter on destruction keeps a watch that has gone out of scope from being
    // called for later paints.
    ~Paint_watch() override { qApp->removeEventFilter(this); }
    bool painted = false;
    // Only paints of `widget_` or its descendants that are visible set `painted`; returning false
    // lets every event carry on to its widget, so watching never suppresses a paint.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if ((w == widget_ || widget_->isAncestorOf(w)) && w->isVisible())
                painted = true;
        }
        return false;
    }
    // Spins the event loop, at most 5 ms per pass, until the watched paint arrives; if it never
    // comes, this never returns.
    void wait()
    {
        while (!painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

private:
    QWidget* widget_;
};

// Takes a copy, sorts it and returns the upper middle element, so for 4 values it is the third
// smallest; an empty vector must not reach it.
double Median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

struct Timings {
    double open = 0;
    std::vector<double> tabs;
};

// Each run builds a new page from `open()`, so the opening time covers opening the record,
// building the page, showing it and the first paint of the Students table; each later tab is then
// timed on that same page.
Timings Time_view(const std::function<std::unique_ptr<record::Class_record>()>& open, int runs)
{
    std::vector<double> opens;
    // One slot per tab number, so a tab's times sit at its own index; slots for tabs before Scores
    // stay empty.
    std::vector<std::vector<double>> tabs(ui::Class_view_page::Tab_count);
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        ui::Class_view_page page(open());
        page.resize(1920, 1080);
        // The watch exists before `show()` so the first paint cannot slip past it.
        Paint_watch drawn(page.table(ui::Class_view_page::Students).viewport());
        page.show();
        drawn.wait();
        opens.push_back(timer.nsecsElapsed() / 1e6);
        // The Scores tab draws into its chart view, not a table, so that is the widget watched for
        // it.
        for (int t = ui::Class_view_page::Scores; t <= ui::Class_view_page::Probe_path; ++t) {
            QWidget* shown = t == ui::Class_view_page::Scores ? &page.chart_view()
                                                              : page.table(ui::Class_view_page::Tab(t)).viewport();
            Paint_watch tab_drawn(shown);
            // The timer restarts only after the watch is in place, leaving its setup out of the
            // tab's figure.
            timer.start();
            page.show_tab(ui::Class_view_page::Tab(t));
            tab_drawn.wait();
            tabs[static_cast<std::size_t>(t)].push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    Timings result;
    result.open = Median(opens);
    for (const auto& t : tabs)
        result.tabs.push_back(t.empty() ? 0 : Median(t));
    return result;
}

void Report(const char* where, const Timings& t)
{
    static const char* const names[] = { "students", "score distribution", "hardest faults", "diagnosis",
        "confusion", "probe path" };
    std::printf("%s: class view opened and drawn in %.0f ms (median)\n", where, t.open);
    // Starts at 1 because index 0, the students tab, is already covered by the opening time; the
    // names are indexed by tab number.
    for (int tab = 1; tab < 6; ++tab)
        std::printf("    then the %s tab shown in %.0f ms\n", names[tab], t.tabs[static_cast<std::size_t>(tab)]);
}

// Writes nine PNGs: three window sizes times the tabs 0, 1 and 3, each from a freshly opened page
// over a class of 25 students, 6 exercises and 3 attempts.
int Screenshots(const QString& folder)
{
    // VELMORA_SCREENSHOT_LANGUAGE=de: the German texts and numbers.
    QTranslator german;
    // German is used only when the variable says so and the translation loads; the default locale
    // changes the numbers' format too.
    if (qEnvironmentVariable("VELMORA_SCREENSHOT_LANGUAGE") == QStringLiteral("de")
        && german.load(QStringLiteral(":/i18n/velmora_de.qm"))) {
        QCoreApplication::installTranslator(&german);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    // The program's own style, which scales Qt's parts of the controls.
    QApplication::setStyle(new ui::Scaled_style(QApplication::style()->name()));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("results.sqlite"));
    if (!test::Fill_local_record(path, { 25, 6, 3 }))
        return 1;
    QDir().mkpath(folder);
    for (const QSize size : { QSize(640, 480), QSize(1920, 1080), QSize(3840, 2160) }) {
        for (int tab : { 0, 1, 3 }) {
            ui::Class_view_page page(record::Open_local_class_record(path));
            page.resize(size);
            page.show();
            page.show_tab(ui::Class_view_page::Tab(tab));
            // One pass of the event loop lets the page lay out and paint before `grab()`.
            QCoreApplication::processEvents();
            // The tab index picks the file's word from the list, so tab 3 gives "diagnosis".
            const QString name = QStringLiteral("%1/class_view_%2_%3x%4.png")
                                     .arg(folder, QStringLiteral("students,scores,faults,diagnosis").split(u',')[tab])
                                     .arg(size.width())
                                     .arg(size.height());
            page.grab().save(name);
            std::printf("%s\n", qPrintable(name));
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Unbuffered stdout makes each line appear as soon as it is printed.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--screenshots"))
        return Screenshots(QString::fromLocal8Bit(argv[2]));
    // `atoi` gives 0 for a non-numeric argument.
    const int students = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const test::Class_size size { students, 12, 5 };
    // Ten graded supplies per attempt: 1,000 × 12 × 5 gives 60,000 attempts and 600,000 supplies.
    std::printf("A class of %d students x %d exercises x %d attempts: %d attempts, %d graded supplies\n",
        size.students, size.exercises, size.attempts, size.students * size.exercises * size.attempts,
        size.students * size.exercises * size.attempts * 10);

    QTemporaryDir dir;
    // VELMORA_CLASS_RECORD: a record filled by an earlier run, kept there.
    const QString kept = qEnvironmentVariable("VELMORA_CLASS_RECORD");
    const QString path = kept.isEmpty() ? dir.filePath(QStringLiteral("results.sqlite")) : kept;
    QElapsedTimer timer;
    timer.start();
    // An existing file is reused without refilling, whatever STUDENTS says; the fill time printed
    // then covers only the checkpoint.
    if (!QFileInfo::exists(path) && !test::Fill_local_record(path, size)) {
        std::fprintf(stderr, "could not fill %s\n", qPrintable(path));
        return 1;
    }
    {
        // The log folded into the file, as after the program's last close.
        record::Local_record record(path, {});
        // TRUNCATE copies the write-ahead log into the main file and empties it, so the file size
        // printed includes all the data.
        QSqlQuery(record.database()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    std::printf("SQLite record filled in %.1f s; file size %.1f MB\n", timer.elapsed() / 1000.0,
        QFileInfo(path).size() / 1e6);
    Report("SQLite", Time_view([&] { return record::Open_local_class_record(path); }, runs));

    const QString server = qEnvironmentVariable("VELMORA_TEST_SERVER");
    if (server.isEmpty()) {
        std::printf("No lab server (run under tests/record/with_postgres.sh for its figures).\n");
        return 0;
    }
    timer.start();
    // Filled as the postgres role, but read at the end as the teacher's role.
    if (!test::Fill_server(server + QStringLiteral(" user=postgres"), size))
        return 1;
    {
        // A named connection of its own; VACUUM ANALYZE refreshes the server's statistics before
        // the reads are timed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("analyse"));
        db.setConnectOptions(server + QStringLiteral(" user=postgres"));
        if (db.open())
            QSqlQuery(db).exec(QStringLiteral("VACUUM ANALYZE"));
    }
    // Called after the block so the `db` handle has been destroyed before its connection is
    // removed.
    QSqlDatabase::removeDatabase(QStringLiteral("analyse"));
    std::printf("Lab server filled in %.1f s\n", timer.elapsed() / 1000.0);
    Report("PostgreSQL (teacher's role)",
        Time_view([&] { return record::Open_server_class_record(server + QStringLiteral(" user=teacher")); }, runs));
    return 0;
}
