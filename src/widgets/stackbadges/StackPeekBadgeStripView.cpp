/*
 * Builds a stacked note's row of badges and passes their clicks on to the owner. The constructor
 * works from a snapshot of the note's record and adds, from left to right, only the badges that
 * its state calls for; later changes to the record do not reach the row. Whether a locked note is
 * open at the moment is not in the snapshot: the owner is asked for it when the label is set and
 * again on a click.
 */
#include "widgets/stackbadges/StackPeekBadgeStripView.h"

#include "model/note/record/NoteRecord.h"
#include "model/values/TranslationContext.h"
#include "widgets/stackbadges/StackPeekBadgeButton.h"
#include "widgets/stackbadges/StackPeekBadgeStripOwner.h"

#include <QtCore/QEvent>
#include <algorithm>

namespace {

constexpr double glyphSize = 10;
constexpr double silencedGlyphSize = 11;

constexpr TranslationContext translated("StackPeekBadgeStripView");

} // namespace

StackPeekBadgeStripView::Values StackPeekBadgeStripView::valuesFromRecord(const NoteRecord &record)
{
    Values values;
    values.noteID = record.id;
    values.isPinned = record.isPinned;
    values.hasReminders = !record.reminders.isEmpty();
    // The first test matters because none_of is true for an empty list, which would make a note
    // without reminders count as silenced. One enabled reminder among several is enough to make
    // this false.
    values.remindersAllSilenced =
        values.hasReminders &&
        std::none_of(record.reminders.cbegin(), record.reminders.cend(),
                     [](const NoteReminder &reminder) { return reminder.isEnabled; });
    values.isLocked = record.isLocked;
    values.textHex = record.textColorHex();
    values.textOpacity = record.textOpacity;
    return values;
}

StackPeekBadgeStripView *StackPeekBadgeStripView::fromRecord(const NoteRecord &record,
                                                             StackPeekBadgeStripOwner *owner,
                                                             QWidget *parent)
{
    return new StackPeekBadgeStripView(valuesFromRecord(record), owner, parent);
}

StackPeekBadgeStripView::StackPeekBadgeStripView(Values values, StackPeekBadgeStripOwner *owner,
                                                 QWidget *parent)
    : QWidget(parent), m_values(std::move(values)), m_owner(owner)
{
    setObjectName(QStringLiteral("stack-peek-badge-strip"));
    // A badge that is not added leaves its pointer null, which event() relies on for the lock.
    if (m_values.isPinned)
        m_pin = addBadge(QStringLiteral("star.fill"), glyphSize, false, translated("Unpin note"),
                         &StackPeekBadgeStripView::unpin);
    if (m_values.hasReminders) {
        const bool silenced = m_values.remindersAllSilenced;
        m_reminders =
            addBadge(silenced ? QStringLiteral("zzz") : QStringLiteral("alarm.fill"),
                     silenced ? silencedGlyphSize : glyphSize, silenced,
                     translated("Manage reminders"), &StackPeekBadgeStripView::openReminders);
    }
    // Depends on the note being locked at all, so the badge stays while the note is open and then
    // offers to lock it again.
    if (m_values.isLocked)
        m_lock = addBadge(QStringLiteral("lock.fill"), glyphSize, false, lockLabel(),
                          &StackPeekBadgeStripView::toggleLock);
    // Has to follow the last addBadge, since the size comes from the number of badges added.
    resize(sizeHint());
}

StackPeekBadgeButton *StackPeekBadgeStripView::addBadge(const QString &symbol, double size,
                                                        bool dimmed, const QString &label,
                                                        void (StackPeekBadgeStripView::*action)())
{
    auto *badge = new StackPeekBadgeButton(
        {symbol, size, dimmed, m_values.textHex, m_values.textOpacity}, this);
    badge->setAccessibleName(label);
    // The count before this badge is its place in the row, so absent badges leave no gap. With a
    // spacing of 4, badges would start at 0, 32 and 64.
    badge->move(m_badgeCount * (StackPeekBadgeButton::side + spacing), 0);
    connect(badge, &QAbstractButton::clicked, this, action);
    ++m_badgeCount;
    return badge;
}

QSize StackPeekBadgeStripView::sizeHint() const
{
    // With no badges the formula below would give a negative width. For three badges and a spacing
    // of 4 it gives 28 + 2 · 32 = 92, with no spacing after the last.
    if (m_badgeCount == 0)
        return {0, 0};
    const int step = StackPeekBadgeButton::side + spacing;
    return {StackPeekBadgeButton::side + step * (m_badgeCount - 1), StackPeekBadgeButton::side};
}

QString StackPeekBadgeStripView::lockLabel() const
{
    // Without an owner the note counts as still sealed, so the label offers to unlock it.
    const bool unlocked = m_owner && m_owner->isNoteUnlocked(m_values.noteID);
    return translated(unlocked ? "Lock note" : "Unlock note");
}

bool StackPeekBadgeStripView::event(QEvent *event)
{
    // The lock state changes without a rebuild: the label is read again with every paint.
    if (event->type() == QEvent::Paint && m_lock)
        m_lock->setAccessibleName(lockLabel());
    return QWidget::event(event);
}

void StackPeekBadgeStripView::unpin()
{
    // A row without an owner still shows its badges, but their clicks do nothing.
    if (m_owner)
        m_owner->unpinNote(m_values.noteID);
}

void StackPeekBadgeStripView::openReminders()
{
    if (m_owner)
        m_owner->openNoteReminders(m_values.noteID);
}

void StackPeekBadgeStripView::toggleLock()
{
    if (!m_owner)
        return;
    // Asked at the click rather than taken from the label, which is only as recent as the last
    // paint; the note may have been sealed or opened since then.
    if (m_owner->isNoteUnlocked(m_values.noteID))
        m_owner->relockNote(m_values.noteID);
    else
        m_owner->unlockNote(m_values.noteID);
}
