/*
 * Handles the reminder side of the jot bar: picking from the option list, holding the pending
 * reminder that submit() later sends, and adjusting the date in the confirmation. Choosing a
 * preset stores it and closes the surface, while the date picker and the confirmation both work on
 * the same custom date.
 */
#include "capture/jotbar/JotBarViewModel.h"

#include "platform/time/Clock.h"

#include <QtCore/QTimeZone>
#include <algorithm>

namespace {

// Keyboard focus moves through the actions in this order, so rearranging the entries changes what
// moveConfirmFocus() reaches.
constexpr JotBarConfirmAction confirmOrder[] = {
    JotBarConfirmAction::minus15, JotBarConfirmAction::plus15,  JotBarConfirmAction::plus1h,
    JotBarConfirmAction::plus1d,  JotBarConfirmAction::justAdd, JotBarConfirmAction::addReminder,
};

} // namespace

// The options depend on whether a reminder is pending, so an index kept from an earlier call has
// to be checked against the current list.
QList<JotBarViewModel::ReminderOption> JotBarViewModel::reminderOptions() const
{
    return JotReminderOptions::offeredOptions(m_pendingReminder.has_value());
}

void JotBarViewModel::chooseReminderOption(ReminderOption option)
{
    const Date now = m_clock.now();
    if (option == ReminderOption::pickDateTime) {
        // The picker opens one hour ahead: at 14:20 it starts at 15:20.
        m_customReminderDate = now.addingSeconds(3600);
        m_openSurface = Surface::customReminder;
        Q_EMIT changed();
        return;
    }
    if (option == ReminderOption::clear) {
        m_pendingReminder.reset();
        m_openSurface = Surface::none;
        Q_EMIT changed();
        return;
    }
    // A date the calendar cannot form sets nothing and leaves the list open.
    if (const std::optional<Date> date =
            JotReminderOptions::fireDate(option, now, QTimeZone::systemTimeZone()))
        setPendingReminder(*date, std::nullopt, false);
}

void JotBarViewModel::activateReminderSelection()
{
    const QList<ReminderOption> options = reminderOptions();
    if (m_selectedReminderIndex >= 0 && m_selectedReminderIndex < options.size())
        chooseReminderOption(options.at(m_selectedReminderIndex));
}

// Going up from the first option closes the list, and going down stops at the last one.
void JotBarViewModel::moveReminderSelection(int delta)
{
    const int target = m_selectedReminderIndex + delta;
    if (target < 0) {
        setOpenSurface(Surface::none);
        return;
    }
    m_selectedReminderIndex = std::min(target, int(reminderOptions().size()) - 1);
    Q_EMIT changed();
}

void JotBarViewModel::setPendingReminder(Date fireDate,
                                         const std::optional<NoteReminderRecurrence> &recurrence,
                                         bool inlineEmbed)
{
    m_pendingReminder = PendingReminder{fireDate, recurrence, inlineEmbed};
    m_openSurface = Surface::none;
    Q_EMIT changed();
}

void JotBarViewModel::presentReminderConfirm(
    Date date, const std::optional<NoteReminderRecurrence> &recurrence)
{
    m_customReminderDate = date;
    m_detectedRecurrence = recurrence;
    // Focus starts on adding the reminder, the last action in the order, whatever was focused
    // before.
    m_confirmActionFocus = ConfirmAction::addReminder;
    m_openSurface = Surface::reminderConfirm;
    Q_EMIT changed();
}

void JotBarViewModel::nudgeCustomReminderDate(double seconds)
{
    // A nudge cannot bring the date nearer than 60 seconds from now. At 10:00, a date of 10:10
    // moved by -900 seconds would be 9:55 and becomes 10:01.
    const Date earliest = m_clock.now().addingSeconds(60);
    setCustomReminderDate(std::max(m_customReminderDate.addingSeconds(seconds), earliest));
}

void JotBarViewModel::moveConfirmFocus(int delta)
{
    const auto current = std::ranges::find(confirmOrder, m_confirmActionFocus);
    // Focus stops at both ends without wrapping: from index 5, +1 stays at 5 and -1 gives 4,
    // justAdd.
    const int index = std::clamp(int(current - std::begin(confirmOrder)) + delta, 0,
                                 int(std::size(confirmOrder)) - 1);
    m_confirmActionFocus = confirmOrder[index];
    Q_EMIT changed();
}

void JotBarViewModel::setConfirmActionFocus(ConfirmAction action)
{
    change(m_confirmActionFocus, action);
}
