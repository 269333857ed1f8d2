// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/results_sender.h"

#include "record/lab_server.h"
#include "record/local_record.h"

#include <QTimer>

#include <algorithm>
#include <memory>

namespace velmora::record {

namespace {

// The wait after a try that sent everything, and the first wait too, since wait_ms_ starts here;
// any fully successful try resets the doubling back to this.
constexpr int Soon_ms = 3'000;
// The cap on the doubling: from 3 s, failed tries wait 6, 12, 24 and 48 s, then 60 s each until a
// try sends all.
constexpr int Longest_wait_ms = 60'000;

// Lives on the sender's thread: everything it opens belongs to that thread.
class Sending_worker final : public QObject {
public:
    Sending_worker(QString record_path, QString conninfo, Results_sender& sender)
        : record_path_(std::move(record_path))
        , conninfo_(std::move(conninfo))
        , sender_(sender)
    {
    }

    // Runs from the queued call, so the record, the server connection and the timer are all made
    // on the worker's thread; the timer, parented to the worker, belongs to that thread.
    void start()
    {
        record_ = std::make_unique<Local_record>(record_path_, Machine_identity::Of_this_machine());
        server_ = std::make_unique<Lab_server>(conninfo_);
        timer_ = new QTimer(this);
        timer_->setSingleShot(true);
        QObject::connect(timer_, &QTimer::timeout, this, &Sending_worker::send);
        send();
    }

    void send()
    {
        const Lab_server::Sent sent = server_->send_waiting(*record_);
        const int waiting = record_->waiting_to_send();
        // Example: wait_ms_ at 48000 and a failed try gives min(96000, 60000) = 60000.
        wait_ms_ = sent.all ? Soon_ms : std::min(wait_ms_ * 2, Longest_wait_ms);
        // Emitted on the worker's thread; receivers living on another thread get the signal queued
        // under Qt's default connection.
        emit sender_.waiting_changed(waiting, sent.all ? QString() : server_->problem());
        timer_->start(wait_ms_);
    }

    void stop()
    {
        // The timer goes first, so no timeout can call send once server_ and record_ are gone.
        delete timer_;
        timer_ = nullptr;
        server_.reset();
        record_.reset();
    }

private:
    QString record_path_;
    QString conninfo_;
    Results_sender& sender_;
    std::unique_ptr<Local_record> record_;
    std::unique_ptr<Lab_server> server_;
    QTimer* timer_ = nullptr;
    int wait_ms_ = Soon_ms;
};

} // namespace

Results_sender::Results_sender(const QString& record_path, const QString& conninfo, QObject* parent)
    : QObject(parent)
{
    // Made without a parent so it can be moved to thread_; the finished connection below destroys
    // it there.
    auto* worker = new Sending_worker(record_path, conninfo, *this);
    worker->moveToThread(&thread_);
    worker_ = worker;
    connect(&thread_, &QThread::finished, worker, &QObject::deleteLater);
    thread_.setObjectName(QStringLiteral("Velmora results sender"));
    thread_.start();
    // Queued, so start runs on thread_ once its event loop takes the call.
    QMetaObject::invokeMethod(
        worker, [worker] { worker->start(); }, Qt::QueuedConnection);
}

Results_sender::~Results_sender()
{
    auto* worker = static_cast<Sending_worker*>(worker_);
    // Blocks until stop has run on the worker's thread; a send under way finishes first, because
    // that loop handles one event at a time.
    QMetaObject::invokeMethod(
        worker, [worker] { worker->stop(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

} // namespace velmora::record
