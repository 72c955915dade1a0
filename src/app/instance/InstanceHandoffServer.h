#pragma once

#include "app/instance/InstanceHandoff.h"

#include <QtCore/QObject>

class QLocalServer;
class Scheduler;
class QLocalSocket;

// Listens, in the running copy, for the hand-offs of copies started after it. Only peers of the
// same user are heard; every hand-off is acknowledged once it has been read whole.
class InstanceHandoffServer : public QObject
{
    Q_OBJECT
public:
    explicit InstanceHandoffServer(Scheduler &scheduler, QObject *parent = nullptr);

    // The caller holds the instance lock, so a socket left at the path by a crashed run is stale
    // and is replaced.
    bool listen(const QString &socketPath);
    QString errorString() const;

    static constexpr double incompleteMessageTimeoutSeconds = 5.0;

Q_SIGNALS:
    void handoffReceived(const InstanceHandoff &handoff);

private:
    void acceptConnections();
    void readFrom(QLocalSocket *socket);

    Scheduler &m_scheduler;
    QLocalServer *m_server;
};
