#include "windows/chrome/TitleStatusBadges.h"

#include "model/note/NoteRecord.h"
#include "windows/window/NoteRootViewState.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <algorithm>

namespace {

QString text(const char *english)
{
    return QCoreApplication::translate("TitleStatusBadge", english);
}

// Reminders keep their fire date among the members modelled later; a reminder without a
// readable one has no next firing to show.
std::optional<Date> nextFireDate(const NoteReminder &reminder)
{
    const auto date = Json<Date>::read(reminder.retained.asRead.value(u"nextFireDate"));
    return date ? std::optional<Date>(*date) : std::nullopt;
}

StatusBadgeLabel badgeLabel(const NoteRecord &note, const TitleStatusBadge::Context &context,
                       const QString &glyph, double size, double factor)
{
    const double textOpacity = NoteRootViewState::clampedTextOpacity(note.textOpacity);
    return {glyph,
            size,
            context.titleShown,
            badgeAccentHex(note),
            0.7 * textOpacity * factor,
            std::min(1.0, 0.84 * textOpacity * factor),
            context.paperIsDark};
}

} // namespace

QString reminderBadgeTooltip(const QList<NoteReminder> &reminders, Date now)
{
    std::optional<Date> next;
    for (const NoteReminder &reminder : reminders) {
        if (!reminder.isEnabled)
            continue;
        if (const auto fires = nextFireDate(reminder); fires && (!next || *fires < *next))
            next = fires;
    }
    const bool anyEnabled = std::any_of(reminders.cbegin(), reminders.cend(),
                                        [](const NoteReminder &r) { return r.isEnabled; });
    if (!anyEnabled)
        return text("Reminders silenced. Right-click to re-enable");
    if (!next)
        return text("Right-click to silence");
    const QDateTime fires = next->toQDateTime().toLocalTime();
    const QDate today = now.toQDateTime().toLocalTime().date();
    const QLocale locale;
    QString day;
    if (fires.date() == today)
        day = text("Today");
    else if (fires.date() == today.addDays(1))
        day = text("Tomorrow");
    else
        day = locale.toString(fires.date(), QStringLiteral("ddd, MMM d"));
    return text("Next: %1 %2. Right-click to silence")
        .arg(day, locale.toString(fires.time(), QLocale::ShortFormat));
}

QList<TitleStatusBadge> TitleStatusBadge::forNote(const NoteRecord &note, const Context &context)
{
    QList<TitleStatusBadge> badges;
    if (note.isPinned) {
        badges.append({TitleBadgeKind::Favourite,
                       badgeLabel(note, context, QStringLiteral("star.fill"), 11, 1),
                       text("Favorited"),
                       text("Favorited note"),
                       {},
                       text("Removes this note from favorites"),
                       TitleBadgeAction::Unfavourite,
                       {{text("Unfavorite Note"), TitleBadgeAction::Unfavourite}}});
    }
    if (!note.reminders.isEmpty()) {
        const bool active = std::any_of(note.reminders.cbegin(), note.reminders.cend(),
                                        [](const NoteReminder &r) { return r.isEnabled; });
        const QString tooltip = reminderBadgeTooltip(note.reminders, context.now);
        badges.append({TitleBadgeKind::Reminders,
                       active ? badgeLabel(note, context, QStringLiteral("alarm.fill"), 11, 1)
                              : badgeLabel(note, context, QStringLiteral("zzz"), 13, 0.55),
                       tooltip,
                       active ? text("Active reminders") : text("Reminders silenced"),
                       tooltip,
                       text("Opens this note's reminders"),
                       TitleBadgeAction::OpenReminderPanel,
                       {active ? TitleBadgeMenuItem{text("Silence Reminders"),
                                                    TitleBadgeAction::SilenceReminders}
                               : TitleBadgeMenuItem{text("Unsilence Reminders"),
                                                    TitleBadgeAction::UnsilenceReminders}}});
    }
    if (note.isLocked && context.includesLockBadge) {
        const bool open = context.unlocked;
        badges.append(
            {TitleBadgeKind::Lock,
             badgeLabel(note, context,
                        open ? QStringLiteral("lock.open.fill") : QStringLiteral("lock.fill"), 11,
                        1),
             open ? text("Unlocked") : text("Locked"),
             open ? text("Unlocked note") : text("Locked note"),
             {},
             open ? text("Locks this note now") : text("Unlocks this note"),
             open ? TitleBadgeAction::Relock : TitleBadgeAction::Unlock,
             open ? QList<TitleBadgeMenuItem>{{text("Lock Now"), TitleBadgeAction::Relock},
                                              {text("Remove Lock\u2026"),
                                               TitleBadgeAction::RemoveLock}}
                  : QList<TitleBadgeMenuItem>{
                        {text("Unlock Note\u2026"), TitleBadgeAction::Unlock}}});
    }
    return badges;
}
