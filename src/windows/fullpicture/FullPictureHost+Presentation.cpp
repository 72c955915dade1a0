/*
 * Builds and shows the overview and looks after what surrounds it: the keyboard it borrows, the
 * notes it hides and the fan bubble beside it. presentFullPicture drives the sequence; if an
 * overview is already up, it hides that one and calls itself again. Before the new panel is shown,
 * the holder of the keyboard and the notes in view are recorded in a loan, to which later choices
 * are added. The fan panel's position is kept in the preferences per display.
 */
#include "windows/fullpicture/FullPictureHost.h"

#include "model/fan/FanPanelOrigin.h"
#include "model/note/NoteFolder.h"
#include "model/previews/OverviewNoteFilter.h"
#include "model/values/RecordIDs.h"
#include "platform/desktop/DisplayNumber.h"
#include "platform/desktop/windows/ActiveDesktopWindow.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"
#include "windows/previews/NotePreviews.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/services/JotBarControl.h"
#include "windows/services/SpringServices.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QApplication>
#include <algorithm>

void FullPictureHost::presentFullPicture(const QList<NotePreview> &previews, int initialIndex,
                                         bool balancesFanAroundMostRecent,
                                         bool dismissOnClickOutside)
{
    // The overview takes the keyboard: a jot bar up goes first.
    if (JotBarControl *jotBar = m_windows.jotBar())
        jotBar->dismiss();
    const AppPreferences preferences = m_store.preferences();
    FanBubbleHost &fan = m_windows.room<FanBubbleHost>();
    // The flag can be cleared here but not raised: it survives if it was already set, the bubble
    // isn't always shown, and a formed Spring includes the fan.
    fan.setFanBubbleHeldByCollapse(fan.fanBubbleHeldByCollapse() &&
                                   !preferences.alwaysShowFanBubble &&
                                   m_windows.springServices().isSpringFormed() &&
                                   m_windows.springServices().springIncludesFan());

    // The overview up goes first; the new one is built once it has.
    if (m_fullPictureController) {
        m_windows.stopAttachmentAudioPlayback();
        const QPointer<FullPictureHost> self(this);
        // The arguments are captured by value, because the caller's list may be gone by the time
        // the hide has finished.
        auto presentAgain = [self, previews, initialIndex, balancesFanAroundMostRecent,
                             dismissOnClickOutside] {
            if (self)
                self->presentFullPicture(previews, initialIndex, balancesFanAroundMostRecent,
                                         dismissOnClickOutside);
        };
        // A false result means the completion will not be called, so it is called here. Otherwise
        // the request to present would be lost.
        if (!hideFullPicture(fullPictureHideSeconds, presentAgain))
            presentAgain();
        return;
    }
    // Without a maker there is no overview to show, and neither the keyboard nor the notes have
    // been touched yet.
    if (!m_shell.features.fullPictureMaker)
        return;

    FullPictureOverview::Setup setup;
    setup.previews = previews;
    setup.folders = preferences.folders;
    NoteFolder::sortForDisplay(setup.folders);
    // The remembered filter is checked against the ids of the present folders, as a folder may
    // have been deleted since it was saved.
    setup.folderFilter =
        preferences.lastFullPictureFolderFilter.validated(recordIDSet(setup.folders));
    setup.gridSize = preferences.fullPictureGridSize;
    setup.springEnabled = preferences.springEnabled;
    for (auto it = preferences.folderNoteOrders.cbegin(); it != preferences.folderNoteOrders.cend();
         ++it)
        setup.folderNoteOrders.insert(it.key(), it.value());
    setup.sidebarOffset = QSizeF(preferences.gridSidebarOffsetX, preferences.gridSidebarOffsetY);
    setup.balancesFanAroundMostRecent = balancesFanAroundMostRecent;
    setup.initialIndex = initialIndex;
    setup.dismissOnClickOutside = dismissOnClickOutside;
    // The first full preview has to be chosen from the cards the folder filter lets through, with
    // no search text, and not from the whole list.
    const QList<NotePreview> filtered = OverviewNoteFilter::computeFilteredNotes(
        previews, setup.folders, setup.folderFilter, QString());
    if (!filtered.isEmpty()) {
        // The index is clamped to the filtered list: index 9 with four cards left gives 3, and a
        // negative index gives 0. The setup itself still carries the index as passed in.
        const qsizetype centred = std::clamp<qsizetype>(initialIndex, 0, filtered.size() - 1);
        setup.initialFullPreview = m_notePreviews.fanFullPreview(filtered.at(centred).id);
    }
    // With no display under the pointer the setup keeps its default screen.
    if (const std::optional<ScreenInfo> screen = m_windows.screens().screenUnderPointer())
        setup.screen = *screen;

    m_fullPictureController = m_shell.features.fullPictureMaker->makeFullPictureOverview(
        std::move(setup), fullPictureCallbacks());
    // If no overview was made, the pending cache drop stays scheduled and nothing is hidden or
    // borrowed.
    if (!m_fullPictureController)
        return;
    // Used again: the cards' bodies stay cached.
    pendingFullPicturePreviewCacheDrop.cancel();
    pendingFullPicturePreviewCacheDrop = {};
    // This has to come before the fade and the show. It records which notes are visible, and
    // without a compositor the fade takes them off screen; it also records the active window,
    // which the panel is about to replace.
    lendKeyboardToFullPicture();
    // The notes to hide go first: without a compositor the overview shows the desktop as it
    // was when it came.
    fadeOutNotesForFullPicture();
    m_fullPictureController->show();
    // Marks a panel that already exists. If the bubble has to be created, the call after this
    // marks it once it is there.
    markFanBubbleOpenForFullPicture();
    if (preferences.alwaysShowFanBubble)
        showFanBubbleForFullPicture();
    else
        m_windows.room<FanBubbleHost>().fadeOutFanBubbleForFullPicture();
}

