#pragma once

#include <QtCore/QStringView>

class QIcon;
class QImage;

// The named symbols of menu rows ("plus", "pin", "folder.badge.plus" …): the glyph of
// MenuGlyphs when it draws the name, else our own art of that name in SymbolRegistry. A name
// neither draws has no image, so its row shows none.
namespace MenuSymbols {

// The symbol as an opaque shape on transparency, `points` square, for tinting; null for a name
// not drawn.
QImage mask(QStringView name, double points, double devicePixelRatio);
// A menu item's image of the symbol, `points` square, in the menu's text colours: its own for
// a disabled row and for the highlighted one, as the system tints a template image. A null
// icon for a name not drawn.
QIcon icon(QStringView name, double points);

} // namespace MenuSymbols
