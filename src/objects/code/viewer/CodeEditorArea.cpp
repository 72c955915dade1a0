/*
 * Paints a rounded surface with a soft shadow and a thin border, and lays the text view inside it
 * with a fade above its right edge. A resize, a new editor and a changed padding all lead to
 * placeChildren(). Painting and placing both start from the widget's rectangle less shadowRoom, so
 * a change to those margins moves the surface and its content together.
 */
#include "objects/code/viewer/CodeEditorArea.h"

#include "model/values/AssignIfChanged.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

// Room around the surface for its shadow, 12 across and 4 down.
constexpr QMargins shadowRoom{6, 2, 6, 8};

} // namespace

// An overlay that lies on top of the editor. It lets mouse events through, so the text under it
// can still be clicked and selected.
class CodeEditorArea::TrailingFade final : public QWidget
{
public:
    explicit TrailingFade(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    QColor color;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), 0);
        QColor clear = color;
        clear.setAlphaF(0);
        gradient.setColorAt(0, clear);
        gradient.setColorAt(1, color);
        painter.fillRect(rect(), gradient);
    }
};

CodeEditorArea::CodeEditorArea(QWidget *parent) : QWidget(parent), m_fade(new TrailingFade(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CodeEditorArea::setEditor(QWidget *editor)
{
    m_editor = editor;
    editor->setParent(this);
    // setParent() hides a widget, so it has to be shown again.
    editor->show();
    // A newly adopted child goes on top of its siblings and would cover the fade.
    m_fade->raise();
    placeChildren();
}

void CodeEditorArea::setPadding(const QMargins &padding)
{
    if (assignIfChanged(m_padding, padding))
        placeChildren();
}

void CodeEditorArea::setColors(const QColor &surface, const QColor &border, const QColor &shadow)
{
    m_surface = surface;
    m_border = border;
    m_shadow = shadow;
    m_fade->color = surface;
    m_fade->update();
    update();
}

void CodeEditorArea::setFadeVisible(bool visible)
{
    m_fade->setVisible(visible);
}

bool CodeEditorArea::isFadeVisible() const
{
    // Asks relative to this area, so the answer is right even while the area itself is not on
    // screen.
    return m_fade->isVisibleTo(this);
}

void CodeEditorArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void CodeEditorArea::placeChildren()
{
    // A 400 x 300 widget has its surface at (6, 2), 388 x 290. The corner inset is 13 / 3 = 4 in
    // whole numbers, so the content is at (10, 6), 380 x 282.
    const QRect surface = rect().marginsRemoved(shadowRoom);
    // Inside the rounded corners: the text never reaches them.
    const int corner = cornerRadius / 3;
    const QRect content = surface.marginsRemoved(QMargins(corner, corner, corner, corner));
    if (m_editor)
        m_editor->setGeometry(content.marginsRemoved(QMargins(std::max(0, m_padding.left()),
                                                              m_padding.top(), m_padding.right(),
                                                              m_padding.bottom())));
    // right() is the last column inside the rectangle, hence the + 1: with content from 10 to 389
    // the fade covers 360 to 389.
    m_fade->setGeometry(content.right() - fadeWidth + 1, content.top(), fadeWidth,
                        content.height());
}

void CodeEditorArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF surface = QRectF(rect().marginsRemoved(shadowRoom));
    QColor shadow = m_shadow;
    shadow.setAlphaF(shadow.alphaF() * 0.1);
    painter.setPen(Qt::NoPen);
    // Four stacked layers, each a quarter of the shadow's strength, overlap fully near the surface
    // and thin out to one at the rim. The largest reaches 4 + 4 = 8 below the surface, just the
    // bottom margin of shadowRoom.
    for (int step = 4; step >= 1; --step) {
        QColor layer = shadow;
        layer.setAlphaF(shadow.alphaF() / 4);
        painter.setBrush(layer);
        painter.drawRoundedRect(surface.translated(0, 4).adjusted(-step, -step, step, step),
                                cornerRadius + step, cornerRadius + step);
    }
    painter.setBrush(m_surface);
    painter.drawRoundedRect(surface, cornerRadius, cornerRadius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_border, 1));
    // Half a pixel inwards, so the one-pixel pen falls on whole pixels and stays inside the
    // surface.
    painter.drawRoundedRect(surface.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
}
