/*
 * Shared building blocks for the empty-library panes: a centred column, faded text colours, and
 * labels that carry text or a tinted symbol. The colours are computed from a palette at the time
 * of the call, so callers have to apply them again when the palette changes.
 */
#include "library/empty/LibraryEmptyStateLook.h"

#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QPalette>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

namespace LibraryEmptyStateLook {

QVBoxLayout *centredColumn(QWidget &host)
{
    auto *column = new QVBoxLayout(&host);
    column->setSpacing(10);
    // The two equal stretches centre whatever is inserted between them; callers insert from index
    // 1, as appended rows would land below both.
    column->addStretch(1);
    column->addStretch(1);
    return column;
}

QColor secondaryColor(const QPalette &palette)
{
    QColor color = palette.color(QPalette::WindowText);
    // Fading the palette's own text colour keeps the contrast right on light and dark backgrounds
    // alike.
    color.setAlphaF(0.55F);
    return color;
}

QColor tertiaryColor(const QPalette &palette)
{
    QColor color = palette.color(QPalette::WindowText);
    color.setAlphaF(0.3F);
    return color;
}

QLabel *textLabel(const QString &text, double points, bool semibold, const QColor &color)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setPointSizeF(points);
    font.setWeight(semibold ? QFont::DemiBold : QFont::Normal);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    setTextColor(*label, color);
    return label;
}

void setTextColor(QLabel &label, const QColor &color)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    label.setPalette(palette);
}

void showSymbol(QLabel &label, QStringView name, double points, const QColor &color)
{
    const qreal ratio = label.devicePixelRatioF();
    // Rendered in device pixels and then marked with the ratio, so it stays sharp at its logical
    // size: 36 points at ratio 1.5 gives a 54-pixel image shown 36 wide.
    QPixmap pixmap = QPixmap::fromImage(
        SymbolRegistry::tintedImage(name, int(std::lround(points * ratio)), color));
    pixmap.setDevicePixelRatio(ratio);
    label.setPixmap(pixmap);
    label.setAlignment(Qt::AlignCenter);
}

} // namespace LibraryEmptyStateLook
