/*
 * Draws a card's selection mark as a child widget laid over the card's bottom-left corner.
 * `setState` takes in the mode, the selection and the colours, and places the widget; painting
 * only reads what it stored. The widget starts hidden until a call turns select mode on.
 */
#include "library/cards/GridCardCheckmark.h"

#include "model/appearance/ColorMath.h"
#include "model/values/Rgb.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QPainter>

GridCardCheckmark::GridCardCheckmark(QWidget *card) : QWidget(card)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(side, side);
    hide();
}

void GridCardCheckmark::setState(bool selectMode, bool selected, const QString &topHex,
                                 const QString &textHex)
{
    m_selected = selected;
    m_top = ColorMath::colorFromHex(topHex).toQColor();
    m_text = ColorMath::colorFromHex(textHex).toQColor();
    if (!selected)
        m_text.setAlphaF(m_text.alphaF() * 0.5f);
    setVisible(selectMode);
    // The place follows the card's height at this moment, so a later resize of the card needs
    // another call. The widget is 16 + 2 * 9 = 34 on a side.
    if (QWidget *card = parentWidget())
        move(0, card->height() - side);
    raise();
    update();
}

void GridCardCheckmark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF symbol(padding, padding, symbolSide, symbolSide);
    // A one-point rim of the symbol shows around the disc.
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_top);
    // Inset by 1 on each side, the disc is 14 across inside the 16 symbol.
    painter.drawEllipse(symbol.adjusted(1, 1, -1, -1));
    SymbolRegistry::draw(painter, m_selected ? u"checkmark.circle.fill" : u"circle", symbol,
                         m_text);
}
