/*
 * Puts a card's note, its distance from the selected card and its callbacks into the words and
 * actions offered to assistive technology. The title helper supplies the label here and the
 * visible title of the plain face too, so both name an untitled note alike. Nothing here changes
 * the card: texts and actions are built afresh on each call.
 */
#include "widgets/fan/cards/FanCardSlot.h"

#include "widgets/fan/cards/FanCardText.h"

namespace {

// Calls the callback when there is one.
std::function<void()> callingIfSet(const std::function<void()> &callback)
{
    // Captured by value: the parameter is a reference, and the returned function may run after the
    // caller's own has gone.
    return [callback] {
        if (callback)
            callback();
    };
}

} // namespace

QString FanCardSlot::accessibilityTitle(const NotePreview &note)
{
    // A title of nothing but spaces trims to empty, so it too reads as untitled.
    const QString title = note.title.trimmed();
    return title.isEmpty() ? fanCardText("Untitled") : title;
}

QString FanCardSlot::positionDescription(qint64 distance)
{
    // Negative distances lie before the selected card: -3 gives the count 3 with the "before"
    // wording.
    if (distance == 0)
        return fanCardText("Selected card");
    // The count as unsigned, so that no distance overflows when negated.
    const quint64 count = distance < 0 ? 0 - quint64(distance) : quint64(distance);
    return (distance < 0 ? fanCardText("%1 cards before selected")
                         : fanCardText("%1 cards after selected"))
        .arg(count);
}

QString FanCardSlot::accessibilityValueText(const NotePreview &note, qint64 distance)
{
    QStringList parts{positionDescription(distance)};
    if (note.isPinned)
        parts.append(fanCardText("Favorite"));
    if (note.isLocked)
        parts.append(fanCardText("Locked"));
    if (note.stackName)
        parts.append(fanCardText("In stack %1").arg(*note.stackName));
    // Silencing is mentioned only for a note that has reminders.
    if (note.hasReminders)
        parts.append(note.remindersSilenced ? fanCardText("Reminder silenced")
                                            : fanCardText("Reminder set"));
    if (!note.floaters.isEmpty())
        parts.append(fanCardText("%1 attachments").arg(note.floaters.size()));
    return parts.join(QStringLiteral(", "));
}

QString FanCardSlot::accessibilityLabel() const
{
    return fanCardText("Note: %1").arg(accessibilityTitle(m_inputs.note));
}

QString FanCardSlot::accessibilityHint() const
{
    return fanCardText(
        "Opens the note. Additional note actions are available from the actions menu.");
}

QList<FanCardSlot::NamedAction> FanCardSlot::accessibilityActions() const
{
    const NotePreview &note = m_inputs.note;
    // A locked note already unlocked for this session is offered locking again; both titles run
    // the same toggle callback.
    const bool opensLocked = note.isLocked && !note.isSessionUnlocked;
    return {
        {fanCardText("Open Note"), callingIfSet(m_callbacks.onTap)},
        {note.isPinned ? fanCardText("Remove Favorite") : fanCardText("Favorite Note"),
         callingIfSet(m_callbacks.onTogglePin)},
        {opensLocked ? fanCardText("Unlock Note") : fanCardText("Lock Note"),
         callingIfSet(m_callbacks.onToggleLock)},
        {fanCardText("Set Reminder"), callingIfSet(m_callbacks.onSetReminder)},
        {fanCardText("Delete Note"), callingIfSet(m_callbacks.onDelete)},
    };
}