// Uses the shell's own object when one is set and the system's otherwise, the same choice made for
// the window stack probe.
ActiveDesktopWindow &FullPictureHost::activeDesktop() const
{
    return m_shell.display.activeDesktopWindow ? *m_shell.display.activeDesktopWindow
                                               : ActiveDesktopWindow::system();
}

bool FullPictureHost::isVisibleOnActiveSpace(const NoteWindow &window) const
{
    return window.isVisible() && window.isOnActiveSpace();
}

// Records who had the keyboard, so that it can be given back. An active note is remembered by its
// id and another program's window by its native id. When one of our other windows is active no
// loan is made, and fanKeyboardLoan stays empty.
void FullPictureHost::lendKeyboardToFullPicture()
{
    // An old loan is dropped before the early returns below, so a refused loan cannot leave the
    // previous lender in place.
    fanKeyboardLoan.reset();
    fanKeyboardLenderWindow.reset();
    fanKeyboardLenderNoteID.reset();
    // A note of ours lends it too: when the overview's panel goes, the window manager may hand
    // the keyboard to another window, or to none.
    if (const auto *keyNote = qobject_cast<const NoteWindow *>(QApplication::activeWindow())) {
        if (!keyNote->noteID)
            return;
        fanKeyboardLenderNoteID = keyNote->noteID;
    } else {
        // Nothing is lent that could not be given back.
        ActiveDesktopWindow &desktop = activeDesktop();
        // An active window of ours reaching this point is not a note, and is not treated as a
        // lender.
        if (!desktop.isAvailable() || QApplication::activeWindow())
            return;
        const std::optional<quint64> active = desktop.activeWindow();
        const ActiveDesktopWindow::Owner owner =
            active ? desktop.ownerOf(*active) : ActiveDesktopWindow::Owner::Unknown;
        if (owner == ActiveDesktopWindow::Owner::ThisProgram)
            return;
        // With an unknown owner the loan is still made, but both lender fields stay empty. Code
        // that ends a loan must allow for having no lender.
        if (owner == ActiveDesktopWindow::Owner::AnotherProgram)
            fanKeyboardLenderWindow = active;
    }
    FanKeyboardLoan loan;
    // Takes a snapshot of the notes visible on the active desktop at the start of the loan, kept
    // apart from the notes selected during it.
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        if (const NoteWindow *noteWindow = m_windows.window(noteID);
            noteWindow && isVisibleOnActiveSpace(*noteWindow))
            loan.visibleNoteIDs.insert(noteID);
    }
    fanKeyboardLoan = loan;
}

// Has no effect without a loan; during one, choosing the same note twice still leaves a single
// entry.
void FullPictureHost::noteChosenDuringFanKeyboardLoan(const QUuid &noteID)
{
    if (fanKeyboardLoan)
        fanKeyboardLoan->selectedNoteIDs.insert(noteID);
}

// The value returned is relative to the display's visible frame, as storeFanPanelOrigin saved it,
// and not a position on the desktop. A display without a number, no saved entry or a value that
// isn't finite gives no origin.
std::optional<Point> FullPictureHost::fanPanelOrigin(const ScreenInfo &screen) const
{
    const std::optional<quint32> display = DisplayNumber::forName(screen.name);
    if (!display)
        return std::nullopt;
    const QMap<QString, Point> &origins = m_store.preferences().fanPanelOrigins;
    const auto found = origins.constFind(FanPanelOrigin::displayKey(*display));
    if (found == origins.cend() || !isFinite(*found))
        return std::nullopt;
    return *found;
}

void FullPictureHost::storeFanPanelOrigin(Point origin, const ScreenInfo &screen)
{
    const std::optional<quint32> display = DisplayNumber::forName(screen.name);
    if (!display)
        return;
    const std::optional<Point> relative =
        FanPanelOrigin::relativeToVisibleFrame(origin, screen.visibleFrame);
    if (!relative)
        return;
    // The preferences are changed on a copy and written back as a whole, and the write is skipped
    // when setFanPanelOrigin returns false.
    AppPreferences preferences = m_store.preferences();
    if (!preferences.setFanPanelOrigin(FanPanelOrigin::displayKey(*display), *relative))
        return;
    m_store.setPreferences(preferences);
}

// Leaves the bubble alone while the Spring is formed or has the fan parked for a reveal.
void FullPictureHost::showFanBubbleForFullPicture()
{
    if (m_windows.springServices().isSpringFormed() ||
        m_windows.springServices().isFanParkedForReveal())
        return;
    FanBubbleHost &fan = m_windows.room<FanBubbleHost>();
    // The panel is asked for again after the update, since the update may still leave none.
    if (!fan.fanBubblePanel())
        fan.updateFanBubble(true);
    fan.fadeFanBubble(1.0);
    if (FanBubblePanel *panel = fan.fanBubblePanel())
        panel->orderFront();
    markFanBubbleOpenForFullPicture();
}

// May be called repeatedly: a view already open returns early, so its label isn't touched again.
void FullPictureHost::markFanBubbleOpenForFullPicture()
{
    FanBubblePanel *panel = m_windows.room<FanBubbleHost>().fanBubblePanel();
    if (!panel)
        return;
    FanBubbleView &view = panel->bubbleView();
    if (view.isFanOpen())
        return;
    view.setFanOpen(true);
    // In the Spring's anchor mode the view says what the Spring does instead.
    if (!view.isMirvoMode())
        view.updateOpenStateLabel();
}
