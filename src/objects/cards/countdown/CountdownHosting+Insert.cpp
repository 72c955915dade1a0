/*
 * Runs the insert command: proposes a target, asks for date and name, and hands a filled record to
 * the slot, which adds the card.
 */
#include "objects/cards/countdown/CountdownHosting.h"

#include "editor/textview/reach/TextViewWidget.h"
#include "model/reminders/ReminderSound.h"
#include "objects/cards/countdown/CountdownDatePrompt.h"
#include "objects/cards/countdown/FloatingCountdownView.h"

#include <QtCore/QDateTime>
#include <QtCore/QPointer>
#include <QtWidgets/QTextEdit>

namespace {

constexpr double oneWeek = 604800;

// A week from now, at the start of its hour.
Date proposedTarget(Date now)
{
    const Date weekAhead(now.secondsSinceReference() + oneWeek);
    QDateTime local = weekAhead.toQDateTime().toLocalTime();
    // Cut to the hour in local time: on a Monday at 14:37 the proposal is the next Monday at
    // 14:00. An invalid result falls back to the uncut week.
    local.setTime(QTime(local.time().hour(), 0));
    return local.isValid() ? Date::fromQDateTime(local) : weekAhead;
}

} // namespace

std::optional<QUuid> CountdownHosting::insert()
{
    // Read once, so the proposal and the picker's earliest date rest on the same moment.
    const Date started = now();
    QPointer<CountdownHosting> self(this);
    const auto answer = prompt().ask(
        &asTextEdit(m_kind.textView()),
        {tr("New Countdown"), tr("Count down to when?"), proposedTarget(started), true, started});
    // The prompt may run its own event loop, in which the note may close.
    if (!self || !answer)
        return std::nullopt;

    FloatingCountdown record;
    // Stays empty when the user gave no name.
    record.title = answer->name;
    record.targetDate = answer->date;
    record.finishSound = ReminderSound::none;
    record.showsSeconds = false;
    record.scale = 1;
    return m_kind.insertNew(
        record, {FloatingCountdownView::baseBodyWidth, FloatingCountdownView::baseBodyHeight},
        QStringLiteral("Insert Countdown"));
}
