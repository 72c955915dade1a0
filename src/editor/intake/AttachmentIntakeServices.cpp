/*
 * Gives the default answers for the services a provider may leave as they are: shared application
 * helpers, a preference default, or nothing at all. Only attachmentFilePath builds on another
 * service, attachmentFolder, which each provider must supply.
 */
#include "editor/intake/AttachmentIntakeServices.h"

#include "model/preferences/AppPreferences.h"
#include "platform/desktop/PromisedFileReceiver.h"
#include "platform/process/MediaFileInspector.h"
#include "platform/process/VideoShrinker.h"
#include "store/attachments/AttachmentFolder.h"

std::shared_ptr<const MediaFileInspector> AttachmentIntakeServices::mediaFileInspector() const
{
    // Created on the first call and then shared by all services objects that keep this default.
    static const auto ffprobe = std::make_shared<const FfprobeMediaFileInspector>();
    return ffprobe;
}

std::shared_ptr<VideoShrinker> AttachmentIntakeServices::videoShrinker() const
{
    return nullptr;
}

QString AttachmentIntakeServices::attachmentFilePath(const QUuid &attachmentID,
                                                     const QString &fileExtension) const
{
    // Without a store the result stays empty, so callers must test for that before using it as a
    // path.
    const QString folder = attachmentFolder();
    return folder.isEmpty() ? QString()
                            : AttachmentFolder(folder).filePath(attachmentID, fileExtension);
}

bool AttachmentIntakeServices::isAttachmentReferencedElsewhere(const QUuid &,
                                                               const std::optional<QUuid> &) const
{
    return false;
}

std::optional<QString> AttachmentIntakeServices::imageAdmissionRefusal(qint64) const
{
    return std::nullopt;
}

PromisedFileReceiver *AttachmentIntakeServices::promisedFileReceiver() const
{
    // Callers must allow for null, as receivePromisedFileDrop does.
    return PromisedFileReceiver::application();
}

ImageDoubleClickAction AttachmentIntakeServices::imageDoubleClickAction() const
{
    // Read from a freshly made AppPreferences, so a provider that holds the user's choice has to
    // override this.
    return AppPreferences{}.imageDoubleClickAction;
}

void AttachmentIntakeServices::storeRecognizedImageText(const QUuid &, const QUuid &,
                                                        const QString &)
{}
