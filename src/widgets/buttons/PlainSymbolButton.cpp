#include "widgets/buttons/PlainSymbolButton.h"

#include "widgets/CardSymbols.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QPainter>
#include <cmath>

PlainSymbolButton::PlainSymbolButton(const QString &symbol, double pointSize,
                                     const QString &label, QWidget *parent)
    : QAbstractButton(parent), m_symbol(symbol), m_pointSize(pointSize)
{
    setAccessibleName(label);
    setToolTip(label);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PlainSymbolButton::setColor(const QColor &color, double opacity)
{
    m_color = ColorMixing::withOpacity(color, opacity);
    update();
}

QSize PlainSymbolButton::sizeHint() const
{
    const QSizeF box = CardSymbols::naturalSize(m_pointSize);
    return {int(std::ceil(box.width())), int(std::ceil(box.height()))};
}

void PlainSymbolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    CardSymbols::draw(painter, m_symbol, QRectF(rect()).center(), m_pointSize, m_color);
}
