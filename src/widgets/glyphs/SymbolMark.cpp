#include "widgets/glyphs/SymbolMark.h"

#include "widgets/CardSymbols.h"

#include <QtGui/QPainter>
#include <cmath>

SymbolMark::SymbolMark(const QString &symbol, double pointSize, const QColor &color,
                       QWidget *parent)
    : QWidget(parent), m_symbol(symbol), m_pointSize(pointSize), m_color(color)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SymbolMark::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QSize SymbolMark::sizeHint() const
{
    const QSizeF box = CardSymbols::naturalSize(m_pointSize);
    return {int(std::ceil(box.width())), int(std::ceil(box.height()))};
}

void SymbolMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    CardSymbols::draw(painter, m_symbol, QRectF(rect()).center(), m_pointSize, m_color);
}
