#pragma once

#include "app/instance/InstanceHandoff.h"
#include "platform/files/FileDescriptor.h"

#include <QtCore/QObject>

class QSocketNotifier;
class Scheduler;

// Listens, in the running copy, for the hand-offs of copies started after it. Only peers of the
// same user are heard; every hand-off is acknowledged once it has been read whole.
class InstanceHandoffServer : public QObject
{
    Q_OBJECT
public:
    explicit InstanceHandoffServer(Scheduler &scheduler, QObject *parent = nullptr);
    // Stops listening and removes the socket file.
    ~InstanceHandoffServer() override;

    // The caller holds the instance lock, so a socket left at the path by a crashed run is stale
    // and is replaced.
    bool listen(const QString &socketPath);
    QString errorString() const;

    static constexpr double incompleteMessageTimeoutSeconds = 5.0;

Q_SIGNALS:
    void handoffReceived(const InstanceHandoff &handoff);

private:
    class Connection;

    void acceptConnections();
    void readFrom(Connection *connection);

    Scheduler &m_scheduler;
    FileDescriptor m_socket{-1};
    QString m_path;
    QString m_error;
    QSocketNotifier *m_notifier = nullptr;
};
