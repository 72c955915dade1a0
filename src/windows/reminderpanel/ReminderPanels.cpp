/*
 * Opens and closes the reminders panels, keeping at most one registered for each note. A request
 * first passes the toggle guard and the check for an open panel, then clears other popovers away,
 * builds the panel with its watch and content, shows it and enters it in the maps. Closing runs
 * the stored cleanup, which stops the watch, records the anchor and time in the guard, empties the
 * note's map entries and fades the panel out. The entries for panel, anchor and cleanup belong
 * together, while the guard entry is left behind for the next request.
 */
#include "windows/reminderpanel/ReminderPanels.h"

#include "editor/suggest/ReminderSuggestController.h"
#include "model/values/Logging.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "widgets/opacity/WindowOpacityTween.h"
#include "windows/manager/NoteWindowLevels.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/reminderpanel/ReminderPanelPlacement.h"
#include "windows/reminderpanel/ReminderPanelWatch.h"
#include "windows/services/PanelContentMakers.h"
#include "windows/services/ReminderPanelServices.h"
#include "windows/window/reach/NoteWindowFocus.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowPresence.h"
#include "windows/window/reach/NoteWindowTextView.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtGui/QGuiApplication>
#include <algorithm>
#include <chrono>

namespace {

constexpr double fadeInSeconds = 0.144;
constexpr double fadeOutSeconds = 0.12;
// A request this soon after a close for the same anchor is the click that closed the panel.
constexpr double toggleGuardSeconds = 0.35;

} // namespace

