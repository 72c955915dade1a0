/*
 * Stores the shared intake services, which the view then co-owns; dropped file URLs are answered
 * with false and the attachment byte count with zero.
 */
#include "editor/MirvoTextView.h"

#include "editor/intake/AttachmentIntakeServices.h"

#include <QtCore/QMimeData>

void MirvoTextView::setIntakeServices(std::shared_ptr<AttachmentIntakeServices> services)
{
    m_intakeServices = std::move(services);
}

bool MirvoTextView::insertDroppedFileURLs(const QMimeData &, bool, const std::optional<Point> &)
{
    return false;
}

qint64 MirvoTextView::noteAttachmentBytes(bool) const
{
    return 0;
}
