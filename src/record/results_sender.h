// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <QThread>

namespace velmora::record {

// Sends what waits in the local record's outbox to the lab server, on a
// thread of its own with its own connections, so that a slow or absent
// server never holds up the screens. It looks every few seconds, and less
// often while the server stays away.
class Results_sender final : public QObject {
    Q_OBJECT
public:
    Results_sender(const QString& record_path, const QString& conninfo, QObject* parent = nullptr);
    // Finishes the batch under way, then stops.
    ~Results_sender() override;

signals:
    // After every try: how many results still wait, and why the server could
    // not take them (empty when it could).
    void waiting_changed(int waiting, const QString& server_problem);

private:
    QThread thread_;
    QObject* worker_ = nullptr;
};

} // namespace velmora::record
