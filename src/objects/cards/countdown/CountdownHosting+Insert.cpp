#include "objects/cards/countdown/CountdownHosting.h"

#include "editor/MirvoTextView.h"
#include "model/reminders/ReminderSound.h"
#include "objects/cards/countdown/CountdownDatePrompt.h"
#include "objects/hosting/FloatingObjectHost.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QScrollArea>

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

double limitedCoordinate(double value)
{
    return std::isfinite(value) ? std::clamp(value, -1'000'000.0, 1'000'000.0) : 0;
}

} // namespace

std::optional<QUuid> CountdownHosting::insert()
{
    MirvoTextView &textView = m_host.textView();
    const Date started = now();
    QPointer<CountdownHosting> self(this);
    const auto answer = prompt().ask(&textView, {tr("New Countdown"), tr("Count down to when?"),
                                                 proposedTarget(started), true, started});
    // The prompt may run its own event loop, in which the note may close.
    if (!self || !answer)
        return std::nullopt;

    constexpr double m = FloatingCountdownView::margin;
    const Size frame{FloatingCountdownView::baseBodyWidth + 2 * m,
                     FloatingCountdownView::baseBodyHeight + 2 * m};
    const Point spot = m_host.freeInsertionOrigin(frame, m_host.fallbackInsertionOrigin(frame));

    FloatingCountdown record;
    record.id = QUuid::createUuid();
    record.title = answer->name;
    record.targetDate = answer->date;
    record.finishSound = ReminderSound::none;
    record.showsSeconds = false;
    record.addedAt = now();
    record.scale = 1;
    record.x = limitedCoordinate(spot.x + m);
    record.y = limitedCoordinate(spot.y + m);

    QList<FloatingCountdown> records = m_slot->records();
    records.append(record);
    apply(records, QStringLiteral("Insert Countdown"));
    select(record.id);
    QScrollArea *area = textView.enclosingScrollArea();
    if (FloatingCountdownView *view = m_slot->view(record.id);
        view && area && textView.scrollGuardAllowsScrolling()) {
        const QRect shown = view->geometry().adjusted(-16, -16, 16, 16);
        const QPoint centre = textView.viewport()->mapTo(&textView, shown.center());
        area->ensureVisible(centre.x(), centre.y(), shown.width() / 2, shown.height() / 2);
    }
    return record.id;
}
