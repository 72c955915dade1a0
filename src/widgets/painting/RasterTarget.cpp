/*
 * Finds the QImage behind a painter for code that handles its pixels directly; a failed check
 * gives null, which callers must expect.
 */
#include "widgets/painting/RasterTarget.h"

#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>

QImage *rasterTargetImage(QPainter &painter)
{
    QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return nullptr;
    QPaintDevice *device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    // The cast relies on the device type checked above.
    auto *image = static_cast<QImage *>(device);
    const QImage::Format format = image->format();
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32
               ? image
               : nullptr;
}

QImage *plainRasterTarget(QPainter &painter)
{
    // Qt orders transform types by complexity, so anything above a translation scales, turns or
    // distorts.
    if (painter.deviceTransform().type() > QTransform::TxTranslate || painter.opacity() != 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    return rasterTargetImage(painter);
}
