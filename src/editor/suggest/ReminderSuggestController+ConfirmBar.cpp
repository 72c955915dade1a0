/*
 * Runs the bar that confirms a suggested reminder, from opening to adding it or handing it on to
 * the full panel. Opening stores the plan, the suggestion, the phrase's range in the note and an
 * editable model; clicks and keys change the model, and the bar is then filled again from it.
 * Adding and the full panel both copy what they need, dismiss the bar and only then call out. The
 * model exists only while the bar is open, so callbacks that come late find none and do nothing.
 */
#include "editor/suggest/ReminderSuggestController.h"

#include "editor/textview/MirvoTextView.h"
#include "model/appearance/JotBarAccentPalette.h"
#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderConfirmDateText.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "widgets/suggest/ReminderConfirmBar.h"
#include "widgets/suggest/ReminderSuggestGhostView.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <algorithm>

namespace {

// The first is the space between note and bar, the second the least space between bar and screen
// edge.
constexpr int sideGap = 12;
constexpr int screenGap = 8;

} // namespace

void ReminderSuggestController::showConfirmPanel(const ReminderSuggest::Suggestion &suggestion)
{
    // One bar at a time: a second request while one is open changes nothing.
    if (!m_textView || m_bar)
        return;
    const auto plan = replacementPlanFor(suggestion);
    if (!plan)
        return;
    m_plan = plan;
    // The plan counts from the start of its line, the note from its own: a line at 120 with the
    // phrase at 5, 8 long, gives location 125, length 8.
    m_confirming = suggestion;
    m_phraseRange = {suggestion.line.anchorRange.location + plan->rangeInLine.location,
                     plan->rangeInLine.length};
    m_model = InlineConfirmModel{suggestion.parsed.date, suggestion.parsed.recurrence,
                                 std::nullopt, std::nullopt};
    const bool dark = m_textView->palette().color(QPalette::Window).lightnessF() < 0.5;
    const JotBarAccentPalette palette =
        confirmPalette ? confirmPalette()
                       : JotBarAccentPalette(std::nullopt, std::nullopt, std::nullopt, dark,
                                             AccessibilitySettings::increaseContrast(),
                                             AccessibilitySettings::reduceTransparency());
    m_bar = new ReminderConfirmBar(palette, dark, Scheduler::main(), m_textView->window());
    m_bar->onItem = [this](int index) { activateConfirmItem(index); };
    // The bar outlives the model for a moment, as it is deleted later, hence the test for a model.
    m_bar->onDateEdited = [this](Date date) {
        if (!m_model)
            return;
        m_model->date = date;
        updateConfirmBar();
    };
    // The content is set before the bar is placed, since confirmBarOrigin asks for its size hint.
    updateConfirmBar();
    m_bar->appear(confirmBarOrigin(), !AccessibilitySettings::reduceMotion());
    m_barTick->start();
    // The filter sits on the application so that keys meant for the note are seen too;
    // dismissConfirmPanel takes it off.
    qApp->installEventFilter(this);
    qCInfo(lcReminders) << "reminder confirm bar opened";
}

void ReminderSuggestController::updateConfirmBar()
{
    if (!m_bar || !m_model)
        return;
    // One reading of the time serves both texts and the flag for a date still to come, so they
    // cannot disagree.
    const Date at = now();
    const ReminderDateTexts &texts = ReminderDateTexts::current();
    m_bar->setContent(*m_model,
                      {reminderConfirmDayText(m_model->date, at, texts),
                       texts.relativeTime(at, m_model->date),
                       m_model->recurrence ? m_model->recurrence->displayText() : QString(),
                       m_model->date > at});
}

// The bar's texts, the nudges and the test for a past date all take the time from here, so a clock
// that is set governs all three.
Date ReminderSuggestController::now() const
{
    return clock ? clock() : Date::now();
}

