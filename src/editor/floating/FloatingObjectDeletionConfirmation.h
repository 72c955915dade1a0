#pragma once

#include "editor/floating/FloatingObjectDeletion.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>

class QWidget;
struct NoteReminder;

// The question before floating objects that carry a footnote or a reminder are deleted.
namespace FloatingObjectDeletionConfirmation {

// Whether a reminder of the note hangs on a status's object; the note's owner knows.
using ReminderLookup = std::function<bool(const FloatingObjectDeletionAttachmentStatus &)>;

struct Question
{
    QString message;
    QString informativeText;
};

// Nothing to ask when no status has a footnote or a reminder.
std::optional<Question> question(const QList<FloatingObjectDeletionAttachmentStatus> &statuses,
                                 const ReminderLookup &hasReminder = {});
// Shows the question as a modal warning; true means delete. Cancel is the default button, so
// Return and Escape both keep the objects.
bool present(QWidget *parent, const Question &question);

// The reminders of a note as the deletion sees them.
// The first reminder anchored exactly at `anchor`.
std::optional<QUuid> floatingObjectReminder(const QList<NoteReminder> &reminders,
                                            const ReminderAnchor &anchor);
// The reminders anchored to items of one floating checklist, in the note's order.
QList<QUuid> checklistItemReminderIDs(const QList<NoteReminder> &reminders,
                                      const QUuid &checklistID);
bool hasLiveReminder(const QList<NoteReminder> &reminders,
                     const FloatingObjectDeletionAttachmentStatus &status);
// Every reminder a confirmed deletion takes with it, each once, in the statuses' order.
QList<QUuid>
remindersOfDeletedObjects(const QList<NoteReminder> &reminders,
                          const QList<FloatingObjectDeletionAttachmentStatus> &statuses);

} // namespace FloatingObjectDeletionConfirmation
