/*
 * Carries a quit from request to exit in two steps. requestQuit() logs the sender, flushes the
 * participants and either refuses, returning to Idle, or approves and queues terminate() for the
 * next turn of the event loop. terminate() flushes once more, tells the participants, marks the
 * exit as clean and calls the exit handler. m_state ties the steps together: Idle accepts a new
 * request, ReplyPending lets terminate() run, and Terminating is final.
 */
#include "app/QuitController.h"

#include "app/instance/ExternalQuitNotice.h"
#include "model/values/Logging.h"
#include "model/values/StartupTrace.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/process/FlushParticipant.h"
#include "platform/process/TerminationGuard.h"
#include "platform/process/UnixSignalWatcher.h"
#include "platform/time/Clock.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <algorithm>

QuitController::QuitController(UserDefaults &defaults, TerminationGuard &guard, const Clock &clock,
                               QObject *parent)
    : QObject(parent), m_defaults(defaults), m_guard(guard), m_clock(clock),
      m_exitHandler([](int status) { QCoreApplication::exit(status); })
{}

void QuitController::addParticipant(FlushParticipant *participant)
{
    // Null and repeated registrations are ignored; a participant listed twice would be flushed
    // twice in each round.
    if (participant && std::ranges::find(m_participants, participant) == m_participants.end())
        m_participants.push_back(participant);
}

void QuitController::removeParticipant(FlushParticipant *participant)
{
    std::erase(m_participants, participant);
}

void QuitController::setExitHandler(std::function<void(int)> exitHandler)
{
    m_exitHandler = std::move(exitHandler);
}

void QuitController::setEmergencyCopyWriter(EmergencyCopyWriter writer)
{
    m_emergencyCopyWriter = std::move(writer);
}

bool QuitController::requestQuit(const QuitSender &sender)
{
    // Runs before the state check, so a repeated request is still logged and may replace the
    // recorded sender.
    recordSender(sender);
    if (m_state != State::Idle)
        return true; // the earlier approval will end the process
    // Set before the flush, so a request that arrives during it returns above instead of starting
    // a second flush.
    m_state = State::ReplyPending;
    StartupTrace::mark("quit requested");

    bool saveFailed = false;
    const bool flushed = flushParticipants(saveFailed);
    const int pendingEdits = m_guard.pendingEditCount();
    // A successful flush is not enough: with flushed true and two edits still pending, the notes
    // count as unsaved.
    const bool unsaved = !flushed || pendingEdits > 0;
    // The order of the tests matters: the copy is written only when something is unsaved and the
    // user did not ask to quit. If the copy fails, the next branch refuses the quit, even for a
    // signal.
    if (unsaved && !sender.isUserRequest() && keepInEmergencyCopy()) {
        qCWarning(lcLifecycle).nospace()
            << "unsaved notes kept in an emergency copy; ending: saveFailed=" << saveFailed
            << " pendingEdits=" << pendingEdits;
    } else if (unsaved) {
        // Back to Idle, so that a later request starts afresh with a new flush.
        m_state = State::Idle;
        qCWarning(lcLifecycle).nospace()
            << "quit refused: flushed=" << flushed << " saveFailed=" << saveFailed
            << " pendingEdits=" << pendingEdits;
        // The UI shows it later; nothing here waits for the user.
        Q_EMIT alertRequested(refusalAlert(saveFailed));
        return false;
    }

    // Stored and synced before the process starts to end, so the approval is on record even if the
    // final steps do not complete.
    m_defaults.setValue(terminationWasApprovedKey, true);
    syncDefaults();
    // Loops over a copy, because a participant that adds or removes itself during the call would
    // invalidate the iterators of m_participants.
    for (FlushParticipant *participant : std::vector(m_participants))
        participant->quitApproved();
    StartupTrace::mark("quit approved");
    // The zero timer lets requestQuit() return its answer before the exit handler runs. With this
    // object as context, the call is dropped if the controller is destroyed first.
    QTimer::singleShot(0, this, &QuitController::terminate);
    return true;
}

