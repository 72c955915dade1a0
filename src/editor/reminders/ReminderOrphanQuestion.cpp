/*
 * Builds a message box, opens it without blocking and hands the choice to a callback. The box
 * deletes itself on closing, and its handler keeps a copy of the callback that outlives the call.
 * Without a preview of the lost words, the text leaves out the quotation.
 */
#include "editor/reminders/ReminderOrphanQuestion.h"

#include "model/note/NoteReminder.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {

// The question's words keep the translations they had in the text view.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(MirvoTextView)
};

} // namespace

namespace ReminderOrphanQuestion {

void ask(QWidget *window, const NoteReminder &reminder, const std::function<void(bool)> &answer)
{
    auto *box = new QMessageBox(QMessageBox::Question, Words::tr("Delete Reminder?"),
                                Words::tr("Delete the reminder?"), QMessageBox::NoButton, window);
    box->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    const QString words = reminder.anchorTextPreview.value_or(QString());
    box->setInformativeText(words.isEmpty()
                                ? Words::tr("The text it was set on is gone.")
                                : Words::tr("The text “%1” it was set on is gone.").arg(words));
    QPushButton *keep = box->addButton(Words::tr("Keep"), QMessageBox::RejectRole);
    QPushButton *remove =
        box->addButton(Words::tr("Delete Reminder"), QMessageBox::DestructiveRole);
    box->setDefaultButton(keep);
    box->setEscapeButton(keep);
    // Compares the clicked button itself, so any way of closing the box other than the delete
    // button answers false.
    QObject::connect(box, &QMessageBox::finished, box,
                     [box, remove, answer] { answer(box->clickedButton() == remove); });
    // Returns while the box is still showing, so whatever the answer needs has to be held by the
    // callback.
    box->open();
}

} // namespace ReminderOrphanQuestion
