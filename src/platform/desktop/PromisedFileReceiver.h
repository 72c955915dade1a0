#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <chrono>
#include <functional>
#include <memory>

class QSocketNotifier;
class Scheduler;
struct xcb_connection_t;

// How the dragging program answered when asked to write its promised file.
enum class PromisedFileOutcome {
    // "S": the file stands where it was asked to go.
    Saved,
    // "E", no answer in time, a broken connection, or an answer without a usable file.
    Failed,
    // "F": the program cannot write it; the drag's other formats carry the content.
    Declined,
};

struct PromisedFileResult
{
    PromisedFileOutcome outcome = PromisedFileOutcome::Failed;
    // Where the file was asked to go; it exists only when the outcome is Saved.
    QString path;
};

// Receives the file that another X11 program promises in a drag (the direct-save protocol):
// at XdndEnter it notes the source window and whether the source offers "XdndDirectSave0"; at
// the drop it writes the file:// URI of a path in a folder of ours into the source's
// "XdndDirectSave0" property and converts the XdndSelection to that target; the source writes
// the file and answers "S", "F" or "E". One file per drag. Requests go out on a connection of
// our own, so the conversion reaches the server before Qt finishes the drop; at most
// `maximumConcurrentReceives` run at once, later ones wait their turn. Main thread.
class PromisedFileReceiver final : public QObject, public QAbstractNativeEventFilter
{
public:
    static constexpr int maximumConcurrentReceives = 2;
    static constexpr std::chrono::seconds answerTimeLimit{30};

    // Connects to `displayName` (the environment's display when empty); unavailable when that
    // fails. Drag notes arrive through `nativeEventFilter` on the application's X connection.
    PromisedFileReceiver(const QByteArray &displayName, Scheduler &scheduler,
                         QObject *parent = nullptr);
    ~PromisedFileReceiver() override;

    // The program's receiver, filtering Qt's X events from the first call on (make it at
    // start-up so the first drag is seen); null off X11.
    static PromisedFileReceiver *application();

    // False off X11 and once the connection to the server broke.
    bool isAvailable() const;
    // Whether the drag now over the program promises a file that was not asked for yet.
    bool dragCarriesPromise() const;
    // Asks the current drag's source to write its file into `folder` (which must exist) and
    // takes the promise. False, and `done` is dropped, when there is no promise; otherwise
    // `done` runs exactly once, never inside this call.
    bool receive(const QString &folder, std::function<void(const PromisedFileResult &)> done);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    // The proposed name when the source's is unusable (empty, a path, "." or "..").
    static QString fallbackFileName();
    static QString sanitizedFileName(const QByteArray &proposed);

private:
    struct Atoms;
    struct Receive;
    struct Drag
    {
        quint32 sourceWindow = 0;
        quint32 dropTime = 0;
        bool promisesFile = false;
    };

    void noteDragEnter(const quint32 *data);
    bool offersDirectSave(const quint32 *data);
    QByteArray readProperty(quint32 window, quint32 property, quint32 type);
    void checkQueuedEvents();
    void startWaitingReceives();
    void start(const std::shared_ptr<Receive> &receive);
    void readEvents();
    void answerArrived(quint32 requestor, quint32 property);
    void finish(const std::shared_ptr<Receive> &receive, PromisedFileOutcome outcome);
    void failAll();

    Scheduler &m_scheduler;
    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    std::unique_ptr<Atoms> m_atoms;
    QSocketNotifier *m_notifier = nullptr;
    ScheduledWork m_queuedEventsCheck;
    Drag m_drag;
    QList<std::shared_ptr<Receive>> m_waiting;
    QList<std::shared_ptr<Receive>> m_running;
};
