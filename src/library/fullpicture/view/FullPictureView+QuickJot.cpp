/*
 * Runs the quick jot, a text box on the centred card, from its first key to its fade-out.
 * offerKeyToQuickJot opens it by setting the note id in m_state, quickJotBoxFor builds the box
 * when the centre card asks, and keys go through a queue in the state. submitQuickJot either
 * offers a detected reminder or goes on to commitQuickJot, which saves and then fades the box or
 * reports failure. While fanQuickJotSubmitting or m_fanJotIsFadingOut is set, further keys and
 * submits are held off. Once the note id becomes empty, its change signal drops the box.
 */
#include "library/fullpicture/view/FullPictureView.h"

#include "capture/CaptureService.h"
#include "library/fullpicture/FanQuickJotDraftModel.h"
#include "library/fullpicture/FullPictureState.h"
#include "library/fullpicture/quickjot/FanQuickJotBox.h"
#include "library/fullpicture/quickjot/FanQuickJotFlush.h"
#include "library/fullpicture/view/FanCardStage.h"
#include "model/fan/FanCardScrollModel.h"
#include "model/fan/FanKeyRouting.h"
#include "model/reminders/ReminderDetector.h"
#include "model/values/text/TextCharacters.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/input/KeyEventCode.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"
#include "widgets/opacity/WidgetOpacity.h"
#include "windows/services/FullPictureOverview.h"

#include <QtGui/QKeyEvent>

