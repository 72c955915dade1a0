/*
 * Decides from the selection, the lock state and the reminders which note actions are offered and
 * how the delete alert reads. The functions keep no state, so callers ask again whenever one of
 * these inputs changes.
 */
#include "model/popover/NoteActionRules.h"

#include "model/note/NoteReminder.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace NoteActionRules {

bool offersRedact(const QString &selectedText)
{
    return !selectedText.trimmed().isEmpty();
}

bool offersRemoveRedaction(const QString &selectedText, bool selectionContainsBlackout)
{
    // The flag alone is not enough: with nothing selected the action is not offered even if the
    // flag is set.
    return !selectedText.isEmpty() && selectionContainsBlackout;
}

bool canArchive(bool isLocked, bool isUnlocked)
{
    return !isLocked || isUnlocked;
}

QString deleteConfirmMessage(const QList<NoteReminder> &reminders)
{
    const bool anyEnabled = std::ranges::any_of(
        reminders, [](const NoteReminder &reminder) { return reminder.isEnabled; });
    // Translations are looked up by context and source text, so rewording either message means
    // updating its translations too.
    return anyEnabled ? QCoreApplication::translate(
                            "NoteActions", "This note will remain in Recently Deleted for 30 "
                                           "days. Active reminders will also be removed.")
                      : QCoreApplication::translate(
                            "NoteActions", "This note will remain in Recently Deleted for 30 days.");
}

} // namespace NoteActionRules
