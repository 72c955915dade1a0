#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

struct NoteReminder;

// Which of the popover's note actions a note offers, and the texts that depend on the note.
// Used by the popover's actions block and its hold rows.
namespace NoteActionRules {

// "Redact" needs a selection with something besides white space in it.
bool offersRedact(const QString &selectedText);
// "Remove Redaction" needs a selection touching redacted text; white space alone is enough.
bool offersRemoveRedaction(const QString &selectedText, bool selectionContainsBlackout);
// A locked note is archived only while it is unlocked: archiving writes its text in the clear.
bool canArchive(bool isLocked, bool isUnlocked);
// The delete alert names the reminders only when one of them is still enabled.
QString deleteConfirmMessage(const QList<NoteReminder> &reminders);

} // namespace NoteActionRules
