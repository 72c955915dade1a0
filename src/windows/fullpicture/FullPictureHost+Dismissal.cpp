#include "windows/fullpicture/FullPictureHost.h"

#include "model/previews/NotePreviewCache.h"
#include "model/values/Logging.h"
#include "platform/desktop/windows/ActiveDesktopWindow.h"
#include "platform/time/Scheduler.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QApplication>

void FullPictureHost::fullPictureDidDismiss()
{
    // The overview is still finishing its hide: it goes on the next turn.
    if (m_fullPictureController) {
        m_retiredFullPictureControllers.push_back(std::move(m_fullPictureController));
        const QPointer<FullPictureHost> self(this);
        m_scheduler.post(this, [self] {
            if (self)
                self->m_retiredFullPictureControllers.clear();
        });
    }
    fullPictureSelectionInFlightNoteID.reset();
    // The window manager gives the keyboard to a note only after the panel is unmapped.
    fullPictureKeyboardReturnDeadline =
        m_scheduler.clock().monotonicNow() + Clock::seconds(fullPictureKeyboardReturnSeconds);
    // After the hide's completions, which may open the note the user chose.
    const QPointer<FullPictureHost> self(this);
    m_scheduler.post(this, [self] {
        if (self)
            self->returnKeyboardAfterFan();
    });
    restoreNotesAfterFullPicture();
    // The overview empties its own thumbnail cache as it goes.
    schedulePreviewCacheDrop();
    m_windows.room<FanBubbleHost>().fanBubbleClosedAfterFullPicture();
}

void FullPictureHost::returnKeyboardAfterFan()
{
    // An overview presented again in the meantime holds the keyboard on a loan of its own.
    if (m_fullPictureController || !fanKeyboardLoan)
        return;
    const FanKeyboardLoan loan = *std::exchange(fanKeyboardLoan, std::nullopt);
    // The overview's panel, hidden by now, may still be reported until the desktop moves on.
    const QWidget *activeWindow = QApplication::activeWindow();
    const QWidget *key = activeWindow && activeWindow->isVisible() ? activeWindow : nullptr;
    const auto *keyNote = qobject_cast<const NoteWindow *>(key);
    const std::optional<QUuid> keyNoteID = keyNote ? keyNote->noteID : std::nullopt;
    const bool anotherWindowIsKey = key && !keyNoteID;
    const std::optional<QUuid> lenderNoteID = std::exchange(fanKeyboardLenderNoteID, std::nullopt);
    if (loan.shouldReleaseKeyboard(keyNoteID, anotherWindowIsKey)) {
        if (lenderNoteID)
            giveKeyboardBackToNote(*lenderNoteID);
        else
            releaseFocus(QStringLiteral("fan-closed"));
    }
    fanKeyboardLenderWindow.reset();
}

void FullPictureHost::giveKeyboardBackToNote(const QUuid &noteID)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow || noteWindow->isActiveWindow() || !isVisibleOnActiveSpace(*noteWindow) ||
        !noteWindow->canBecomeKeyWindow())
        return;
    // The user may have moved on to another program already: it keeps the keyboard.
    if (activeDesktop().frontmost() == ActiveDesktopWindow::Owner::AnotherProgram)
        return;
    qCInfo(lcWindows) << "keyboard handed back to its note (fan-closed)";
    noteWindow->makeKeyWindow();
}

void FullPictureHost::releaseFocus(const QString &reason)
{
    const std::optional<quint64> lender = std::exchange(fanKeyboardLenderWindow, std::nullopt);
    ActiveDesktopWindow &desktop = activeDesktop();
    // The user may have moved on to another program already: it keeps the keyboard.
    if (!lender || !desktop.exists(*lender) ||
        desktop.frontmost() == ActiveDesktopWindow::Owner::AnotherProgram)
        return;
    qCInfo(lcWindows).noquote() << QStringLiteral("keyboard handed back (%1)").arg(reason);
    desktop.activate(*lender);
}

void FullPictureHost::schedulePreviewCacheDrop()
{
    pendingFullPicturePreviewCacheDrop.cancel();
    const QPointer<FullPictureHost> self(this);
    pendingFullPicturePreviewCacheDrop =
        m_scheduler.schedule(Clock::seconds(fullPicturePreviewCacheDropSeconds), this, [self] {
            if (self)
                self->dropPreviewCacheIfClosed();
        });
}

void FullPictureHost::dropPreviewCacheIfClosed()
{
    if (m_fullPictureController)
        return;
    m_windows.fullPicturePreviewCache().clear();
    pendingFullPicturePreviewCacheDrop = {};
}
