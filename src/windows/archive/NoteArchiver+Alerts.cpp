/*
 * Builds the question and the notices that archiving shows. The question is a message box begun at
 * the alert anchor, and its answer arrives in a callback that may start the archive. The three
 * notices are okAlert requests handed to postAlert, and nothing comes back from them to the
 * archiving code.
 */
#include "windows/archive/NoteArchiver.h"

#include "widgets/popovers/AnchoredAlert.h"
#include "windows/manager/rooms/NoteWindowAlerts.h"
#include "windows/services/OkAlert.h"

#include <QtWidgets/QMessageBox>

void NoteArchiver::confirmArchiveUnlockedLockedNote(std::function<bool()> archive,
                                                    std::function<void(bool)> answered)
{
    AlertRequest question;
    question.style = AlertRequest::Style::Warning;
    question.message = tr("Archive this locked note?");
    question.informativeText = tr("The note is unlocked right now, so it will be archived as a "
                                  "readable text file without lock protection.");
    // Archive has to stay first: the handler below compares the response with firstButtonResponse,
    // so with the two swapped, Cancel would archive the note.
    question.buttons = {tr("Archive"), tr("Cancel")};
    QMessageBox *box = AnchoredAlert::make(question);
    box->setObjectName(QStringLiteral("archiveLockedNoteConfirmation"));
    AnchoredAlert::begin(
        box, m_alerts.alertAnchor(), nullptr,
        [archive = std::move(archive), answered = std::move(answered)](int response) {
            // The && runs archive() for the first button alone. Cancelling leaves started false,
            // and so does an archive() that refuses, so `answered` hears false in both cases.
            const bool started = response == AnchoredAlert::firstButtonResponse && archive();
            if (answered)
                answered(started);
        });
}

void NoteArchiver::showLockedNoteCannotBeArchivedAlert()
{
    m_alerts.postAlert(okAlert(
        AlertRequest::Style::Informational, tr("This note is locked"),
        tr("Locked notes can't be archived because the archive would not include the protected "
           "content. Remove the note's lock first.")));
}

void NoteArchiver::showArchiveMissingAttachmentsAlert(int count)
{
    m_alerts.postAlert(okAlert(
        AlertRequest::Style::Warning, tr("Archive saved with missing attachments"),
        tr("%1 attachments couldn't be written to the archive's _files folder. The original note "
           "was not removed. Check that your disk has free space, then try again.")
            .arg(count)));
}

void NoteArchiver::showArchiveSaveFailedAlert(const QString &error)
{
    m_alerts.postAlert(
        okAlert(AlertRequest::Style::Critical, tr("Mirvo couldn't save the archive"),
                tr("The archive file could not be written. Please check that your disk has free "
                   "space.\n\nError: %1")
                    .arg(error)));
}
