/*
 * Measures and paints a capsule holding a colour disc and a word, for widgets that keep their own
 * text and colours. sizeFor and paint share the same font and spacing constants, so a chip given
 * the size from sizeFor has room for its whole text; a change to one must be matched in the other.
 */
#include "settings/controls/ColorChip.h"

#include "model/appearance/ColorMath.h"
#include "platform/desktop/fonts/Fonts.h"
#include "settings/cards/PrefsAppearance.h"
#include "settings/cards/PrefsPalette.h"

#include <QtGui/QConicalGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr double colorChipDisc = 14;
constexpr double colorChipInset = 12;
constexpr double colorChipGap = 8;

// One colour gives a plain brush, which also keeps the division by size - 1 below away from zero.
// An empty list goes the same way, since value(0) returns an empty string where at(0) would be out
// of range.
QBrush discBrush(const QStringList &hexes, const QRectF &disc)
{
    if (hexes.size() < 2)
        return ColorMath::colorFromHex(hexes.value(0)).toQColor();
    // The gradient starts at twelve o'clock. Three colours get stops 0, 0.5 and 1, and as 0 and 1
    // are the same angle, the ring has no seam when the last colour repeats the first.
    QConicalGradient around(disc.center(), 90);
    for (qsizetype index = 0; index < hexes.size(); ++index)
        around.setColorAt(double(index) / double(hexes.size() - 1),
                          ColorMath::colorFromHex(hexes.at(index)).toQColor());
    return around;
}

} // namespace

QSize ColorChip::sizeFor(const QString &text, double minimumTextWidth)
{
    const QFontMetricsF metrics(Fonts::system(12, QFont::Medium));
    const double textWidth = std::max(minimumTextWidth, metrics.horizontalAdvance(text));
    // The fixed parts add up to 12 + 14 + 8 + 12 = 46, so a text 30.2 wide needs 76.2 and gets 77.
    // Rounding up keeps the last letter from being cut.
    return QSize(int(std::ceil(colorChipInset + colorChipDisc + colorChipGap + textWidth + colorChipInset)),
                 int(std::ceil(5 + std::max(colorChipDisc, metrics.height()) + 5)));
}

// Opens its own painter on the chip, so it must be called from within that widget's paintEvent,
// with no other painter active on it.
void ColorChip::paint(QWidget &chip, const QString &text, const QStringList &discHexes)
{
    const bool dark = PrefsAppearance::isDark(chip);
    QPainter painter(&chip);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = QRectF(chip.rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    painter.setPen(QPen(PrefsPalette::controlStroke.resolved(dark), 0.5));
    painter.setBrush(PrefsPalette::controlFill.resolved(dark));
    painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    const QRectF disc(colorChipInset, (chip.height() - colorChipDisc) / 2.0, colorChipDisc,
                      colorChipDisc);
    painter.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.12f), 0.5));
    painter.setBrush(discBrush(discHexes, disc));
    painter.drawEllipse(disc);
    painter.setFont(Fonts::system(12, QFont::Medium));
    painter.setPen(chip.palette().placeholderText().color());
    const double textLeft = disc.right() + colorChipGap;
    painter.drawText(QRectF(textLeft, 0, chip.width() - textLeft - colorChipInset, chip.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
}
