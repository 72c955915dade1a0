/*
 * Paints a filled panel with rounded top corners, clips its children to that form and keeps a
 * separate outline widget above them. Fill, clip and outline all come from the same path function,
 * so they stay in step when the panel is resized. The outline is a child widget because a parent's
 * own painting lies beneath its children.
 */
#include "library/list/LibraryListContainer.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>

namespace {

// The outline drawn over the content, which lets every press through.
class LibraryListContainerOutline final : public QWidget
{
public:
    explicit LibraryListContainerOutline(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

    void setStroke(const QColor &stroke)
    {
        m_stroke = stroke;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_stroke, 1));
        painter.setBrush(Qt::NoBrush);
        // At 100 by 50 the path runs from 0.5 to 99.5 across, so both side lines fall within the
        // widget, while its bottom line lies at 50.5, just outside, and doesn't show.
        const QPainterPath path = LibraryListContainer::shape(QSizeF(size()) - QSizeF(1, 0));
        painter.drawPath(path.translated(0.5, 0.5));
    }

private:
    QColor m_stroke;
};

} // namespace

LibraryListContainer::LibraryListContainer(QWidget *parent)
    : QWidget(parent), m_outline(new LibraryListContainerOutline(this))
{}

void LibraryListContainer::setColors(const QColor &fill, const QColor &stroke)
{
    m_fill = fill;
    static_cast<LibraryListContainerOutline *>(m_outline)->setStroke(stroke);
    update();
}

QPainterPath LibraryListContainer::shape(const QSizeF &size)
{
    // The radius shrinks for small sizes so that the two arcs never overlap: a width of 20 gives
    // at most 10.
    const double radius = std::min({cornerRadius, size.width() / 2, size.height()});
    QPainterPath path;
    path.moveTo(0, size.height());
    path.lineTo(0, radius);
    path.arcTo(QRectF(0, 0, 2 * radius, 2 * radius), 180, -90);
    path.lineTo(size.width() - radius, 0);
    path.arcTo(QRectF(size.width() - 2 * radius, 0, 2 * radius, 2 * radius), 90, -90);
    path.lineTo(size.width(), size.height());
    path.closeSubpath();
    return path;
}

void LibraryListContainer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape(size()), m_fill);
}

void LibraryListContainer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    setMask(QRegion(shape(size()).toFillPolygon().toPolygon()));
    m_outline->setGeometry(rect());
    // The outline is created first and would otherwise lie beneath children added later.
    m_outline->raise();
}
