// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/results.h"
#include "record/outbox_batch.h"
#include "record/wal_sync.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QUuid>
#include <QVariantList>

#include <memory>

namespace velmora::record {

// Who and where: written into every attempt.
struct Machine_identity {
    QString login_user;
    QString host;
    QString program_version;
    static Machine_identity Of_this_machine();
};

// The results record on this machine: an SQLite file, written as results
// happen, one short transaction each, on the calling thread. WAL with
// synchronous=NORMAL: when the call returns the graded supply is in the log,
// which a killed or crashed program keeps; a flush of the log on a thread of
// its own (Wal_sync) makes it safe from a power cut a few milliseconds later,
// without the screens waiting for the disk. A database written by a newer
// Velmora is opened read only and never changed. With the outbox on, every result also waits in the
// outbox until a lab server has confirmed it.
//
// A record belongs to the thread that opened it (Qt SQL's rule); another
// thread opens its own on the same file.
class Local_record final : public Results_sink {
public:
    enum class Outbox { Off, On };

    Local_record(const QString& path, Machine_identity machine, Outbox outbox = Outbox::Off);
    ~Local_record() override;
    Local_record(const Local_record&) = delete;
    Local_record& operator=(const Local_record&) = delete;

    // The record in the user's data folder.
    static QString Default_path();

    bool is_open() const { return open_; }
    bool is_writable() const { return writable_; }
    // Why the record is not open or not written, for the student or admin.
    const QString& problem() const { return problem_; }
    const QString& path() const { return path_; }
    QSqlDatabase database() const;
    // Returns once every result recorded so far is on disk.
    void wait_until_on_disk();

    std::string new_attempt_id() override;
    void attempt_began(const Attempt_start& start) override;
    void supply_graded(const Graded_supply& supply) override;
    void attempt_ended(const Attempt_end& end) override;
    void student_named(const Student_named& named) override;

    // ---- the outbox -------------------------------------------------------------------
    int waiting_to_send() const;
    // The oldest `most` results waiting, in the order they happened.
    Outbox_batch waiting(int most) const;
    // Only after the server confirmed the batch.
    bool remove_sent(const Outbox_batch& batch);

    // Deletes the attempts of the student of that name, their graded supplies
    // and whatever of them waits to be sent. The number of attempts deleted,
    // or -1 when the record cannot be written.
    int forget_student(const QString& name);

private:
    bool connect(const QString& options);
    bool open_read_only();
    bool open_writable();
    qint64 local_id_of(const std::string& attempt_id);
    void complete_attempt(Outbox_kind kind, const std::string& attempt_id, const QString& update,
        const QVariantList& values, const char* what);
    // Runs `write` in a transaction with an outbox entry; logs and keeps
    // going on failure, since the student must never be stopped.
    template <class Write> void write_result(Outbox_kind kind, int problem, Write write);

    QString path_;
    QString connection_;
    Machine_identity machine_;
    Outbox outbox_;
    bool open_ = false;
    bool writable_ = false;
    QString problem_;
    QHash<QString, qint64> local_ids_;
    std::unique_ptr<Wal_sync> wal_sync_;
};

} // namespace velmora::record
