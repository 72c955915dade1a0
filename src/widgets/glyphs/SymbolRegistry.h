#pragma once

#include <QtCore/QStringList>
#include <QtCore/QStringView>

class QColor;
class QIcon;
class QImage;
class QPainter;
class QRectF;

// The program's named symbols ("doc.richtext", "square.and.arrow.up", "eye" …): our own line
// art under ":/symbols", one SVG per name, drawn in one colour. The note popover's rows, menus
// and buttons and the cards (CardSymbols) draw from it, so a name means the same picture
// everywhere. Renderers and tinted images are kept per name, size and colour.
namespace SymbolRegistry {

bool contains(QStringView name);
QStringList names();

// The symbol `pixels` square, every drawn pixel in `color`; a null image for an unknown name.
QImage tintedImage(QStringView name, int pixels, const QColor &color);
// The same as an icon `side` points square, sharp at the screens' device pixel ratios; a null
// icon for an unknown name.
QIcon icon(QStringView name, const QColor &color, int side);
// Draws the symbol into `box` (painter units), sharp at the painter's scale. Nothing for an
// unknown name.
void draw(QPainter &painter, QStringView name, const QRectF &box, const QColor &color);

// Drops the parsed art and the tinted images; they are made again when next asked for.
void clearCaches();

} // namespace SymbolRegistry
