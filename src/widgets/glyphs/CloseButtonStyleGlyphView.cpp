/*
 * Shows the glyph of one style in one colour over the whole widget, keeping just those two values
 * and painting afresh from them each time.
 */
#include "widgets/glyphs/CloseButtonStyleGlyphView.h"

#include "model/values/AssignIfChanged.h"
#include "widgets/glyphs/CloseButtonGlyphs.h"

#include <QtGui/QPainter>

CloseButtonStyleGlyphView::CloseButtonStyleGlyphView(QWidget *parent)
    : QWidget(parent), m_color(palette().color(QPalette::WindowText))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt doesn't fill the background before painting, so whatever lies behind the widget shows
    // around the glyph.
    setAttribute(Qt::WA_NoSystemBackground);
}

void CloseButtonStyleGlyphView::setStyle(CloseButtonXStyle style)
{
    if (assignIfChanged(m_style, style))
        update();
}

void CloseButtonStyleGlyphView::setColor(const QColor &color)
{
    if (assignIfChanged(m_color, color))
        update();
}

void CloseButtonStyleGlyphView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    CloseButtonGlyphs::drawStyle(painter, m_style, m_color, rect());
}
