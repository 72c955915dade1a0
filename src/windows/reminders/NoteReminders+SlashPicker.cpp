/*
 * Shows a dropdown of reminder options in a note and carries out the one chosen. The options are
 * fixed when the picker opens, by whether the note has reminders. A choice by index from the
 * navigation and a direct one from the view meet in one function, which dismisses the picker and
 * then applies the option: it asks for the reminder panel, deletes the note's reminders or adds a
 * new one. The picker's panel is entered in the map of open reminder panels until the picker is
 * destroyed.
 */
#include "windows/reminders/NoteReminders.h"

#include "model/appearance/JotBarAccentPalette.h"
#include "model/appearance/NotePaperColors.h"
#include "model/reminders/JotReminderOption.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "widgets/pickers/SlashReminderDropdownView.h"
#include "widgets/pickers/SlashReminderNav.h"
#include "windows/manager/NoteWindowLevels.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/pickers/PickerScreen.h"
#include "windows/pickers/SlashPickerPlacement.h"
#include "windows/pickers/SlashReminderPicker.h"
#include "windows/placement/CurrentScreens.h"
#include "windows/reminderpanel/ReminderPanels.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtCore/QTimeZone>

using ReminderOption = JotReminderOption;

void NoteReminders::showSlashReminderPicker(const QUuid &noteID, const Rect &anchor)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!noteWindow || !note)
        return;
    const bool dark = m_store.preferences().isDarkMode;
    const NotePaperColors paper = NotePaperColors::of(*note, dark);
    const JotBarAccentPalette palette(paper.topHex, paper.topHex, paper.bottomHex, dark,
                                      AccessibilitySettings::increaseContrast(),
                                      AccessibilitySettings::reduceTransparency());
    const bool hasReminder = !note->reminders.isEmpty();
    const QList<ReminderOption> options = JotReminderOptions::offeredOptions(hasReminder);

    auto *picker = new SlashReminderPicker(*asWidget(noteWindow), m_shell.display.pressMonitor);
    // Guarded pointers, because the navigation and the view hold on to choose, which must do
    // nothing to a manager or picker that is gone.
    const QPointer<NoteReminders> self(this);
    const QPointer<SlashPicker> shown(picker);
    const auto choose = [self, shown, noteID](ReminderOption option) {
        if (shown)
            shown->dismiss(false);
        if (self)
            self->applySlashReminderOption(option, noteID);
    };
    // The list is captured by value, so an index keeps its meaning while the picker lives. The
    // count given here has to match it, as at() needs an index within the list.
    auto *nav = new SlashReminderNav(
        int(options.size()), [choose, options](int index) { choose(options.at(index)); }, picker);
    picker->setNav(nav);
    auto *view = new SlashReminderDropdownView(palette, dark, hasReminder, *nav, choose);

    QSize fitting = view->sizeHint();
    Size size = Size::from(QSizeF(fitting));
    // One side below 1 is enough to replace both: a hint of 0 by 30 gets the fallback size, while
    // 200 by 150 is used as it is.
    if (size.width < 1 || size.height < 1)
        size = SlashPickerPlacement::reminderFallbackSize;
    const Rect frame = SlashPickerPlacement::reminderFrame(
        anchor, PickerScreen::pointer(),
        visibleFrameHolding(m_windows.screens(), noteWindowFrame(*noteWindow)), size);
    m_windows.room<NoteWindowLevels>().placePopoverWithNote(*picker->panel(), noteID);
    picker->present(view, frame);
    const QPointer<ContextMenuPanel> panel(picker->panel());
    m_windows.room<ReminderPanels>().reminderPanels.insert(noteID, panel);
    // The picker goes once dismissed; a newer one for the note keeps its own entry.
    connect(picker, &QObject::destroyed, this, [this, noteID, panel] {
        // Should the panel be gone already, both guarded pointers read null and still compare
        // equal, so the picker's own entry is removed all the same.
        if (m_windows.room<ReminderPanels>().reminderPanels.value(noteID) == panel)
            m_windows.room<ReminderPanels>().reminderPanels.remove(noteID);
    });
}

void NoteReminders::applySlashReminderOption(ReminderOption option, const QUuid &noteID)
{
    if (option == ReminderOption::pickDateTime) {
        requestReminderPanel(noteID);
        return;
    }
    if (option == ReminderOption::clear) {
        const std::optional<NoteRecord> note = m_store.noteByID(noteID);
        if (!note)
            return;
        // The loop runs over a copy of the record, so the deletions do not disturb it. In a note
        // with a live text view each one is its own undo step: three reminders take three undos to
        // bring back.
        for (const NoteReminder &reminder : note->reminders)
            deleteReminder(noteID, reminder.id);
        return;
    }
    const std::optional<Date> date = JotReminderOptions::fireDate(option, m_scheduler.clock().now(),
                                                                  QTimeZone::systemTimeZone());
    // An option that yields no date adds nothing, nor does a choice made after the note was
    // deleted.
    if (!date || !m_store.noteByID(noteID))
        return;
    // No anchor is set, which makes this a reminder for the whole note.
    NoteReminder reminder;
    reminder.id = QUuid::createUuid();
    reminder.nextFireDate = *date;
    reminder.isEnabled = true;
    reminder.sound = ReminderSound::drop;
    reminder.lastAudibleSound = ReminderSound::drop;
    addReminder(noteID, reminder, std::nullopt, false);
}