ReminderPanels::ReminderPanels(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_shell(context.shell)
{}

// True when a reminder of the note already sits on this very anchor. The caller then drops the
// context and opens the panel for the note as a whole. Text ranges are never matched.
bool ReminderPanels::anchorHasReminder(const std::optional<ReminderAnchorContext> &context,
                                       const QUuid &noteID) const
{
    if (!context || context->anchor.kind == ReminderAnchor::Kind::textRange)
        return false;
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    return note && std::any_of(note->reminders.cbegin(), note->reminders.cend(),
                               [&context](const NoteReminder &reminder) {
                                   return reminder.anchor == context->anchor;
                               });
}

void ReminderPanels::showReminderPanel(const QUuid &noteID,
                                       const std::optional<ReminderAnchorContext> &anchorContext,
                                       const std::optional<ReminderDraft> &draft,
                                       const std::optional<QUuid> &editingReminderID,
                                       bool isHandoff)
{
    std::optional<NoteReminder> editing;
    // An id that matches no reminder leaves editing empty, and the request goes on as one for a
    // new reminder.
    if (const std::optional<NoteRecord> note = m_store.noteByID(noteID); note && editingReminderID)
        for (const NoteReminder &reminder : note->reminders)
            if (reminder.id == *editingReminderID) {
                editing = reminder;
                break;
            }
    const std::optional<ReminderAnchor> requested =
        anchorContext ? std::optional(anchorContext->anchor)
                      : (editing ? editing->anchor : std::nullopt);
    const Clock::Instant now = m_scheduler.clock().monotonicNow();
    // Every request uses up the note's guard.
    if (reminderPanelToggleGuard.contains(noteID)) {
        // Taking the entry out makes the guard work once. After a close at 10.00 s, a request for
        // the same anchor at 10.20 s is dropped, being under 0.35 s, but another at 10.25 s finds
        // no entry and goes on. Two requests without an anchor compare equal as well.
        const auto [closedAnchor, closedAt] = reminderPanelToggleGuard.take(noteID);
        if (closedAnchor == requested &&
            std::chrono::duration<double>(now - closedAt).count() < toggleGuardSeconds)
            return;
    }
    const std::optional<ReminderAnchorContext> context =
        anchorHasReminder(anchorContext, noteID) ? std::nullopt : anchorContext;
    // While a panel is visible, a request closes it and opens nothing, whichever anchor it names.
    if (const ContextMenuPanel *open = reminderPanels.value(noteID); open && open->isVisible()) {
        closeReminderPanel(noteID, false);
        return;
    }
    // A hidden panel left behind goes first, with what it watched.
    if (reminderPanels.contains(noteID))
        closeReminderPanel(noteID, false);
    m_windows.closeContextPopover(noteID, true, true, {});
    MirvoTextView *text = m_windows.liveTextView(noteID);
    if (ReminderSuggestController *suggestions =
            text ? ReminderSuggestController::of(*text) : nullptr)
        suggestions->dismissConfirmPanel();
    // The last checks before anything is built, so leaving here creates no panel and adds no map
    // entries. The popover and the confirm panel have already been dismissed by then.
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow || !asWidget(noteWindow)->screen() || !m_shell.features.panelContent ||
        !m_shell.features.panelContent->reminderPanel)
        return;

    auto *panel = new ContextMenuPanel(asWidget(noteWindow));
    panel->rowKind = QStringLiteral("reminder panel");
    const bool prefersLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    auto router = std::make_shared<ReminderPanelKeyRouter>();
    // Made before the content, so that a height reported while the content is being built already
    // has a receiver. The resize it causes is posted and runs after the opening frame below is
    // set.
    auto *watch = new ReminderPanelWatch(*this, m_windows, noteID, *panel, *asWidget(noteWindow),
                                         router, prefersLeft, m_shell.display.pressMonitor);
    const QPointer<ReminderPanelWatch> watching(watch);
    ReminderPanelRequest request;
    request.noteID = noteID;
    request.anchorContext = context;
    request.editingReminder = editing;
    // A draft handed in wins over the reminder being edited, and that wins over a fresh one.
    request.draft =
        draft ? *draft : (editing ? ReminderDraft::editing(*editing) : ReminderDraft::fresh());
    request.isHandoff = isHandoff;
    request.keyRouter = router;
    // Guarded because the content lives on through the fade-out, when the watch has been stopped
    // and may be gone.
    request.onContentHeightChange = [watching](double height) {
        if (watching)
            watching->reportContentHeight(height);
    };
    m_shell.features.panelContent->reminderPanel(*panel, *this, request);
    m_windows.room<NoteWindowLevels>().placePopoverWithNote(*panel, noteID);

    const Rect visible = m_windows.visibleFrameOf(::noteWindowFrame(*noteWindow));
    // A visible frame 300 high leaves 300 - 16 = 284, so the panel opens at 284 instead of 360.
    const double height = std::min(ReminderPanelPlacement::openingHeight,
                                   ReminderPanelPlacement::maximumHeight(visible));
    // Has to come before placedFrame, which reads the panel's present width to work out its
    // position.
    panel->resize(int(ReminderPanelPlacement::width), int(height));
    const Rect frame = rectOrWindowFrame(watch->placedFrame(height), Rect(100, 100, 320, 240));
    panel->setGeometry(ScreenSpace::toQt(frame).toAlignedRect());
    // Transparent before it is shown, so it does not flash at full strength ahead of the posted
    // fade.
    panel->setWindowOpacity(0);
    panel->show();
    panel->raise();
    panel->activateWindow();
    panel->setFocus(Qt::PopupFocusReason);
    const QPointer<ContextMenuPanel> fading(panel);
    m_scheduler.post(panel, [this, fading] {
        if (!fading)
            return;
        if (AccessibilitySettings::reduceMotion())
            fading->setWindowOpacity(1);
        else
            tweenWindowOpacity(m_scheduler, *fading, 1, fadeInSeconds, QEasingCurve::OutQuad, {});
    });
    // Closed from inside (the window closed by the desktop), it closes as the panel.
    connect(panel, &ContextMenuPanel::closed, this, [this, noteID, fading] {
        // closeReminderPanel takes the map entry out before it hides the panel, so a closed signal
        // caused by that finds no match and does not close twice. The comparison also keeps an old
        // panel's late signal from closing a newer one of the same note.
        if (fading && reminderPanels.value(noteID) == fading)
            closeReminderPanel(noteID, false);
    });

    reminderPanels.insert(noteID, panel);
    const std::optional<ReminderAnchor> openAnchor =
        context ? std::optional(context->anchor) : (editing ? editing->anchor : std::nullopt);
    // The other branch matters too: an anchor left from an earlier panel would otherwise be
    // recorded in the guard when this one closes.
    if (openAnchor)
        reminderPanelOpenAnchor.insert(noteID, *openAnchor);
    else
        reminderPanelOpenAnchor.remove(noteID);
    reminderPanelCleanup.insert(noteID, [watching] {
        if (watching)
            watching->stop();
    });
    qCInfo(lcWindows) << "reminder panel opened for" << noteID.toString(QUuid::WithoutBraces)
                      << (context ? "an anchor" : "the note");
}

