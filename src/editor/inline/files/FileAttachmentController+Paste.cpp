/*
 * Settles which id each pasted file record takes in this note. The ids already in the document or
 * the list are gathered first, then every record offered by the paste either keeps its id or gets
 * a fresh one with its own copy of the stored file. The adopted records join the list in one
 * change at the end.
 */
#include "editor/inline/files/FileAttachmentController.h"

#include "editor/inline/files/FileChipText.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/textview/MirvoTextView.h"
#include "model/inline/CopiedInlineObjects.h"
#include "model/richtext/AttributedText.h"
#include "model/values/Identifier.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QSet>

void FileAttachmentController::adoptPasted(AttributedText &text)
{
    // Text and list can disagree, so the ids of both count as taken.
    QSet<QUuid> inUse;
    for (const FileChipText::Character &chip : FileChipText::characters(*m_view.document()))
        inUse.insert(chip.id);
    for (const FileAttachment &attachment : std::as_const(m_attachments))
        inUse.insert(attachment.id);
    const AttachmentIntakeServices *services = m_view.intakeServices().get();
    // Without services the note stays unknown and only ids in this view force a copy.
    const std::optional<QUuid> note = services ? services->noteID(m_view) : std::nullopt;
    const auto copyOfStoredFile = [this](const FileAttachment &record) -> std::optional<QUuid> {
        if (!sidecarURL)
            return std::nullopt;
        const QString source = sidecarURL(record.id, record.fileExtension);
        const QUuid fresh = Identifier::make();
        const QString destination = sidecarURL(fresh, record.fileExtension);
        if (source.isEmpty() || destination.isEmpty() ||
            !StoreFiles::copyFileReplacingAtomically(source, destination))
            return std::nullopt;
        return fresh;
    };
    const List adopted = CopiedInlineObjects::adoptFileChips(
        text, [&](const FileAttachment &record) -> std::optional<QUuid> {
            const bool elsewhere =
                services && services->isAttachmentReferencedElsewhere(record.id, note);
            const std::optional<QUuid> id =
                inUse.contains(record.id) || elsewhere ? copyOfStoredFile(record) : record.id;
            // Reserving the id at once matters within one paste: if record A comes up twice, the
            // first may keep A while the second finds it taken and needs a copy.
            if (id)
                inUse.insert(*id);
            return id;
        });
    if (!adopted.isEmpty())
        applyAttachments(m_attachments + adopted);
}
