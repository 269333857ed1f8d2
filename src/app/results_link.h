// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/results.h"
#include "record/local_record.h"
#include "record/results_sender.h"

#include <QString>

#include <memory>

namespace velmora {

// The program's results record, and its sender when a lab server is
// configured. Opened once the application's name is set, since the record
// lives in the application's data folder.
class Results_link {
public:
    explicit Results_link(const QString& server_from_command_line);
    ~Results_link();

    // Where the session reports results; null when no record could be opened.
    Results_sink* sink();
    // The record, open or not, for reading the results back.
    record::Local_record* record() { return record_.get(); }
    // The sender to the lab server; null when none is configured.
    record::Results_sender* sender() { return sender_.get(); }
    // Why results are not recorded, for the student; empty when they are.
    const QString& problem() const;

private:
    std::unique_ptr<record::Local_record> record_;
    std::unique_ptr<record::Results_sender> sender_;
};

// --forget-student: deletes the student's results from this user's record.
// Prints what it did; returns the program's exit status.
int Forget_student(const QString& name);

} // namespace velmora
