/*
 * Decodes an image file into a pixmap once and paints it centred at whatever size the widget has.
 * `forFile` is the way in and returns null on any failed check, while `imageSize` works from the
 * path without building a widget.
 */
#include "objects/preview/PreviewPicture.h"

#include "store/attachments/ImageShrinker.h"

#include <QtCore/QFile>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>

PreviewPicture::PreviewPicture(QPixmap picture, QWidget *parent)
    : QWidget(parent), m_picture(std::move(picture))
{
    setMinimumSize(1, 1);
}

PreviewPicture *PreviewPicture::forFile(const QString &path, QWidget *parent)
{
    // Checked by path first, so that a refused file is never read into memory whole; the bytes
    // actually read are checked again before decoding.
    if (!ImageShrinker::isAcceptableImageFile(path))
        return nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    if (!ImageShrinker::isAcceptableImageData(bytes))
        return nullptr;
    const auto image = ImageShrinker::decodeImage(bytes);
    return image ? new PreviewPicture(QPixmap::fromImage(*image), parent) : nullptr;
}

QSize PreviewPicture::imageSize(const QString &path)
{
    if (!ImageShrinker::isAcceptableImageFile(path))
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // The reader reports the size as stored, before rotation. The tested bit is also set for 270
    // degrees and the mirrored quarter turns, so a 4000 by 3000 photo turned on its side gives
    // 3000 by 4000.
    return reader.transformation() & QImageIOHandler::TransformationRotate90 ? size.transposed()
                                                                             : size;
}

void PreviewPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Bounding by the picture's own size prevents enlarging: 1600 by 1200 in an 800 by 800 widget
    // becomes 800 by 600, while 400 by 300 stays as it is.
    const QSize fitted = m_picture.size().boundedTo(size()).isEmpty()
                             ? QSize()
                             : m_picture.size().scaled(m_picture.size().boundedTo(size()),
                                                       Qt::KeepAspectRatio);
    QRect target(QPoint(), fitted);
    target.moveCenter(rect().center());
    painter.drawPixmap(target, m_picture);
}
