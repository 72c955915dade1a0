/*
 * Draws one button in one of three looks and fits its words to whatever width the layout gives it.
 * The look is fixed at construction and settles the font, the size policy and the branch that
 * painting takes. Selection and appearance only change fields and ask for a repaint, so each paint
 * reads the current state. The size hint, the fitted text and the painting share the same side
 * inset.
 */
#include "popover/format/FormatPanelButton.h"

#include "platform/desktop/fonts/Fonts.h"
#include "popover/surfaces/PopoverSurfaces.h"
#include "widgets/FittedText.h"
#include "widgets/buttons/MenuButtonPressStyle.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr int formatButtonHeight = 28;
constexpr double formatButtonCorner = 7;
constexpr double formatSymbolSide = 13;
constexpr double formatTextInset = 5;
// A card's title may shrink this far before it is cut short.
constexpr double cardTitleMinimumScale = 0.72;

} // namespace

FormatPanelButton::FormatPanelButton(Look look, const QString &textOrSymbol, Scheduler &scheduler,
                                     QWidget *parent)
    : QAbstractButton(parent), m_look(look), m_press(new MenuButtonPressStyle(*this, scheduler))
{
    // The base class text holds either the words to draw or, for the symbol look, the name handed
    // to SymbolRegistry.
    setText(textOrSymbol);
    setFocusPolicy(Qt::NoFocus);
    setFont(Fonts::system(look == Look::card ? 11.5 : 12, QFont::Medium));
    setFixedHeight(formatButtonHeight);
    if (look == Look::symbol)
        setFixedWidth(formatButtonHeight);
    else
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FormatPanelButton::setSelected(bool selected)
{
    if (std::exchange(m_selected, selected) != selected)
        update();
}

void FormatPanelButton::setAppearance(bool dark, const QColor &tint)
{
    m_dark = dark;
    m_tint = tint;
    update();
}

QSize FormatPanelButton::sizeHint() const
{
    if (m_look == Look::symbol)
        return {formatButtonHeight, formatButtonHeight};
    // Words 60 wide ask for 60 + 2 * 5 = 70.
    return {fontMetrics().horizontalAdvance(text()) + int(2 * formatTextInset), formatButtonHeight};
}

FittedText FormatPanelButton::shownText() const
{
    // The width less both insets is the room for the words: a button 100 wide leaves 90. A minimum
    // scale of 1 rules out shrinking for every look but the card.
    return FittedText::fit(text(), font(), width() - 2 * formatTextInset,
                           m_look == Look::card ? cardTitleMinimumScale : 1);
}

void FormatPanelButton::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_press->apply(painter);
    const QRectF bounds = rect();
    const QColor primary = PopoverSurfaces::strongInk(m_dark);
    if (m_look == Look::symbol) {
        // In a 28 by 28 button the centre is 14, so the box starts at 14 - 6.5 = 7.5.
        const QRectF box(bounds.center().x() - formatSymbolSide / 2,
                         bounds.center().y() - formatSymbolSide / 2, formatSymbolSide, formatSymbolSide);
        SymbolRegistry::draw(painter, text(), box, primary);
        return;
    }
    if (m_look == Look::card) {
        PopoverSurfaces::paintSectionCard(painter, bounds, formatButtonCorner, m_dark, std::nullopt);
    } else {
        QPainterPath shape;
        // Half a unit in on each side, so that the edge, 1 wide and centred on this path, stays
        // inside the widget.
        shape.addRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), formatButtonCorner, formatButtonCorner);
        QColor fill = m_selected ? m_tint : primary;
        fill.setAlphaF(m_selected ? 0.1f : 0.05f);
        painter.fillPath(shape, fill);
        if (m_selected) {
            QColor edge = m_tint;
            edge.setAlphaF(0.3f);
            painter.setPen(QPen(edge, 1));
            painter.drawPath(shape);
        }
    }
    painter.setPen(m_selected ? m_tint : primary);
    const FittedText shown = shownText();
    painter.setFont(shown.font);
    painter.drawText(bounds.adjusted(formatTextInset, 0, -formatTextInset, 0), Qt::AlignCenter,
                     shown.text);
}
