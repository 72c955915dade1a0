/*
 * Gives the size of whichever source is held, using the recorded size for a file.
 */
#include "model/export/shareable/ShareableAttachmentPayload.h"

qint64 ShareableAttachmentPayload::byteCount() const
{
    if (const auto *bytes = std::get_if<QByteArray>(&source))
        return bytes->size();
    return std::get<File>(source).byteCount;
}
