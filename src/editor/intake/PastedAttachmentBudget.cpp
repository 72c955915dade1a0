/*
 * Keeps a running count of files and bytes so that each pasted item is judged against what earlier
 * ones used.
 */
#include "editor/intake/PastedAttachmentBudget.h"

#include "editor/intake/AttachmentAlerts.h"
#include "model/objects/media/AttachmentLimits.h"

bool PastedAttachmentBudget::hasRoomForAnotherFile() const
{
    return m_fileCount < AttachmentLimits::maximumFileAttachments;
}

bool PastedAttachmentBudget::admits(qint64 size, qint64 limit) const
{
    constexpr qint64 budget = AttachmentLimits::noteAttachmentBudget;
    if (size < 1 || size > limit || m_noteBytes < 0 || m_noteBytes > budget)
        return false;
    return budget - m_noteBytes >= size;
}

// Checks nothing itself: callers ask admits first. Videos add bytes but no file count.
void PastedAttachmentBudget::take(qint64 size, bool isFileAttachment)
{
    m_noteBytes += size;
    if (isFileAttachment)
        ++m_fileCount;
}
