/*
 * Supplies a generated picture to place on a note and the colour test that finds it again in a
 * rendered page.
 */
#pragma once

#include "model/objects/media/FloatingImage.h"
#include "model/values/Identifier.h"

#include <QtCore/QBuffer>
#include <QtGui/QColor>
#include <QtGui/QImage>

// A plain green floating image for export pictures, easy to find in them.
inline FloatingImage greenImage(double x, double y, double width = 200)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(0, 128, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    FloatingImage image;
    image.id = Identifier::make();
    image.data = bytes;
    image.fileExtension = QStringLiteral("png");
    // The natural size is 2:1, so the default width of 200 points makes the image 100 high.
    image.naturalWidth = 40;
    image.naturalHeight = 20;
    image.x = x;
    image.y = y;
    image.widthPoints = width;
    image.recognizedText = QString();
    return image;
}

inline bool isGreen(const QColor &color)
{
    // Limits instead of an exact match let slightly blended pixels pass, while white fails on red
    // and blue.
    return color.green() > 100 && color.red() < 40 && color.blue() < 40;
}
