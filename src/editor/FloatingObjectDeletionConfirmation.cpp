/*
 * Decides whether deleting floating objects needs a question, words it, and asks it. question()
 * counts the footnotes and the reminders that the lookup confirms, and picks the text from the two
 * counts and the number of objects. ask() shows that text in a modal box and turns the outcome
 * into yes or no.
 */
#include "editor/FloatingObjectDeletionConfirmation.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace FloatingObjectDeletionConfirmation {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FloatingObjectDeletionConfirmation", text);
}

} // namespace

std::optional<Question> question(const QList<FloatingObjectDeletionAttachmentStatus> &statuses,
                                 const ReminderLookup &hasReminder)
{
    const auto footnotes = std::count_if(statuses.cbegin(), statuses.cend(),
                                         [](const auto &status) { return status.hasFootnote; });
    const auto reminders =
        std::count_if(statuses.cbegin(), statuses.cend(), [&hasReminder](const auto &status) {
            // The lookup is tested first because calling an empty std::function throws; without a
            // lookup, an anchor alone counts as no reminder.
            return hasReminder && status.reminderAnchor && hasReminder(*status.reminderAnchor);
        });
    if (footnotes == 0 && reminders == 0)
        return std::nullopt;
    // Goes by how many objects are deleted, not how many carry something: three objects with one
    // footnote between them get the plural wording.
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

bool ask(QWidget *parent, const QList<FloatingObjectDeletionAttachmentStatus> &statuses,
         const ReminderLookup &hasReminder)
{
    const auto asked = question(statuses, hasReminder);
    // With nothing attached the deletion goes ahead without a box.
    if (!asked)
        return true;
    // Heap-made: the parent may go while the question's own event loop runs.
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Warning, asked->message,
                                                asked->message, QMessageBox::NoButton, parent);
    box->setInformativeText(asked->informativeText);
    box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    QPushButton *remove = box->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    box->exec();
    // The pointer is null if the parent took the box with it during exec(), and that counts as not
    // confirmed, as does closing the box by anything but Delete.
    const bool confirmed = box && box->clickedButton() == remove;
    // Deleting is harmless when the box has already gone, since the pointer is then null.
    delete box;
    return confirmed;
}

} // namespace FloatingObjectDeletionConfirmation