void QuitController::recordSender(const QuitSender &sender)
{
    switch (sender.kind) {
    case QuitSender::Kind::Application:
        qCInfo(lcLifecycle) << "Quit requested from within Mirvo";
        m_defaults.remove(externalQuitLastBundleIdKey);
        break;
    case QuitSender::Kind::Signal: {
        qCInfo(lcLifecycle).noquote()
            << QStringLiteral("Quit signal %1 from pid %2 %3")
                   .arg(UnixSignalWatcher::signalName(sender.signalNumber))
                   .arg(sender.senderPid)
                   .arg(sender.senderName.isEmpty() ? QStringLiteral("unknown")
                                                    : sender.senderName);
        // pid 0 is the kernel (a closed terminal), 1 the system manager: nobody to name.
        const bool known = sender.senderPid > 1 && !sender.senderName.isEmpty() &&
                           sender.senderPid != QCoreApplication::applicationPid();
        // An unnamed sender is still recorded as an external quit, only without an identity. Pid 1
        // gives nullopt whatever its name, and so does our own pid.
        const auto senderID = known ? std::optional(sender.senderName) : std::nullopt;
        ExternalQuitNotice::recordQuit(senderID, senderID, m_clock.now(), m_defaults);
        break;
    }
    case QuitSender::Kind::SessionManager:
        qCInfo(lcLifecycle) << "Quit requested by the session manager";
        ExternalQuitNotice::recordQuit(std::nullopt, std::nullopt, m_clock.now(), m_defaults);
        break;
    }
}

bool QuitController::flushParticipants(bool &saveFailed)
{
    bool flushed = true;
    // Every participant flushes even after a failure, so as much as possible reaches the disk.
    for (FlushParticipant *participant : std::vector(m_participants)) {
        const auto result = participant->flushForQuit();
        if (!result) {
            flushed = false;
            // Once true it stays true, so a later failure of another kind cannot hide a failed
            // save from the alert.
            saveFailed = saveFailed || result.error() == FlushFailure::SaveFailed;
        }
    }
    return flushed;
}

bool QuitController::keepInEmergencyCopy()
{
    // A missing writer and a failed one both answer false, which makes requestQuit() refuse.
    if (!m_emergencyCopyWriter)
        return false;
    const auto written = m_emergencyCopyWriter();
    if (!written) {
        // Nowhere to keep them: staying open is the only way not to lose them.
        qCCritical(lcLifecycle) << "emergency copy failed:" << privateHash(written.error());
        return false;
    }
    qCWarning(lcLifecycle) << "emergency copy written:" << privateHash(*written);
    return true;
}

AlertRequest QuitController::refusalAlert(bool saveFailed) const
{
    AlertRequest alert;
    alert.style = AlertRequest::Style::Critical;
    alert.key = QStringLiteral("quit-refused:");
    // The other branch covers flush failures of a different kind and edits left pending after a
    // successful flush.
    if (saveFailed) {
        alert.message = tr("Mirvo couldn't save your notes");
        alert.informativeText =
            tr("Your notes may not be saved. Please check that your disk has free space and that "
               "Mirvo has permission to write to %1.")
                .arg(m_dataFolderForDisplay);
    } else {
        alert.message = tr("Mirvo couldn’t save an open note");
        alert.informativeText = tr("Mirvo will stay open so your changes are not lost. Try "
                                   "closing any attachment editors, then quit again.");
    }
    alert.buttons = {tr("OK")};
    return alert;
}

void QuitController::syncDefaults()
{
    if (!m_defaults.sync())
        qCWarning(lcLifecycle) << "user defaults could not be written";
}

void QuitController::terminate()
{
    // Only an approved quit gets past here, and the state change below keeps the shutdown from
    // running twice.
    if (m_state != State::ReplyPending)
        return;
    m_state = State::Terminating;
    // An edit queued since the approval (a debounce that fired in between) is written too; the
    // outcome changes nothing now.
    bool saveFailed = false;
    if (!flushParticipants(saveFailed))
        qCWarning(lcLifecycle) << "final flush incomplete; saveFailed=" << saveFailed;
    for (FlushParticipant *participant : std::vector(m_participants))
        participant->willTerminate();
    // Written only after the last flush and every willTerminate(), so a crash during those steps
    // does not leave this run marked as clean.
    m_defaults.setValue(lastExitWasCleanKey, true);
    m_defaults.setValue(terminationWasApprovedKey, true);
    syncDefaults();
    StartupTrace::mark("last flush done");
    qCInfo(lcLifecycle) << "Mirvo exiting cleanly";
    m_exitHandler(0);
}
