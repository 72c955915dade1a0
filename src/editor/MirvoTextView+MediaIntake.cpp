/*
 * Answers a media attachment with false, leaving the source, byte count and placement unread.
 */
#include "editor/MirvoTextView.h"

#include "editor/intake/AttachmentPlacement.h"
#include "store/attachments/FileAttachmentSource.h"

bool MirvoTextView::stageMediaAttachment(const FileAttachmentSource &, qint64,
                                         const AttachmentPlacement &)
{
    return false;
}
