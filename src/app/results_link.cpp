// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_link.h"

#include "build_info.h"
#include "record/results_setup.h"

#include <QtDebug>

#include <cstdio>

namespace velmora {

namespace {
record::Machine_identity This_machine()
{
    // The identity of this machine, stamped with this build's version.
    record::Machine_identity machine = record::Machine_identity::Of_this_machine();
    machine.program_version = QString::fromLatin1(Program_version);
    return machine;
}
} // namespace

Results_link::Results_link(const QString& server_from_command_line)
{
    // An empty server, whatever the command line said, means no lab server: the outbox stays off
    // and no sender is made.
    const QString server = record::Configured_results_server(server_from_command_line);
    record_ = std::make_unique<record::Local_record>(record::Local_record::Default_path(), This_machine(),
        server.isEmpty() ? record::Local_record::Outbox::Off : record::Local_record::Outbox::On);
    // A record with a problem is still kept, so record() can be read back; only sink() and the
    // sender depend on it being writable.
    if (!record_->problem().isEmpty())
        qWarning("%s", qPrintable(record_->problem()));
    if (!server.isEmpty() && record_->is_writable())
        sender_ = std::make_unique<record::Results_sender>(record_->path(), server);
}

Results_link::~Results_link() = default;

Results_sink* Results_link::sink()
{
    return record_->is_writable() ? record_.get() : nullptr;
}

const QString& Results_link::problem() const
{
    return record_->problem();
}

int Forget_student(const QString& name)
{
    record::Local_record record(record::Local_record::Default_path(), This_machine());
    const int forgotten = record.forget_student(name);
    // A negative count means the record could not be changed; the exit status is then 1.
    if (forgotten < 0) {
        std::fprintf(stderr, "velmora: the results record %s cannot be changed: %s\n", qPrintable(record.path()),
            qPrintable(record.problem()));
        return 1;
    }
    // A count of 1 gives "Deleted 1 attempt of ...", any other count the plural.
    std::printf("Deleted %d %s of \"%s\" from %s.\n", forgotten, forgotten == 1 ? "attempt" : "attempts",
        qPrintable(name), qPrintable(record.path()));
    return 0;
}

} // namespace velmora
