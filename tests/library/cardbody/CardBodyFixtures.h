#pragma once

#include "model/previews/StructuredCardPreview.h"
#include "platform/input/PointerButtons.h"

#include <QtCore/QBuffer>
#include <QtCore/QUuid>
#include <QtGui/QImage>

// What card body tests and benches build bodies with. No button held down.
class ReleasedPointerButtons final : public PointerButtons
{
public:
    bool primaryButtonPressed() const override { return false; }
};

// An object of `kind` on note line `line`, 60 points tall, from `left` across `width` of the
// note's width (both fractions), titled after its line.
inline StructuredCardPreview cardObjectAt(StructuredCardPreview::Kind kind, int line, double left,
                                          double width)
{
    StructuredCardPreview preview;
    preview.kind = kind;
    preview.objectID = QUuid::createUuid();
    preview.measuredInsertionIndex = line;
    preview.sourceY = 22.0 * line;
    preview.sourceHeight = 60;
    preview.sourceLeftFraction = left;
    preview.sourceWidthFraction = width;
    preview.title = QStringLiteral("Object on line %1").arg(line);
    return preview;
}

// A site's icon as a link preview carries it: a PNG of `size` pixels square.
inline QByteArray siteIconPng(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    icon.save(&buffer, "PNG");
    return bytes;
}
