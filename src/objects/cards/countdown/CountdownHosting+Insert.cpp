#include "objects/cards/countdown/CountdownHosting.h"

#include "editor/textview/MirvoTextView.h"
#include "model/reminders/ReminderSound.h"
#include "objects/cards/countdown/CountdownDatePrompt.h"

#include <QtCore/QDateTime>

namespace {

constexpr double oneWeek = 604800;

// A week from now, at the start of its hour.
Date proposedTarget(Date now)
{
    const Date weekAhead(now.secondsSinceReference() + oneWeek);
    QDateTime local = weekAhead.toQDateTime().toLocalTime();
    local.setTime(QTime(local.time().hour(), 0));
    return local.isValid() ? Date::fromQDateTime(local) : weekAhead;
}

} // namespace

std::optional<QUuid> CountdownHosting::insert()
{
    const Date started = now();
    QPointer<CountdownHosting> self(this);
    const auto answer =
        prompt().ask(&m_kind.textView(), {tr("New Countdown"), tr("Count down to when?"),
                                          proposedTarget(started), true, started});
    // The prompt may run its own event loop, in which the note may close.
    if (!self || !answer)
        return std::nullopt;

    constexpr double m = Kind::margin;
    const Point body = m_kind.insertionBodyOrigin({FloatingCountdownView::baseBodyWidth + 2 * m,
                                                   FloatingCountdownView::baseBodyHeight + 2 * m});
    FloatingCountdown record;
    record.id = QUuid::createUuid();
    record.title = answer->name;
    record.targetDate = answer->date;
    record.finishSound = ReminderSound::none;
    record.showsSeconds = false;
    record.addedAt = now();
    record.scale = 1;
    record.x = body.x;
    record.y = body.y;
    return m_kind.insert(record, QStringLiteral("Insert Countdown"));
}