void ReminderPanels::closeReminderPanel(const QUuid &noteID, bool restoreFocus)
{
    const QPointer<ContextMenuPanel> panel = reminderPanels.value(noteID);
    // Asked of the map, not of the pointer: a panel already destroyed leaves a null pointer in its
    // entry, and its close still has to count for the guard and the focus.
    const bool hadPanel = reminderPanels.contains(noteID);
    // The click that closed it does not act on an object of the note too.
    if (hadPanel)
        FloatingObjectsProcessState::notePanelDismissed(m_scheduler.clock());
    // Taken out of the map before it runs, so a close reached from inside the cleanup cannot run
    // it again. Without an entry, take returns an empty function and nothing is called.
    if (const auto cleanup = reminderPanelCleanup.take(noteID))
        cleanup();
    if (hadPanel)
        reminderPanelToggleGuard.insert(noteID,
                                        {reminderPanelOpenAnchor.contains(noteID)
                                             ? std::optional(reminderPanelOpenAnchor.value(noteID))
                                             : std::nullopt,
                                         m_scheduler.clock().monotonicNow()});
    reminderPanelOpenAnchor.remove(noteID);
    reminderPanels.remove(noteID);
    if (panel) {
        // The note's map entries are gone by now, so a new panel may open while this one fades.
        // The guarded pointer covers a panel destroyed before the tween ends.
        const auto finish = [panel] {
            if (panel) {
                panel->hide();
                panel->deleteLater();
            }
        };
        if (AccessibilitySettings::reduceMotion() || !panel->isVisible())
            finish();
        else
            tweenWindowOpacity(m_scheduler, *panel, 0, fadeOutSeconds, QEasingCurve::InQuad,
                               finish);
        qCInfo(lcWindows) << "reminder panel closed for" << noteID.toString(QUuid::WithoutBraces);
    }
    NoteWindow *noteWindow = m_windows.window(noteID);
    // The keyboard goes back to the note only if a panel was really closed, the caller asked for
    // it and the note window is visible. Closing on a press elsewhere passes false, which leaves
    // the focus with what was pressed.
    if (!hadPanel || !restoreFocus || !noteWindow || !isNoteWindowVisible(*noteWindow))
        return;
    asWidget(noteWindow)->raise();
    asWidget(noteWindow)->activateWindow();
    makeNoteWindowFirstResponder(*noteWindow, noteWindowTextView(noteWindow));
}

// Takes every panel down at once, without fades, guard entries of its own or a return of the
// keyboard. The cleanups run first, so the watches are stopped before their panels are hidden.
// Deletion is left to the event loop, and the pointer check passes over panels already destroyed.
void ReminderPanels::dropAllReminderPanels()
{
    // Over copies: a cleanup may reach back into the maps.
    for (const std::function<void()> &cleanup : reminderPanelCleanup.values())
        cleanup();
    for (const QPointer<ContextMenuPanel> &panel : reminderPanels.values())
        if (panel) {
            panel->hide();
            panel->deleteLater();
        }
    reminderPanelCleanup.clear();
    reminderPanels.clear();
    reminderPanelOpenAnchor.clear();
}
