/*
 * Sends a note's text to the user's phone as a message. The text is built once at the start and
 * carried through up to two alerts, a prompt for the number when none is saved and a confirmation
 * showing number and text, before the phone messenger gets it. The alerts answer through
 * callbacks, so each later step runs from the one before it and first checks that this object
 * still exists. Edits made while an alert is open do not reach the message.
 */
#include "windows/sharing/NoteSharing.h"

#include "platform/phone/PhoneMessenger.h"
#include "store/NoteStore.h"
#include "widgets/popovers/AnchoredAlert.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/services/OkAlert.h"
#include "windows/services/PreferenceAssignment.h"
#include "windows/sharing/PhoneNumberEntry.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPlainTextEdit>

using namespace Qt::StringLiterals;

// The text comes first because building it also commits pending edits and checks the lock; when
// that fails, no phone alert opens. A saved number that is an empty string counts as none.
void NoteSharing::sendNoteToPhone(const QUuid &noteID)
{
    const std::optional<QString> text = noteShareText(noteID);
    if (!text)
        return;
    const std::optional<QString> saved = m_store.preferences().phoneNumber;
    if (saved && !saved->isEmpty())
        confirmAndSendToPhone(*text, *saved);
    else
        promptForPhoneNumber(*text);
}

void NoteSharing::promptForPhoneNumber(const QString &text)
{
    AlertRequest question;
    question.style = AlertRequest::Style::Informational;
    question.message = tr("Send to Phone");
    question.informativeText = tr("Enter a phone number to quickly send notes to your phone. "
                                  "Saved number can be changed in Preferences.");
    // The order matters: the callback takes the first button as consent, so "Save & Send" has to
    // stay in front.
    question.buttons = {tr("Save & Send"), tr("Cancel")};
    auto *field = new QLineEdit;
    field->setObjectName(u"phoneNumberField"_s);
    field->setPlaceholderText(tr("+1 (555) 555-5555"));
    field->setFixedSize(260, 24);
    QMessageBox *box = AnchoredAlert::make(question, field);
    box->setObjectName(u"phoneNumberPrompt"_s);
    field->setFocus();
    // Becomes null when the field is destroyed, so a late answer is dropped instead of reading a
    // deleted widget.
    const QPointer<QLineEdit> entry(field);
    AnchoredAlert::begin(
        box, m_windows.alertAnchor(), nullptr, [self = QPointer(this), entry, text](int response) {
            if (!self || !entry || response != AnchoredAlert::firstButtonResponse)
                return;
            // What is saved and sent is the value the check returns, not the raw entry.
            const std::optional<QString> number = PhoneNumberEntry::accepted(entry->text());
            // A refused entry ends the attempt: nothing is saved, and the user has to start the
            // command again.
            if (!number) {
                self->m_windows.postAlert(okAlert(AlertRequest::Style::Warning,
                                                  tr("Invalid Phone Number"),
                                                  tr("Please enter a valid phone number.")));
                return;
            }
            // Saved before the confirmation, so cancelling there still keeps the number, and the
            // next send goes straight to confirming.
            assignPreference(self->m_store, &AppPreferences::phoneNumber, std::optional(*number));
            self->confirmAndSendToPhone(text, *number);
        });
}

// Nothing leaves for another device unseen: the number and the text are shown first.
void NoteSharing::confirmAndSendToPhone(const QString &text, const QString &number)
{
    AlertRequest question;
    question.style = AlertRequest::Style::Informational;
    question.message = tr("Send this note to %1?").arg(number);
    question.informativeText = tr("The text is sent as a message from your phone:");
    question.buttons = {tr("Send"), tr("Cancel")};
    // The text shown as it is, whatever markup it holds.
    auto *preview = new QPlainTextEdit(text);
    preview->setObjectName(u"sendToPhoneText"_s);
    // Read-only because the callback sends the captured text; edits made in the preview would not
    // be part of it.
    preview->setReadOnly(true);
    preview->setFixedSize(360, 160);
    QMessageBox *box = AnchoredAlert::make(question, preview);
    box->setObjectName(u"sendToPhoneConfirmation"_s);
    // The number stands in the message, and Qt's default format would render anything there that
    // looks like markup.
    box->setTextFormat(Qt::PlainText);
    AnchoredAlert::begin(box, m_windows.alertAnchor(), nullptr,
                         [self = QPointer(this), text, number](int response) {
                             // Cancel, or any response other than the first button, sends nothing.
                             if (self && response == AnchoredAlert::firstButtonResponse)
                                 self->sendTextToPhone(text, number);
                         });
}

void NoteSharing::sendTextToPhone(const QString &text, const QString &number)
{
    // A missing messenger is treated as an unavailable phone, so both cases end in the same alert.
    const PhoneMessenger::Outcome outcome =
        m_shell.connections.phoneMessenger ? m_shell.connections.phoneMessenger->send(number, text)
                                           : PhoneMessenger::Outcome::NotAvailable;
    switch (outcome) {
    case PhoneMessenger::Outcome::Sent:
        return;
    case PhoneMessenger::Outcome::NotAvailable:
        m_windows.postAlert(okAlert(AlertRequest::Style::Warning, tr("Phone Not Available"),
                                    tr("Make sure your phone is paired with this computer in "
                                       "KDE Connect and within reach, then try again.")));
        return;
    // The text is not kept for another attempt; trying again means starting from the note, which
    // builds it afresh.
    case PhoneMessenger::Outcome::Failed:
        m_windows.postAlert(okAlert(AlertRequest::Style::Warning, tr("Message Not Sent"),
                                    tr("Your phone didn’t take the message. Try again.")));
        return;
    }
}
