/*
 * Hands a media file from the text view to MediaIntake, with itself as the view.
 */
#include "editor/textview/MirvoTextView.h"

#include "objects/intake/MediaIntake.h"

bool MirvoTextView::stageMediaAttachment(const FileAttachmentSource &source, qint64 size,
                                         const AttachmentPlacement &placement)
{
    return MediaIntake::stage(*this, source, size, placement);
}
