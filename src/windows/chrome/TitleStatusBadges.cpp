/*
 * Translates a note's record and its context into the list of status badges to show. forNote()
 * tests favourite, reminders and lock in turn and appends a complete value for each that applies,
 * with its look from badgeLabel() and its wording from text(). The values hold actions as enum
 * entries and run nothing themselves. A note with none of these states gives an empty list.
 */
#include "windows/chrome/TitleStatusBadges.h"

#include "model/note/record/NoteRecord.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/ReminderSummaryText.h"
#include "windows/window/NoteRootViewState.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// The lookup happens at each call, so badges built after a change of translator take the new
// wording.
QString text(const char *english)
{
    return QCoreApplication::translate("TitleStatusBadge", english);
}

StatusBadgeLabel badgeLabel(const NoteRecord &note, const TitleStatusBadge::Context &context,
                            const QString &glyph, double size, double factor)
{
    const double textOpacity = NoteRootViewState::clampedTextOpacity(note.textOpacity);
    // Filled by position, so the values must keep the order of StatusBadgeLabel's fields; the two
    // alphas share a type and could be swapped without a compile error.
    return {glyph,
            size,
            context.titleShown,
            badgeAccentHex(note),
            0.7 * textOpacity * factor,
            std::min(1.0, 0.84 * textOpacity * factor),
            context.paperIsDark};
}

} // namespace

QList<TitleStatusBadge> TitleStatusBadge::forNote(const NoteRecord &note, const Context &context)
{
    QList<TitleStatusBadge> badges;
    if (note.isPinned) {
        // Also filled by position: kind, label, tooltip, accessible name, value, hint, click,
        // menu. The empty braces are the accessible value, and dropping them would shift the hint
        // into its place.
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
        // One enabled reminder is enough to count as active; the silenced look needs all of them
        // disabled.
        const bool active = std::any_of(note.reminders.cbegin(), note.reminders.cend(),
                                        [](const NoteReminder &r) { return r.isEnabled; });
        const QString tooltip =
            nextReminderTooltip(note.reminders, context.now, ReminderDateTexts::current());
        // Both states open the panel on a click. The symbol, its strength, the accessible name and
        // the single menu item depend on whether a reminder is enabled, and the tooltip doubles as
        // the accessible value.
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
    // A locked note keeps its badge while it is unlocked; only the symbol, texts and actions turn
    // round. The click then locks it again, and removing the lock is offered in the menu of the
    // unlocked state alone.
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
