/*
 * Keeps the overview's lifetime and the key that toggles it while the program is in front.
 * m_fullPictureController is the one sign that an overview is up: hiding, the spring setting and
 * the keyboard test all depend on it. A press caught by the key monitor goes to
 * toggleFullPictureFromShortcut, which offers it to the tour before toggling.
 */
#include "windows/fullpicture/FullPictureHost.h"

#include "platform/time/Scheduler.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/services/FullPictureKeyMonitor.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/services/FullPictureShortcut.h"
#include "windows/services/GlobalShortcutRegistry.h"
#include "windows/services/OnboardingTour.h"

#include <utility>

// The services are kept as references, so they must outlive the host.
FullPictureHost::FullPictureHost(const NoteWindowRoomContext &context, FullPictureHostPeers &peers,
                                 NotePreviews &previews, CardNoteActions &cardActions,
                                 NoteInserts &inserts)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_defaults(context.defaults), m_shell(context.shell), m_peers(peers),
      m_notePreviews(previews), m_cardNoteActions(cardActions), m_inserts(inserts)
{}

// Defined here because the header only forward declares FullPictureOverview, and unique_ptr needs
// the full type to delete it.
FullPictureHost::~FullPictureHost() = default;

bool FullPictureHost::isFullPictureShown() const
{
    return m_fullPictureController != nullptr;
}

void FullPictureHost::discardOverviews()
{
    // reset() empties the pointer before deleting the overview, so a callback made during the
    // deletion already finds none shown.
    m_fullPictureController.reset();
    m_retiredFullPictureControllers.clear();
}

bool FullPictureHost::hideFullPicture(double seconds, std::function<void()> completion)
{
    // The completion is not run here: on false the caller has to carry on by itself.
    if (!m_fullPictureController)
        return false;
    // The overview runs the completion after its hide, or drops it when it stays up.
    m_fullPictureController->hide(seconds, std::move(completion));
    return true;
}

void FullPictureHost::tellFullPictureSpringEnabled(bool enabled)
{
    if (m_fullPictureController)
        m_fullPictureController->setSpringEnabled(enabled);
}

bool FullPictureHost::isKeyboardReturningFromFullPicture()
{
    if (m_fullPictureController && m_fullPictureController->isReturningKeyboardFocus())
        return true;
    // The deadline is taken out whether or not it has passed, so it answers true once at most.
    // With a deadline of 10.5 s, a call at 10.2 s gives true and the next at 10.3 s gives false.
    // The early return above leaves it in place.
    const std::optional<Clock::Instant> deadline =
        std::exchange(fullPictureKeyboardReturnDeadline, std::nullopt);
    return !m_fullPictureController && deadline && m_scheduler.clock().monotonicNow() < *deadline;
}

void FullPictureHost::toggleFullPictureFromShortcut()
{
    if (m_windows.onboardingTour().handleFanShortcut())
        return;
    toggleFullPicture();
}

void FullPictureHost::installAppLocalFullPictureMonitor(const CapturedShortcut &fullPictureShortcut)
{
    // The old monitor goes first, so a repeated call never leaves two of them answering one key.
    // Deleting it also clears the QPointer, which keeps hasAppLocalFullPictureMonitor right when
    // no new one is made.
    delete m_appLocalFullPictureMonitor.data();
    if (!isAppLocalFullPictureShortcut(fullPictureShortcut))
        return;
    const QPointer<FullPictureHost> self(this);
    m_appLocalFullPictureMonitor = new FullPictureKeyMonitor(
        [self] {
            // True when the host is gone or while the global shortcuts are paused to capture a
            // key; false when there are no global shortcuts.
            return !self || (self->m_shell.application.globalShortcuts &&
                             self->m_shell.application.globalShortcuts->isPausedForCapture());
        },
        [self] {
            if (self)
                self->toggleFullPictureFromShortcut();
        },
        this);
}

bool FullPictureHost::hasAppLocalFullPictureMonitor() const
{
    return !m_appLocalFullPictureMonitor.isNull();
}
