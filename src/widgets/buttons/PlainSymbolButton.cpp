/*
 * Draws a symbol face as a button whose size and painting both come from that face. The label
 * serves as accessible name and tooltip, since the button shows no text.
 */
#include "widgets/buttons/PlainSymbolButton.h"

#include "widgets/painting/ColorMixing.h"

PlainSymbolButton::PlainSymbolButton(const QString &symbol, double pointSize, const QString &label,
                                     QWidget *parent)
    : QAbstractButton(parent), m_face{symbol, pointSize, {}}
{
    setAccessibleName(label);
    setToolTip(label);
    // Clicking the button leaves the keyboard focus where it is.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PlainSymbolButton::setColor(const QColor &color, double opacity)
{
    m_face.color = ColorMixing::withOpacity(color, opacity);
    update();
}

QSize PlainSymbolButton::sizeHint() const
{
    return m_face.naturalSize();
}

void PlainSymbolButton::paintEvent(QPaintEvent *)
{
    m_face.paint(*this);
}
