#include "objects/references/contacts/ContactCardHosting.h"

#include "editor/intake/ContactPhotos.h"
#include "editor/textview/MirvoTextView.h"
#include "model/objects/cards/ContactAvatarImage.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/references/contacts/ContactPromptDialog.h"

#include <QtCore/QPointer>
#include <QtWidgets/QFileDialog>

namespace {

// Runs a prompt made on the heap: closing the note during its event loop deletes the note's
// windows, and the dialog with them. True when it was accepted and still exists.
template<class Dialog> bool accepted(const QPointer<Dialog> &dialog)
{
    return dialog->exec() == QDialog::Accepted && dialog;
}

} // namespace

void ContactCardHosting::rename(const QUuid &id)
{
    const auto found = card(id);
    if (!found)
        return;
    QPointer<ContactCardHosting> self(this);
    QPointer dialog = new ContactNameDialog(found->name, m_host.textView().window());
    const bool saved = accepted(dialog);
    const auto name = saved ? dialog->enteredName() : std::nullopt;
    delete dialog;
    // The text view, and this hosting with it, may have closed while the prompt was open.
    if (!self || !name)
        return;
    auto current = card(id);
    if (!current)
        return;
    current->name = *name;
    update(*current, QStringLiteral("Rename Contact"));
}

void ContactCardHosting::addInfo(const QUuid &id)
{
    const auto found = card(id);
    if (!found)
        return;
    QPointer<ContactCardHosting> self(this);
    QPointer dialog = new ContactInfoDialog(*found, beep, m_host.textView().window());
    const bool saved = accepted(dialog);
    std::optional<FloatingContactCard> edited;
    if (saved && self) {
        if (const auto current = card(id))
            edited = dialog->editedCard(*current);
    }
    delete dialog;
    if (self && edited)
        update(*edited, QStringLiteral("Add Info"));
}

void ContactCardHosting::choosePhoto(const QUuid &id)
{
    if (m_host.textView().isReadOnly() || !card(id))
        return;
    QPointer<ContactCardHosting> self(this);
    QWidget *parent = m_host.textView().window();
    const std::optional<QString> path =
        chooseImageFile ? chooseImageFile(parent)
                        : std::optional(QFileDialog::getOpenFileName(
                              parent, tr("Choose Photo"), QString(),
                              tr("Images (*.png *.jpg *.jpeg *.gif *.tif *.tiff *.heic *.webp "
                                 "*.bmp)")));
    if (!self || !path || path->isEmpty())
        return;
    m_host.textView().contactPhotos().changeContactPhoto(
        id, [file = *path] { return ContactAvatarImage::readFile(file); });
}
