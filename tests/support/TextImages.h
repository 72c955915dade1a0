#pragma once

#include <QtCore/QStringList>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>

// Lines of black DejaVu Sans Bold, `pixelSize` tall, centred one below the other on `background`:
// the clear print that text recognition is expected to read.
inline QImage textImage(const QStringList &lines, QSize size, int pixelSize,
                        QColor background = Qt::white)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int lineHeight = pixelSize * 2;
    const int top = (size.height() - lineHeight * int(lines.size())) / 2;
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(QRect(0, top + int(i) * lineHeight, size.width(), lineHeight),
                         Qt::AlignCenter, lines.at(i));
    return image;
}
