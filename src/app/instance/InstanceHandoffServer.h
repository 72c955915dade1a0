#pragma once

#include "app/instance/InstanceHandoff.h"
#include "platform/files/FileDescriptor.h"

#include <QtCore/QObject>

class QSocketNotifier;
class Scheduler;
struct NetworkFunctions;

// Listens, in the running copy, for the hand-offs of copies started after it. Only peers of the
// same user are heard; every hand-off is acknowledged once it has been read whole. The socket is
// watched without a networking library; the first connection loads the network module, whose
// local server accepts and reads the connections from then on.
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
    void handOverToLocalServer();
    bool admit(QObject *connection, qintptr descriptor);
    void readFrom(QObject *connection, const QByteArray &received);

    Scheduler &m_scheduler;
    // Until the first connection: the listening socket and its notifier.
    FileDescriptor m_socket{-1};
    QSocketNotifier *m_notifier = nullptr;
    // From then on.
    const NetworkFunctions *m_network = nullptr;
    QObject *m_localServer = nullptr;
    QString m_path;
    QString m_error;
};
