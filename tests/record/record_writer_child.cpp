// SPDX-License-Identifier: GPL-3.0-or-later
// Records one attempt's start and one graded supply into the record named on
// the command line, says so on standard output, and waits to be killed.
#include "record/local_record.h"

#include <QCoreApplication>

#include <cstdio>
#include <thread>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    using namespace velmora;
    record::Local_record record(QString::fromLocal8Bit(argv[1]), { QStringLiteral("student"), QStringLiteral("lab-07"),
                                                                     QStringLiteral("test") });
    if (!record.is_writable())
        return 1;
    const std::string id = record.new_attempt_id();
    record.attempt_began({ id, "Bridge_Trouble_with_Voltmeter", "bridge", true, false });
    record.supply_graded({ id, 1, "bridge", 5, 5, { 3, 5 }, 1, true, 7, { { 18, 1 }, { 20, 2 } }, 1 });
    std::printf("graded %s\n", id.c_str());
    std::fflush(stdout);
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}
