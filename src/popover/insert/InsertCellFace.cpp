/*
 * Draws a button's face with plain functions that keep no state, so the same input gives the same
 * picture wherever it is drawn. The symbol and the name are measured as one group and centred
 * together; the highlight is a separate layer to be painted over the face. Both drawing functions
 * save and restore the painter, so callers keep their own pen, font and brush.
 */
#include "popover/insert/InsertCellFace.h"

#include "model/preferences/PreferenceEnums.h"
#include "platform/desktop/fonts/Fonts.h"
#include "popover/surfaces/PopoverSurfaces.h"
#include "widgets/FittedText.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/ColorMixing.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace InsertCellFace {

namespace {

constexpr double iconSide = 16;
constexpr double iconGap = 3;
constexpr double fontSize = 12;
// At the 12 point size the name can go down to 8.64 points.
constexpr double minimumScale = 0.72;
constexpr double sideInset = 4;

} // namespace

QString title(InsertButtonID button)
{
    return Enums::label(button);
}

QString symbolName(InsertButtonID button)
{
    using B = InsertButtonID;
    // There is no default label, so compilers that check enum switches can point out a button
    // added without a symbol. Rating and Keyword return an empty name, which paint takes as no
    // symbol.
    switch (button) {
    case B::Checklist: return QStringLiteral("checklist");
    case B::Bullets: return QStringLiteral("list.bullet");
    case B::Numbered: return QStringLiteral("list.number");
    case B::TextBox: return QStringLiteral("text.viewfinder");
    case B::NoteEmbed: return QStringLiteral("note.text");
    case B::Table: return QStringLiteral("tablecells");
    case B::Footnote: return QStringLiteral("info.circle");
    case B::Divider: return QStringLiteral("minus");
    case B::File: return QStringLiteral("doc");
    case B::CodeBlock: return QStringLiteral("curlybraces");
    case B::TextBlock: return QStringLiteral("text.alignleft");
    case B::Link: return QStringLiteral("link");
    case B::Path: return QStringLiteral("folder");
    case B::Image: return QStringLiteral("photo");
    case B::Video: return QStringLiteral("video");
    case B::Shape: return QStringLiteral("square.on.circle");
    case B::Emoji: return QStringLiteral("face.smiling.inverse");
    case B::Clicker: return QStringLiteral("plusminus.circle");
    case B::Progress: return QStringLiteral("chart.bar.fill");
    case B::FocusTimer:
    case B::Countdown: return QStringLiteral("timer");
    case B::MindMap: return QStringLiteral("point.3.connected.trianglepath.dotted");
    case B::Tally: return QStringLiteral("plusminus");
    case B::Shortcut: return QStringLiteral("bolt");
    case B::Rating:
    case B::Keyword: return {};
    }
    return {};
}

void paint(QPainter &painter, const QRectF &bounds, InsertButtonID button, bool active,
           const Look &look)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    PopoverSurfaces::paintSectionCard(painter, bounds, cornerRadius, look.dark,
                                      active ? std::optional(look.tint) : std::nullopt);
    const QColor ink = active ? look.tint : look.primary;
    const QString name = title(button);
    const QString symbol = symbolName(button);
    QFont font = Fonts::sized(painter.font(), fontSize);
    font.setWeight(QFont::Medium);
    // 16 for the symbol and 3 for the gap, or nothing at all, so a name without a symbol is
    // centred by itself.
    const double iconWidth = symbol.isEmpty() ? 0 : iconSide + iconGap;
    // The width left for the name: a button 80 wide with a symbol has 80 - 8 - 19 = 53.
    const double room = bounds.width() - 2 * sideInset - iconWidth;
    // Long names shrink down to 72 % before they are cut.
    const FittedText fitted = FittedText::fit(name, font, room, minimumScale);
    font = fitted.font;
    const QString &shown = fitted.text;
    // Measured with the fitted font and text, since either may differ from what was asked for and
    // the centring depends on the width really drawn.
    const double textWidth = QFontMetricsF(font).horizontalAdvance(shown);
    // With bounds 100 wide and text of 41, the group is 60 wide and starts at 20: the symbol
    // covers 20 to 36 and the name begins at 39.
    double x = bounds.center().x() - (iconWidth + textWidth) / 2;
    if (!symbol.isEmpty()) {
        SymbolRegistry::draw(painter, symbol,
                             QRectF(x, bounds.center().y() - iconSide / 2, iconSide, iconSide),
                             ink);
        x += iconWidth;
    }
    painter.setFont(font);
    painter.setPen(ink);
    // The extra point of width is slack, so rounding does not cut the last letter.
    painter.drawText(QRectF(x, bounds.top(), textWidth + 1, bounds.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, shown);
    painter.restore();
}

void paintHoverHighlight(QPainter &painter, const QRectF &bounds, const Look &look)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A soft tinted shadow half a point down, then the wash, its edge and an inner sheen.
    const QPainterPath shape = continuousRoundedRect(bounds, cornerRadius);
    painter.fillPath(shape.translated(0, 0.5),
                     ColorMixing::withAlpha(look.tint, look.dark ? 0.15 : 0.1));
    painter.fillPath(shape, ColorMixing::withAlpha(look.tint, look.dark ? 0.14 : 0.1));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ColorMixing::withAlpha(look.tint, look.dark ? 0.56 : 0.44), 0.8));
    // Inset by half the 0.8 pen, so the edge stays inside the shape.
    painter.drawPath(continuousRoundedRect(bounds.adjusted(0.4, 0.4, -0.4, -0.4), cornerRadius));
    painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, look.dark ? 0.08f : 0.3f), 0.5));
    // The edge covers the outer 0.8 points and this 0.5 line runs from 1.0 to 1.5, which leaves a
    // thin gap between them. The smaller radius keeps the corners roughly parallel.
    painter.drawPath(continuousRoundedRect(bounds.adjusted(1.25, 1.25, -1.25, -1.25),
                                           cornerRadius - 1));
    painter.restore();
}

} // namespace InsertCellFace