QPoint ReminderSuggestController::confirmBarOrigin() const
{
    QWidget *note = m_textView->window();
    const QRect frame = note->frameGeometry();
    const QScreen *screen = note->screen();
    const QRect visible = screen ? screen->availableGeometry() : frame.adjusted(-800, -800, 800, 800);
    const QSize size = m_bar->sizeHint().expandedTo(QSize(ReminderConfirmBar::barWidth, 0));
    // Centred on the note unless a side has room, the right being tried first. With the screen's
    // right edge at 1919 and a bar 300 wide, the note's right edge may be at most 1599, as 1599 +
    // 12 + 300 = 1911 = 1919 - 8.
    int x = frame.center().x() - size.width() / 2;
    if (visible.right() - screenGap >= frame.right() + sideGap + size.width())
        x = frame.right() + sideGap;
    else if (frame.left() - sideGap - size.width() >= visible.left() + screenGap)
        x = frame.left() - sideGap - size.width();
    // The bar's middle is level with the ghost, or with the caret when no ghost is visible.
    const QWidget *ghost = m_ghost;
    const int lineMiddle = ghost && ghost->isVisible()
                               ? ghost->mapToGlobal(ghost->rect().center()).y()
                               : m_textView->mapToGlobal(m_textView->cursorRect().center()).y();
    int y = lineMiddle - size.height() / 2;
    y = std::max(y, visible.top() + screenGap);
    // The bottom limit is applied last, so it wins over the top one when the bar is taller than
    // the space.
    y = std::min(y, visible.bottom() - screenGap - size.height());
    return {x, y};
}

// Qt also sends keys to the QWindow, which is not a widget, so its handle is compared with those
// of the note and the bar.
bool ReminderSuggestController::belongsToBarOrNote(QObject *receiver) const
{
    auto *widget = qobject_cast<QWidget *>(receiver);
    if (!widget) {
        auto *window = qobject_cast<QWindow *>(receiver);
        return window && m_textView &&
               (window == m_textView->window()->windowHandle() ||
                (m_bar && window == m_bar->windowHandle()));
    }
    return widget->window() == m_bar || (m_textView && widget->window() == m_textView->window());
}

// Returns true for a key used up here and false for one left to the widget that has the focus.
bool ReminderSuggestController::handleConfirmKey(QObject *receiver, QKeyEvent &event)
{
    if (!m_bar || !belongsToBarOrNote(receiver))
        return false;
    // Qt delivers one key to the window and then to the focus widget: act once.
    if (!qobject_cast<QWidget *>(receiver))
        return false;
    // This comes before the other keys, so that arrows and digits reach the time field and do not
    // move the bar's focus or close it.
    if (m_bar->isEditingTime()) {
        // The time field has the keys; Return sets the time typed and gives them back.
        if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
            endTimeEdit();
            return true;
        }
        if (event.key() == Qt::Key_Escape) {
            dismissConfirmPanel();
            return true;
        }
        return false;
    }
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With no item in focus, Return stands for add.
        activateConfirmItem(m_model && m_model->focusIndex ? *m_model->focusIndex
                                                           : int(InlineConfirmModel::Item::add));
        return true;
    case Qt::Key_Escape:
        dismissConfirmPanel();
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (m_model) {
            const bool forward = event.key() == Qt::Key_Right || event.key() == Qt::Key_Down;
            m_model->moveFocus(forward ? +1 : -1);
            updateConfirmBar();
        }
        return true;
    // Shift, Control, Alt or a lock key pressed alone has no text and lies in the key range tested
    // below, so the bar stays open; a letter or F5 closes it.
    default:
        // Typing on closes the bar and goes on into the note.
        if (!event.text().isEmpty() || event.key() < Qt::Key_Shift || event.key() > Qt::Key_ScrollLock)
            dismissConfirmPanel();
        return false;
    }
}

// Clicks and Return both end up here. Items that are neither a nudge, the repeat nor the options
// count as add.
void ReminderSuggestController::activateConfirmItem(int index)
{
    if (!m_model)
        return;
    using Item = InlineConfirmModel::Item;
    const Item item = InlineConfirmModel::itemAt(index);
    if (const auto seconds = InlineConfirmModel::nudgeSeconds(item)) {
        m_model->nudge(*seconds, now());
        updateConfirmBar();
    } else if (item == Item::repeat) {
        toggleRepeat();
    } else if (item == Item::moreOptions) {
        openMoreOptions();
    } else {
        confirmAdd();
    }
}

