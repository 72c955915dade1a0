/*
 * Works out whether deleting floating objects calls for a question, words and shows it, and lists
 * the reminders that go with the objects. question() leaves it to the caller's lookup whether an
 * anchor still has a reminder. hasLiveReminder() and remindersOfDeletedObjects() share the same
 * matching: the object's exact anchor first, then, for a checklist, the anchors of its items.
 * Everything works on the lists passed in, and the deleting itself is left to the caller.
 */
#include "editor/floating/FloatingObjectDeletionConfirmation.h"

#include "model/note/NoteReminder.h"
#include "model/values/TranslationContext.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace FloatingObjectDeletionConfirmation {

namespace {

constexpr TranslationContext tr("FloatingObjectDeletionConfirmation");

} // namespace

std::optional<Question> question(const QList<FloatingObjectDeletionAttachmentStatus> &statuses,
                                 const ReminderLookup &hasReminder)
{
    const auto footnotes = std::count_if(statuses.cbegin(), statuses.cend(),
                                         [](const auto &status) { return status.hasFootnote; });
    const auto reminders =
        std::count_if(statuses.cbegin(), statuses.cend(), [&hasReminder](const auto &status) {
            // An empty lookup is tested first, since calling it would throw. Without one, reminder
            // anchors count for nothing and only footnotes can raise the question.
            return hasReminder && status.reminderAnchor && hasReminder(status);
        });
    if (footnotes == 0 && reminders == 0)
        return std::nullopt;
    // The wording follows the number of objects, not of attachments: three objects with one
    // footnote among them get the plural text.
    const bool single = statuses.size() < 2;
    Question result;
    result.message = single ? tr("Delete this object?") : tr("Delete these objects?");
    if (footnotes > 0 && reminders > 0) {
        result.informativeText =
            single ? tr("This object has a reminder or footnote attached. Deleting will remove it.")
                   : tr("One or more selected objects have a reminder or footnote attached. "
                        "Deleting will remove those attachments.");
    } else if (reminders > 0) {
        result.informativeText =
            single ? tr("This object has a reminder attached. Deleting will remove it.")
                   : tr("One or more selected objects have a reminder attached. Deleting will "
                        "remove it.");
    } else {
        result.informativeText =
            single ? tr("This object has a footnote attached. Deleting will remove it.")
                   : tr("One or more selected objects have a footnote attached. Deleting will "
                        "remove it.");
    }
    return result;
}

bool present(QWidget *parent, const Question &question)
{
    // Heap-made: the parent may go while the question's own event loop runs.
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Warning, question.message,
                                                question.message, QMessageBox::NoButton, parent);
    box->setInformativeText(question.informativeText);
    QPushButton *cancel = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    QPushButton *remove = box->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    box->exec();
    // If the box was destroyed along with its parent during exec(), the QPointer is null here:
    // that counts as a no, and the delete below does nothing.
    const bool confirmed = box && box->clickedButton() == remove;
    delete box;
    return confirmed;
}

std::optional<QUuid> floatingObjectReminder(const QList<NoteReminder> &reminders,
                                            const ReminderAnchor &anchor)
{
    const auto found =
        std::find_if(reminders.cbegin(), reminders.cend(),
                     [&anchor](const auto &reminder) { return reminder.anchor == anchor; });
    return found == reminders.cend() ? std::nullopt : std::optional(found->id);
}

QList<QUuid> checklistItemReminderIDs(const QList<NoteReminder> &reminders,
                                      const QUuid &checklistID)
{
    QList<QUuid> ids;
    for (const NoteReminder &reminder : reminders) {
        // A reminder may have no anchor, so that is tested before its fields are read. An item's
        // anchor is matched by the id of its checklist, so one call finds the reminders of all the
        // items.
        if (reminder.anchor &&
            reminder.anchor->kind == ReminderAnchor::Kind::floatingChecklistItem &&
            reminder.anchor->id == checklistID)
            ids.append(reminder.id);
    }
    return ids;
}

namespace {

bool isChecklist(const ReminderAnchor &anchor)
{
    return anchor.kind == ReminderAnchor::Kind::floatingChecklist;
}

} // namespace

// A status without an anchor has no reminder. A checklist also counts as having one when only its
// items do, so the answer is true for every status from which remindersOfDeletedObjects() would
// take an id.
bool hasLiveReminder(const QList<NoteReminder> &reminders,
                     const FloatingObjectDeletionAttachmentStatus &status)
{
    if (!status.reminderAnchor)
        return false;
    if (floatingObjectReminder(reminders, *status.reminderAnchor))
        return true;
    return isChecklist(*status.reminderAnchor) &&
           !checklistItemReminderIDs(reminders, status.reminderAnchor->id).isEmpty();
}

QList<QUuid>
remindersOfDeletedObjects(const QList<NoteReminder> &reminders,
                          const QList<FloatingObjectDeletionAttachmentStatus> &statuses)
{
    QList<QUuid> ids;
    // Several statuses can lead to the same reminder; the first place an id takes is kept, so A,
    // B, A gives A, B.
    const auto take = [&ids](const QUuid &id) {
        if (!ids.contains(id))
            ids.append(id);
    };
    for (const auto &status : statuses) {
        if (!status.reminderAnchor)
            continue;
        if (const auto own = floatingObjectReminder(reminders, *status.reminderAnchor))
            take(*own);
        // The checklist's own reminder is already in the list by now, so its items' reminders come
        // after it.
        if (isChecklist(*status.reminderAnchor)) {
            for (const QUuid &item : checklistItemReminderIDs(reminders, status.reminderAnchor->id))
                take(item);
        }
    }
    return ids;
}

} // namespace FloatingObjectDeletionConfirmation
