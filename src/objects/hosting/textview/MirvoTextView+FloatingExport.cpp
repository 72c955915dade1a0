/*
 * Answers what an export needs to know about a note's floating objects: how far they reach, and
 * which rectangle images are exported for. The rectangle is kept in the image hosting, so a note
 * without one has none.
 */
#include "editor/textview/MirvoTextView.h"

#include "objects/hosting/FloatingObjectHost.h"
#include "objects/media/images/ImageHosting.h"

double MirvoTextView::floatingObjectsMaxX() const
{
    return floatingObjectHost().floatingObjectsRightEdge();
}

double MirvoTextView::floatingObjectsMaxY() const
{
    return floatingObjectHost().lowestFloatingObjectBottom();
}

std::optional<Rect> MirvoTextView::floatingImageExportRect() const
{
    const ImageHosting *images = ImageHosting::of(floatingObjectHost());
    return images ? images->exportRect : std::nullopt;
}

// Without an image hosting the rectangle is dropped, not kept for later.
void MirvoTextView::setFloatingImageExportRect(const std::optional<Rect> &rect)
{
    ImageHosting *images = ImageHosting::of(floatingObjectHost());
    if (!images)
        return;
    images->exportRect = rect;
    syncFloatingImageViews();
}

// Reconciling happens within one layout batch; an empty slot returns before the batch is opened.
void MirvoTextView::syncFloatingImageViews()
{
    ImageHosting *images = ImageHosting::of(floatingObjectHost());
    if (!images || images->slot().isEmpty())
        return;
    FloatingObjectHost &host = floatingObjectHost();
    host.beginLayoutBatch();
    images->slot().reconcile();
    host.endLayoutBatch();
}

int MirvoTextView::blankLinesBelowFloatingObjects(const QFont &font) const
{
    return floatingObjectHost().blankLinesBelowFloatingObjects(font);
}
