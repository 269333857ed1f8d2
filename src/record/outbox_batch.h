// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "record/record_rows.h"

#include <QString>
#include <QUuid>

#include <vector>

namespace velmora::record {

enum class Outbox_kind { Attempt_start = 1, Graded_supply = 2, Attempt_end = 3, Student_named = 4 };

// Results waiting for the lab server, read from the local record: each is a
// row of its own on the server.
struct Outbox_batch {
    using Start = Attempt_start_row;
    struct Supply {
        QUuid attempt;
        Supply_row row;
    };
    struct End {
        QUuid attempt;
        QString ending; // "completed" or "quit"
        QDateTime ended_at;
        int seconds_on_task = 0;
    };
    struct Name {
        QUuid attempt;
        QString student_name;
    };

    std::vector<qint64> entries; // the outbox rows these came from
    std::vector<Start> starts;
    std::vector<Supply> supplies;
    std::vector<End> ends;
    std::vector<Name> names;

    bool empty() const { return entries.empty(); }
};

} // namespace velmora::record
