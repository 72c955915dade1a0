#include "windows/window/FrozenContentCover.h"

#include "platform/process/FreedHeap.h"
#include "widgets/painting/PictureStretch.h"
#include "widgets/painting/RasterTarget.h"

#include <QtCore/QEvent>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QLayout>
#include <cmath>

namespace {

QImage pictureOf(QWidget &content)
{
    QImage picture = content.grab().toImage();
    if (picture.format() != QImage::Format_RGB32 &&
        picture.format() != QImage::Format_ARGB32_Premultiplied)
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    return picture;
}

// The 32-bit image the painter draws into, when it draws straight into one at whole device
// pixels; none otherwise.
QImage *paintedImage(QPainter &painter, double ratio)
{
    if (painter.hasClipping() || painter.opacity() < 1)
        return nullptr;
    QImage *image = rasterTargetImage(painter);
    if (!image)
        return nullptr;
    const QTransform toDevice = painter.deviceTransform();
    const auto whole = [](double value) { return std::abs(value - std::round(value)) < 1e-6; };
    if (toDevice.type() > QTransform::TxScale || !qFuzzyCompare(toDevice.m11(), ratio) ||
        !qFuzzyCompare(toDevice.m22(), ratio) || !whole(toDevice.dx()) || !whole(toDevice.dy()))
        return nullptr;
    return image;
}

int coversShown = 0;

} // namespace

FrozenContentCover::FrozenContentCover(QWidget &window, QWidget &content)
    : QWidget(&window), m_picture(pictureOf(content)), m_content(&content),
      m_minimumSize(content.minimumSize()), m_maximumSize(content.maximumSize())
{
    ++coversShown;
    setObjectName(QStringLiteral("frozen-content-cover"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Opaque, so the content under it is not painted again each frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    content.setFixedSize(content.size());
    // The content under the cover keeps its place: laying it out again each frame would only
    // move what no one sees.
    if (QLayout *layout = window.layout())
        layout->setEnabled(false);
    setGeometry(window.rect());
    window.installEventFilter(this);
    raise();
    show();
}

FrozenContentCover::~FrozenContentCover()
{
    restoreContent();
    // The pixels of every size the windows took on the way are free now: the heap kept them
    // for the flight, the system takes them back once no flight needs them.
    m_picture = QImage();
    if (--coversShown == 0)
        FreedHeap::returnToSystem();
}

void FrozenContentCover::restoreContent()
{
    auto *window = parentWidget();
    if (!window)
        return;
    window->removeEventFilter(this);
    QLayout *layout = window->layout();
    if (layout)
        layout->setEnabled(true);
    // Content already gone is not laid out now: its window may be going too, with a layout
    // that still names it.
    if (!m_content)
        return;
    m_content->setMinimumSize(m_minimumSize);
    m_content->setMaximumSize(m_maximumSize);
    if (layout)
        layout->activate();
}

bool FrozenContentCover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void FrozenContentCover::paintEvent(QPaintEvent *)
{
    // Being opaque, the cover replaces the pixels under it rather than blending over them.
    // Unsmoothed: the picture shows only while the window moves, and a smooth stretch costs
    // several times as much each frame.
    QPainter painter(this);
    const double ratio = devicePixelRatio();
    QImage *image = paintedImage(painter, ratio);
    if (!image) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRectF(rect()), m_picture);
        return;
    }
    // Straight into the painted image: each pixel is written once, with no blend to read it.
    const QTransform toDevice = painter.deviceTransform();
    const QRect covered(QPoint(int(std::round(toDevice.dx())), int(std::round(toDevice.dy()))),
                        (QSizeF(size()) * ratio).toSize());
    const QRegion clip = painter.paintEngine()->systemClip();
    const QRegion painted =
        (clip.isEmpty() ? QRegion(image->rect()) : clip) & covered & image->rect();
    const bool opaque = image->format() == QImage::Format_RGB32;
    // Not detached: these are the pixels the painter itself writes.
    uchar *bits = const_cast<uchar *>(image->constBits());
    for (const QRect &part : painted) {
        uchar *first = bits + part.top() * image->bytesPerLine() + part.left() * 4;
        PictureStretch::nearestInto(m_picture, covered.size(), part.translated(-covered.topLeft()),
                                    first, image->bytesPerLine(), opaque);
    }
}
