/*
 * A widget shell around a symbol face, which supplies both its size hint and its painting.
 */
#include "widgets/glyphs/SymbolMark.h"

#include "model/values/AssignIfChanged.h"

SymbolMark::SymbolMark(const QString &symbol, double pointSize, const QColor &color,
                       QWidget *parent)
    : QWidget(parent), m_face{symbol, pointSize, color}
{
    // Layouts hold the widget at its size hint, neither stretching nor squeezing it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SymbolMark::setColor(const QColor &color)
{
    // The size doesn't depend on the colour, so a repaint is enough and the layout stays as it is.
    if (assignIfChanged(m_face.color, color))
        update();
}

QSize SymbolMark::sizeHint() const
{
    return m_face.naturalSize();
}

void SymbolMark::paintEvent(QPaintEvent *)
{
    m_face.paint(*this);
}