void ReminderSuggestController::toggleRepeat()
{
    // When the model cannot toggle the repeat, the choice is left to the full panel. Without a
    // model, openMoreOptions returns at once.
    if (m_model && m_model->toggleRepeat())
        updateConfirmBar();
    else
        openMoreOptions();
}

void ReminderSuggestController::endTimeEdit()
{
    if (!m_bar)
        return;
    m_bar->endTimeEdit();
    if (m_textView) {
        // The window is made active before the focus is set, so that the text view really gets the
        // keys. The bar stays open.
        m_textView->window()->activateWindow();
        m_textView->setFocus(Qt::OtherFocusReason);
    }
}

void ReminderSuggestController::dismissConfirmPanel()
{
    // Read before the bar goes, since it decides below who gets the keyboard.
    const bool wasEditingTime = m_bar && m_bar->isEditingTime();
    qApp->removeEventFilter(this);
    m_barTick->stop();
    if (m_bar) {
        m_bar->hide();
        // Deleted later because the call may come from the bar's own onItem callback, by way of
        // confirmAdd or openMoreOptions.
        m_bar->deleteLater();
        m_bar = nullptr;
    }
    m_model.reset();
    // The keyboard was the bar's: it goes back to the note.
    if (wasEditingTime && m_textView) {
        m_textView->window()->activateWindow();
        m_textView->setFocus(Qt::OtherFocusReason);
    }
}

void ReminderSuggestController::confirmAdd()
{
    // A date that has passed, or is exactly now, adds nothing and leaves the bar open.
    if (!m_model || !m_plan || !m_confirming || m_model->date <= now())
        return;
    // Copies, because dismissConfirmPanel resets the model before the reminder is built.
    const InlineConfirmModel model = *m_model;
    const auto plan = *m_plan;
    const TextRange range = m_phraseRange;
    const QString key = m_confirming->suppressionKey;
    dismissConfirmPanel();
    hideSuggestion();

    NoteReminder reminder;
    reminder.id = Identifier::make();
    reminder.nextFireDate = model.date;
    reminder.recurrence = model.recurrence;
    reminder.isEnabled = true;
    reminder.sound = ReminderSound::drop;
    reminder.lastAudibleSound = ReminderSound::drop;
    // Stays empty when the phrase was edited meanwhile; the reminder is then still added, but
    // without an anchor.
    std::optional<TextRange> pending;
    // The phrase is anchored only where it still stands as typed.
    if (m_textView && range.end() <= m_textView->string().size() &&
        m_textView->string(range) == plan.sourceText) {
        reminder.anchor = ReminderAnchor{ReminderAnchor::Kind::textRange, Identifier::make(), {}};
        reminder.anchorTextPreview = plan.actionLabel;
        reminder.inlineSourceText = plan.sourceText;
        pending = range;
    }
    if (isDuplicateReminder && isDuplicateReminder(reminder)) {
        // A duplicate is not added, and its key joins the dismissed ones.
        m_suppression.dismissed.insert(key);
        return;
    }
    if (addReminder) {
        addReminder(reminder, pending);
        qCInfo(lcReminders) << "inline reminder added" << (pending ? "anchored" : "unanchored");
    }
}

void ReminderSuggestController::openMoreOptions()
{
    if (!m_model || !m_plan || !m_confirming)
        return;
    // The parsed reminder takes on the date and repeat as changed in the bar, so the panel opens
    // with those. A past date is not refused here, unlike in confirmAdd.
    ParsedReminder adjusted = m_confirming->parsed;
    adjusted.date = m_model->date;
    adjusted.recurrence = m_model->recurrence;
    const auto plan = *m_plan;
    const TextRange range = m_phraseRange;
    dismissConfirmPanel();
    if (showReminderPanel)
        showReminderPanel(PanelRequest{range, previewFor(plan, adjusted), plan.sourceText,
                                       ReminderDraft::fromParsedReminder(adjusted)});
}
