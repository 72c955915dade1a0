/*
 * Opens the caret's reminder picker for a note and carries out the option chosen there. Mouse and
 * keyboard choices share one callback, which dismisses the picker and then passes the option to
 * applySlashReminderOption. That method hands over to the reminder panel, deletes the note's
 * reminders, or works out a date and stores a new reminder unless an equal one exists. A stored
 * reminder also becomes an undo step when the note has a live text view. Callbacks that can
 * outlast this call hold the manager weakly and the note by its identifier.
 */
#include "windows/manager/NoteWindowManager.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/textview/MirvoTextView.h"
#include "model/appearance/JotBarAccentPalette.h"
#include "model/appearance/NotePaperColors.h"
#include "model/reminders/JotBarReminderOption.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "widgets/pickers/SlashReminderDropdownView.h"
#include "widgets/pickers/SlashReminderNav.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/pickers/PickerScreen.h"
#include "windows/pickers/SlashPickerPlacement.h"
#include "windows/pickers/SlashReminderPicker.h"
#include "windows/placement/ScreenLayout.h"
#include "windows/services/TitleBadgeServices.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

namespace {

using JotBarViewModel::ReminderOption;

// Compares local wall-clock dates, hours and minutes and ignores seconds: 09:30:10 and 09:30:50 on
// one day match, while 09:30:59 and 09:31:00 do not, though only a second apart.
bool inSameLocalMinute(Date a, Date b)
{
    const QDateTime first = a.toQDateTime().toLocalTime();
    const QDateTime second = b.toQDateTime().toLocalTime();
    return first.date() == second.date() && first.time().hour() == second.time().hour() &&
           first.time().minute() == second.time().minute();
}

void dropSlashReminder(NoteStore &store, const QUuid &noteID, const QUuid &reminderID)
{
    store.updateNote(noteID, [&reminderID](NoteRecord &record) {
        record.reminders.removeIf([&](const NoteReminder &r) { return r.id == reminderID; });
    });
}

// Appends only when no reminder has this identifier, so running it again as a redo cannot store
// the same reminder twice. It does not look for equal times; callers use isDuplicateReminder for
// that.
void appendSlashReminder(NoteStore &store, const QUuid &noteID, const NoteReminder &reminder)
{
    store.updateNote(noteID, [&reminder](NoteRecord &record) {
        const bool present =
            std::any_of(record.reminders.cbegin(), record.reminders.cend(),
                        [&](const NoteReminder &r) { return r.id == reminder.id; });
        if (!present)
            record.reminders.append(reminder);
    });
}

} // namespace

void NoteWindowManager::showSlashReminderPicker(const QUuid &noteID, const Rect &anchor)
{
    NoteWindow *noteWindow = window(noteID);
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    // Both checks come before the picker is created, so an early return leaves nothing behind.
    if (!noteWindow || !note)
        return;
    const bool dark = m_store.preferences().isDarkMode;
    const NotePaperColors paper = NotePaperColors::of(*note, dark);
    const JotBarAccentPalette palette(paper.topHex, paper.topHex, paper.bottomHex, dark,
                                      AccessibilitySettings::increaseContrast(),
                                      AccessibilitySettings::reduceTransparency());
    // One flag decides both the options offered here and what the dropdown is told, which keeps
    // the rows and the navigation's indexes in step.
    const bool hasReminder = !note->reminders.isEmpty();
    const QList<ReminderOption> options = JotBarViewModel::offeredOptions(hasReminder);

    auto *picker = new SlashReminderPicker(*noteWindow, m_shell.pressMonitor);
    const QPointer<NoteWindowManager> self(this);
    const QPointer<SlashPicker> shown(picker);
    const auto choose = [self, shown, noteID](ReminderOption option) {
        if (shown)
            shown->dismiss(false);
        if (self)
            self->applySlashReminderOption(option, noteID);
    };
    // The count and the lookup use the same list, so each index from 0 to the count less one names
    // an option. The list is copied into the callback because it is used after this method has
    // returned.
    auto *nav = new SlashReminderNav(
        int(options.size()), [choose, options](int index) { choose(options.at(index)); }, picker);
    picker->setNav(nav);
    auto *view = new SlashReminderDropdownView(palette, hasReminder, *nav, choose);

    QSize fitting = view->sizeHint();
    Size size = Size::from(QSizeF(fitting));
    // A view with no usable size hint, for example Qt's invalid size of -1 by -1, gets the fixed
    // fallback size, so the frame is never worked out from an empty size.
    if (size.width < 1 || size.height < 1)
        size = SlashPickerPlacement::reminderFallbackSize;
    const Rect frame = SlashPickerPlacement::reminderFrame(
        anchor, PickerScreen::pointer(), PickerScreen::visibleArea(screens(), noteWindow->frame()),
        size);
    placePopoverWithNote(*picker->panel(), noteID);
    picker->present(view, frame);
}

