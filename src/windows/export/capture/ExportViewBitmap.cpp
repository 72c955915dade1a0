/*
 * Draws a widget, or a part of it, into a painter or a fresh transparent bitmap. For a note with
 * floating images, the export rectangle is set on the floating views and the layout settled first;
 * only then are the live image views listed, deselected and switched to snapshot mode. After the
 * drawing each surviving view gets its mode and selection back, and the earlier export rectangle
 * returns.
 */
#include "windows/export/capture/ExportViewBitmap.h"

#include "editor/floating/FloatingObjectViews.h"
#include "editor/textview/MirvoTextView.h"
#include "model/objects/FloatingRecordsFwd.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/host/FloatingSlotReach.h"
#include "objects/hosting/views/FloatingViewReach.h"
#include "objects/media/images/ImageExportReach.h"
#include "windows/export/capture/ExportCaptureGeometry.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>
#include <cmath>

namespace {

// The origin rounds down and the size rounds up to whole points: from 0, a width of 612.3 and a
// height of 374.5 draw 613 by 375.
void drawView(QWidget &view, QPainter &painter, const Rect &rect)
{
    const QRect source(int(std::floor(rect.minX())), int(std::floor(rect.minY())),
                       int(std::ceil(rect.width())), int(std::ceil(rect.height())));
    // Without the window background: the view lies on the note's paper, which the writers draw.
    view.render(&painter, QPoint(), QRegion(source), QWidget::DrawChildren);
}

} // namespace

void renderViewForExport(QWidget &view, QPainter &painter, const Rect &rect)
{
    auto *text = qobject_cast<MirvoTextView *>(&view);
    const FloatingKindSlotBase *images =
        text ? &floatingKindSlot(text->floatingObjectHost(), floatingKindOf<FloatingImage>())
             : nullptr;
    // Without images there is nothing to prepare, so the view is drawn straight away.
    if (!images || floatingSlotIsEmpty(*images))
        return drawView(view, painter, rect);
    const std::optional<Rect> remembered = text->floatingObjectViews().floatingImageExportRect();
    text->floatingObjectViews().setFloatingImageExportRect(rect);
    settleExportLayout(*text);
    // Views made for the picture come selected when all the note's objects are; every view
    // gets back the selection it had, so a capture outside the export look changes nothing.
    QList<std::pair<QPointer<QWidget>, bool>> shown;
    // The list is taken after the layout has settled, so that views made for the export rectangle
    // are in it.
    for (FloatingObjectView *image : liveFloatingViews(*images)) {
        shown.append({floatingViewWidget(image), isFloatingViewSelected(*image)});
        setFloatingViewSelected(*image, false);
        setImageExportSnapshotMode(*image, true);
    }
    drawView(view, painter, rect);
    for (const auto &[widget, selected] : shown) {
        FloatingObjectView *image = asFloatingView(widget);
        if (!image)
            continue;
        setImageExportSnapshotMode(*image, false);
        setFloatingViewSelected(*image, selected);
    }
    // The value found on entry goes back, not an empty one, so a rectangle set earlier stays in
    // force.
    text->floatingObjectViews().setFloatingImageExportRect(remembered);
}

std::optional<QImage> transparentExportBitmap(const Rect &rect, double scale)
{
    if (!bitmapFitsExportLimit(rect, scale))
        return std::nullopt;
    // At scale 1.5, 500 by 374.5 points become 750 by 562 pixels, the height rounded up from
    // 561.75.
    QImage image(int(std::ceil(rect.width() * scale)), int(std::ceil(rect.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    image.setDevicePixelRatio(scale);
    // A new QImage starts with uninitialised pixels, which would show wherever the view draws
    // nothing.
    image.fill(Qt::transparent);
    return image;
}

std::optional<QImage> captureViewBitmap(QWidget &view, const Rect &rect)
{
    std::optional<QImage> image = transparentExportBitmap(rect, exportCaptureScale(view));
    if (!image)
        return std::nullopt;
    QPainter painter(&*image);
    renderViewForExport(view, painter, rect);
    return image;
}