namespace {

// The whole box and everything in it, the reminder bar included: a click there goes to the
// card beneath.
void quickJotLetClicksThrough(QWidget &box)
{
    box.setAttribute(Qt::WA_TransparentForMouseEvents);
    // findChildren searches the whole tree below the box, so deeply nested widgets are covered
    // too. Widgets added after this call are not.
    for (QWidget *inside : box.findChildren<QWidget *>())
        inside->setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace

// Deletes at once, where dropQuickJotBox waits for the event loop. With no box left the pointer is
// null, and deleting null does nothing.
FullPictureView::QuickJotBoxDeleter::~QuickJotBoxDeleter()
{
    delete box.data();
}

// Qt calls slots in the order they were connected, so this must run before the fan connects its
// own handler to the same signal.
void FullPictureView::initQuickJot()
{
    // Before the fan hears of it, so that the card lets go of a box already on its way out.
    connect(&m_state, &FullPictureState::fanQuickJotNoteIDChanged, this, [this] {
        if (!m_state.fanQuickJotNoteID())
            dropQuickJotBox();
    });
}

FanQuickJotBox *FullPictureView::quickJotBox() const
{
    return m_quickJotBox;
}

// Null for a card that is off centre or not the jot's own. Asked again during the same jot it
// gives back the existing box, so a refresh of the cards does not start a new one.
QWidget *FullPictureView::quickJotBoxFor(const NotePreview &note, qint64 distance)
{
    if (distance != 0 || m_state.fanQuickJotNoteID() != note.id)
        return nullptr;
    if (m_quickJotBox)
        return m_quickJotBox;
    // No parent: the card's proxy holds it.
    auto *box = new FanQuickJotBox(m_state, note,
                                   FanQuickJotServices{m_services.scheduler, m_services.reminders});
    // A click in the reminder bar takes the same road as a key: both end in
    // performQuickJotConfirmAction.
    box->onConfirmAction = [this](JotBarConfirmAction action) {
        confirmQuickJotAction(action);
    };
    // Read once, when the box is built; submitQuickJot asks the callback again for itself.
    box->setDetectsReminders(m_callbacks.detectsReminders && m_callbacks.detectsReminders());
    m_quickJotBox = box;
    // A box built in the middle of a fade starts out invisible instead of popping up at full
    // opacity. m_quickJotBox must be set by now, since showQuickJotFading works on it.
    if (m_fanJotIsFadingOut)
        showQuickJotFading(false);
    return box;
}

void FullPictureView::dropQuickJotBox()
{
    // Later: the card that holds it takes a picture of it to fade out.
    if (FanQuickJotBox *box = m_quickJotBox.data())
        box->deleteLater();
    // Cleared at once although the old box still lives for a moment, so the next quickJotBoxFor
    // builds a fresh one.
    m_quickJotBox = nullptr;
}

// Puts the key in the state's queue and refreshes the box if there is one. Before the box exists,
// the key simply waits in the queue.
void FullPictureView::queueQuickJotKey(const QKeyEvent &event)
{
    // The monitor may have met the key at its shortcut override: the text replays presses.
    const QKeyEvent press(QEvent::KeyPress, event.key(), event.modifiers(), event.nativeScanCode(),
                          event.nativeVirtualKey(), event.nativeModifiers(), event.text(),
                          event.isAutoRepeat(), event.count(), event.device());
    m_state.queueFanQuickJotKeyEvent(press);
    if (m_quickJotBox)
        m_quickJotBox->refresh();
}

// True when the key is taken, false when no jot can be opened: no centred card, a locked note, or
// one that noteExists does not confirm. The fade is checked first because the note id is still set
// then, and the key would be queued for a closing box.
bool FullPictureView::offerKeyToQuickJot(const QKeyEvent &event)
{
    // A jot on its way out takes no more text, and no other key either.
    if (m_fanJotIsFadingOut || m_state.fanQuickJotSubmitting)
        return true;
    if (m_state.fanQuickJotNoteID()) {
        queueQuickJotKey(event);
        return true;
    }
    const QList<NotePreview> &filtered = m_state.filteredNotes();
    if (m_selectedIndex < 0 || m_selectedIndex >= filtered.size())
        return false;
    const QUuid noteID = filtered.at(m_selectedIndex).id;
    if (filtered.at(m_selectedIndex).isLocked || !m_callbacks.noteExists ||
        !m_callbacks.noteExists(noteID))
        return false;
    // Emptied before the id is set, so that whoever reacts to the new id finds no text from the
    // last jot.
    m_state.fanQuickJotDraft().setText(QString());
    m_state.setFanQuickJotNoteID(noteID);
    // The box's text takes the keyboard inside the cards' scene, which needs it in the panel.
    m_cardStage->setFocus(Qt::OtherFocusReason);
    refreshFan();
    // The key that opened the jot is its first, whatever was queued before.
    m_state.takeFanQuickJotPendingKeyEvents();
    queueQuickJotKey(event);
    return true;
}

// Has three outcomes: a blank text closes the jot, a text with a reminder in it arms the offer and
// waits, and any other text is committed. Nothing happens without an open jot or while one is
// being saved or faded.
void FullPictureView::submitQuickJot()
{
    const std::optional<QUuid> noteID = m_state.fanQuickJotNoteID();
    if (!noteID || m_state.fanQuickJotSubmitting || m_fanJotIsFadingOut)
        return;
    const QString text = m_state.fanQuickJotDraft().text();
    if (TextCharacters::isBlank(text)) {
        m_state.closeFanQuickJot();
        return;
    }
    // With a reminder offered this adds the text alone; the offer's own buttons add both.
    if (m_state.fanQuickJotConfirmDate()) {
        commitQuickJot(*noteID, text, std::nullopt, std::nullopt);
        return;
    }
    const bool detects = m_callbacks.detectsReminders && m_callbacks.detectsReminders();
    // size() counts UTF-16 units, which are never fewer than the graphemes, so most texts skip the
    // slower count. With a limit of 10, nine letters and a two-unit emoji have size 11 but 10
    // graphemes, and still pass.
    const bool shortEnough = text.size() <= reminderDetectionLimit ||
                             TextCharacters::graphemeCount(text) <= reminderDetectionLimit;
    if (detects && shortEnough) {
        const std::optional<ParsedReminder> found =
            m_services.reminders.detect(text, m_services.scheduler.clock().now());
        // An intent-only find is not offered; the text is then committed as it stands.
        if (found && !found->isIntentOnly) {
            m_state.armFanQuickJotReminder(found->date, found->recurrence);
            return;
        }
    }
    commitQuickJot(*noteID, text, std::nullopt, std::nullopt);
}

void FullPictureView::confirmQuickJotAction(JotBarConfirmAction action)
{
    // The focus has to move first, because performQuickJotConfirmAction acts on whichever button
    // holds it.
    m_state.setFanQuickJotConfirmFocus(action);
    performQuickJotConfirmAction();
}

// The four shifts change the offered date and leave the offer open; the two add actions commit,
// and do nothing without a jot's note id.
void FullPictureView::performQuickJotConfirmAction()
{
    // In seconds: 15 × 60 = 900, 60 × 60 = 3600 and 24 × 3600 = 86400.
    constexpr double quarterHour = 900;
    constexpr double hour = 3600;
    constexpr double day = 86400;
    const std::optional<QUuid> noteID = m_state.fanQuickJotNoteID();
    switch (m_state.fanQuickJotConfirmFocus()) {
    case JotBarConfirmAction::minus15:
        m_state.shiftFanQuickJotConfirmDate(-quarterHour);
        return;
    case JotBarConfirmAction::plus15:
        m_state.shiftFanQuickJotConfirmDate(quarterHour);
        return;
    case JotBarConfirmAction::plus1h:
        m_state.shiftFanQuickJotConfirmDate(hour);
        return;
    case JotBarConfirmAction::plus1d:
        m_state.shiftFanQuickJotConfirmDate(day);
        return;
    case JotBarConfirmAction::justAdd:
        if (noteID)
            commitQuickJot(*noteID, m_state.fanQuickJotDraft().text(), std::nullopt, std::nullopt);
        return;
    case JotBarConfirmAction::addReminder:
        if (noteID)
            commitQuickJot(*noteID, m_state.fanQuickJotDraft().text(),
                           m_state.fanQuickJotConfirmDate(), m_state.fanQuickJotConfirmRecurrence);
        return;
    }
}

// True when the key means something to the reminder offer. False goes back through
// performFanKeyAction, so the key travels on.
bool FullPictureView::handleQuickJotConfirmKey(const QKeyEvent &event)
{
    using Kind = FanKeyRouting::ConfirmKeyEffect::Kind;
    const std::optional<FanKeyRouting::ConfirmKeyEffect> effect = FanKeyRouting::confirmKeyEffect(
        KeyCodeMap::storedKeyCode(event), event.modifiers() & Qt::ShiftModifier);
    if (!effect)
        return false;
    switch (effect->kind) {
    case Kind::performFocused:
        performQuickJotConfirmAction();
        break;
    case Kind::moveFocus:
        m_state.moveFanQuickJotConfirmFocus(effect->focusDelta);
        break;
    case Kind::shiftDate:
        m_state.shiftFanQuickJotConfirmDate(effect->shiftSeconds);
        break;
    }
    return true;
}

// Saves the text, with a reminder when `date` is set, and starts the fade. The flag is raised
// before the save, so a second submit arriving meanwhile cannot store the text twice.
void FullPictureView::commitQuickJot(const QUuid &noteID, const QString &text,
                                     const std::optional<Date> &date,
                                     const std::optional<NoteReminderRecurrence> &recurrence)
{
    if (m_state.fanQuickJotSubmitting)
        return;
    // The task of an earlier jot would otherwise switch following off in the middle of this one.
    m_fanJotFollowBottomTask.cancel();
    // The body stays at its end while the new line lands in it.
    m_fanCardScroll->setFollowsBottom(true);
    m_state.fanQuickJotSubmitting = true;
    // A missing quickJotCommit counts as a failed save.
    const bool saved =
        m_state.quickJotCommit && m_state.quickJotCommit(noteID, text, false, date, recurrence);
    if (!saved) {
        failQuickJot();
        return;
    }
    if (m_state.fanFullPreview() && m_state.fanFullPreview()->noteID == noteID)
        m_fanCardEngaged = true;
    fadeOutQuickJot();
    // Following ends on its own timer, apart from the fade; the task then clears its own handle.
    m_fanJotFollowBottomTask = scheduleGuarded(jotFollowBottomSeconds, [this] {
        m_fanCardScroll->setFollowsBottom(false);
        m_fanJotFollowBottomTask = {};
    });
    if (m_callbacks.onFanQuickJotSubmitted)
        m_callbacks.onFanQuickJotSubmitted();
    refreshFan();
}

// Undoes what the commit had set but leaves the note id and the draft alone, so the text stays for
// another try. The pulse is a counter, so a second failure in a row is a change of value too.
void FullPictureView::failQuickJot()
{
    m_state.fanQuickJotSubmitting = false;
    m_fanCardScroll->setFollowsBottom(false);
    m_state.clearFanQuickJotConfirmation();
    m_state.setFanQuickJotErrorPulse(m_state.fanQuickJotErrorPulse() + 1);
}

// Ended by a timer, not by the tween, so the jot closes in the same way with reduced motion or
// without a box.
void FullPictureView::fadeOutQuickJot()
{
    m_fanJotFadeTask.cancel();
    m_fanJotIsFadingOut = true;
    showQuickJotFading(!AccessibilitySettings::reduceMotion());
    m_fanJotFadeTask = scheduleGuarded(jotFadeSeconds, [this] {
        // Closed while both flags still stand, so that nothing reacting to the change can open or
        // submit a jot in between.
        m_state.closeFanQuickJot();
        m_state.fanQuickJotSubmitting = false;
        m_fanJotIsFadingOut = false;
        m_fanJotFadeTask = {};
    });
}

void FullPictureView::showQuickJotFading(bool animated)
{
    FanQuickJotBox *box = m_quickJotBox;
    if (!box)
        return;
    quickJotLetClicksThrough(*box);
    if (!animated) {
        WidgetOpacity::set(*box, 0);
        return;
    }
    // Owned by the box, so it goes with it.
    auto *fade = new ScheduledTween(
        m_services.scheduler, [box](double opacity) { WidgetOpacity::set(*box, opacity); }, box);
    // Starts from the present opacity, so a box that is already partly faded does not jump.
    fade->start(WidgetOpacity::of(*box), 0, jotFadeSeconds, QEasingCurve(QEasingCurve::OutCubic));
}

// False tells selectFanIndex to stay on the jot's note.
bool FullPictureView::flushPendingQuickJot()
{
    return flushFanQuickJot(m_state);
}
