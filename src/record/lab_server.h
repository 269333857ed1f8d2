// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "record/outbox_batch.h"

#include <QString>

namespace velmora::record {

class Local_record;

// The libpq connection options for a configured server: a "key=value ..."
// connection string as it stands, or a service name from the service file.
// A connect timeout is added when none is given, so that a server that is
// away only delays the sending, never the program.
QString Connection_options(const QString& conninfo);

// A lab's PostgreSQL server, through Qt SQL's PostgreSQL driver. Results go
// in as inserts only, each batch in one transaction with one multi-row insert
// per table; a row already there (a resend) is left as it is. Like the local
// record, a server connection belongs to the thread that made it.
class Lab_server {
public:
    explicit Lab_server(const QString& conninfo);
    ~Lab_server();
    Lab_server(const Lab_server&) = delete;
    Lab_server& operator=(const Lab_server&) = delete;

    // Connects when not connected. False, with the reason in problem(), when
    // the server cannot be reached.
    bool connect();
    const QString& problem() const { return problem_; }

    // True once the server has committed every row of the batch.
    bool deliver(const Outbox_batch& batch);

    struct Sent {
        int results = 0; // results the server confirmed and the outbox let go
        bool all = false; // the outbox is empty
    };
    // Sends what waits in the record's outbox, `batch_size` results at a time,
    // until it is empty or the server fails. A batch leaves the outbox only
    // after the server confirmed it.
    Sent send_waiting(Local_record& record, int batch_size = 1000);

private:
    void fail(const QString& why);

    QString connection_;
    QString problem_;
};

} // namespace velmora::record
