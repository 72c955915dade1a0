#pragma once

#include "editor/FloatingObjectDeletion.h"

#include <functional>

class QWidget;

// The question before floating objects that carry a footnote or a reminder are deleted.
namespace FloatingObjectDeletionConfirmation {

// Whether a reminder of the note hangs on an anchor; the note's owner knows.
using ReminderLookup = std::function<bool(const ReminderAnchor &)>;

struct Question
{
    QString message;
    QString informativeText;
};

// Nothing to ask when no status has a footnote or a reminder.
std::optional<Question> question(const QList<FloatingObjectDeletionAttachmentStatus> &statuses,
                                 const ReminderLookup &hasReminder = {});
// Asks in a modal warning when there is something to ask; true means delete.
bool ask(QWidget *parent, const QList<FloatingObjectDeletionAttachmentStatus> &statuses,
         const ReminderLookup &hasReminder = {});

} // namespace FloatingObjectDeletionConfirmation
