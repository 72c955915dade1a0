#pragma once

#include <QtCore/QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the main thread. The handler only writes
// to a self-pipe; everything else happens when the event loop reads it. One watcher per process.
class UnixSignalWatcher : public QObject
{
    Q_OBJECT
public:
    explicit UnixSignalWatcher(QObject *parent = nullptr);
    ~UnixSignalWatcher() override;

    // False when the pipe or a handler could not be installed; the signals then keep their
    // default action.
    bool isWatching() const { return m_notifier != nullptr; }

    static QString signalName(int signalNumber);

Q_SIGNALS:
    // senderPid is the process that sent the signal, 0 when the kernel did not say; senderName
    // its process name read as the signal arrived, empty when it could not be read.
    void quitSignalReceived(int signalNumber, qint64 senderPid, const QString &senderName);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};