// A reminder counts as a duplicate when its anchor, recurrence and local minute all match the
// candidate's; sound and enabled state are not compared. The candidate's own identifier is
// skipped, so a reminder already stored does not match itself. A note that is not in the store has
// no duplicates.
bool NoteWindowManager::isDuplicateReminder(const QUuid &noteID,
                                            const NoteReminder &candidate) const
{
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!note)
        return false;
    return std::any_of(note->reminders.cbegin(), note->reminders.cend(),
                       [&candidate](const NoteReminder &other) {
                           return other.id != candidate.id && other.anchor == candidate.anchor &&
                                  other.recurrence == candidate.recurrence &&
                                  inSameLocalMinute(other.nextFireDate, candidate.nextFireDate);
                       });
}

void NoteWindowManager::applySlashReminderOption(ReminderOption option, const QUuid &noteID)
{
    if (option == ReminderOption::pickDateTime) {
        titleBadgeServices().showReminderPanel(noteID);
        return;
    }
    if (option == ReminderOption::clear) {
        const std::optional<NoteRecord> note = m_store.noteByID(noteID);
        if (!note)
            return;
        // The loop walks the local copy of the note, so deleting from the store does not disturb
        // the iteration.
        for (const NoteReminder &reminder : note->reminders)
            deleteReminder(noteID, reminder.id);
        return;
    }
    const std::optional<Date> date =
        JotBarViewModel::fireDate(option, m_scheduler.clock().now(), QTimeZone::systemTimeZone());
    // An option without a fire date, or a note deleted while the picker was open, ends here with
    // nothing stored.
    if (!date || !m_store.noteByID(noteID))
        return;
    NoteReminder reminder;
    reminder.id = QUuid::createUuid();
    reminder.nextFireDate = *date;
    reminder.isEnabled = true;
    reminder.sound = ReminderSound::drop;
    // Anchor and recurrence keep their default values, so only reminders with those same defaults
    // can block this one.
    if (isDuplicateReminder(noteID, reminder))
        return;
    appendSlashReminder(m_store, noteID, reminder);

    MirvoTextView *textView = liveTextView(noteID);
    // Without a live text view the reminder stays stored, but there is no history to record it in.
    if (!textView)
        return;
    NoteUndo *history = textView->mirvoUndoManager();
    // The history may outlive this manager in a closing window.
    const QPointer<NoteWindowManager> self(this);
    // Undo removes by identifier and redo puts back the copy captured here under the same
    // identifier, so a later undo finds it again. Redo therefore restores the reminder as it was
    // first added, without edits made since.
    history->registerChange(
        [self, noteID, id = reminder.id] {
            if (self)
                dropSlashReminder(self->m_store, noteID, id);
        },
        [self, noteID, reminder] {
            if (self)
                appendSlashReminder(self->m_store, noteID, reminder);
        });
    history->setActionName(tr("Add Reminder"));
}
