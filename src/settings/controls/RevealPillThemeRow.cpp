/*
 * Draws one row of a theme list from left to right: swatch, name, then a check mark at the right
 * edge. sizeHint and paintEvent build on the same spacing constants and name font, so a change to
 * the layout has to be made in both. The selected state is kept in m_selected for painting and
 * mirrored into the button's checked state.
 */
#include "settings/controls/RevealPillThemeRow.h"

#include "model/appearance/ColorMath.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QPainter>

#include <cmath>

namespace {

constexpr double themeRowSwatchSide = 14;
constexpr double themeRowSwatchRing = 1.5;
constexpr double themeRowItemSpacing = 9;
constexpr double themeRowPadVertical = 6;
constexpr double themeRowPadHorizontal = 10;
constexpr double themeRowRadius = 6;
constexpr double themeRowCheckPoints = 11;

QFont themeRowNameFont()
{
    return Fonts::system(12, QFont::Medium);
}

} // namespace

RevealPillThemeRow::RevealPillThemeRow(StickyColor theme, QWidget *parent)
    : HoverButton(parent), m_theme(theme)
{
    setText(StickyPalette::displayName(theme));
    setAccessibleName(text());
    setAttribute(Qt::WA_Hover);
    // The row stretches to the width of its list but keeps the height from sizeHint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RevealPillThemeRow::setSelected(bool selected)
{
    m_selected = selected;
    // Has to precede setChecked, which Qt ignores on a button that is not checkable.
    setCheckable(true);
    setChecked(selected);
    update();
}

QSize RevealPillThemeRow::sizeHint() const
{
    // The fixed parts add up to 20 + 14 + 9 + 9 + 11 = 63, so a name 40.3 wide asks for 104.
    // Rounding up keeps a fraction of a point from cutting the name.
    const QFontMetricsF metrics(themeRowNameFont());
    return QSize(int(std::ceil(2 * themeRowPadHorizontal + themeRowSwatchSide + themeRowItemSpacing +
                               metrics.horizontalAdvance(text()) + themeRowItemSpacing + themeRowCheckPoints)),
                 int(std::ceil(2 * themeRowPadVertical + std::max(themeRowSwatchSide, metrics.height()))));
}

void RevealPillThemeRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = palette().text().color();
    if (isHovered()) {
        QColor wash = primary;
        wash.setAlphaF(0.07f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(wash);
        painter.drawRoundedRect(QRectF(rect()), themeRowRadius, themeRowRadius);
    }
    const QRectF swatch(themeRowPadHorizontal, (height() - themeRowSwatchSide) / 2, themeRowSwatchSide, themeRowSwatchSide);
    painter.setBrush(ColorMath::colorFromHex(StickyPalette::topHex(m_theme)).toQColor());
    painter.setPen(QPen(ColorMath::colorFromHex(StickyPalette::accentHex(m_theme)).toQColor(),
                        themeRowSwatchRing));
    // Insetting by half the ring's width keeps the outer edge of the stroke on the 14-point swatch
    // box.
    painter.drawEllipse(swatch.adjusted(themeRowSwatchRing / 2, themeRowSwatchRing / 2, -themeRowSwatchRing / 2,
                                        -themeRowSwatchRing / 2));
    const double textLeft = swatch.right() + themeRowItemSpacing;
    painter.setFont(themeRowNameFont());
    painter.setPen(primary);
    // The check mark's room is left out even when the row is not selected, so selecting never
    // changes the space for the name. In a row 200 wide the name runs from 33 to 179, just where
    // the mark begins.
    painter.drawText(QRectF(textLeft, 0, width() - textLeft - themeRowPadHorizontal - themeRowCheckPoints, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
    if (m_selected)
        SymbolRegistry::draw(painter, u"checkmark",
                             QRectF(width() - themeRowPadHorizontal - themeRowCheckPoints,
                                    (height() - themeRowCheckPoints) / 2, themeRowCheckPoints, themeRowCheckPoints),
                             palette().placeholderText().color());
}
