#pragma once

#include <QtCore/QStringView>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <optional>

class QColor;
enum class MenuBarIcon;

// The small symbols of the status item and its menu, drawn in one colour.
enum class MenuGlyph {
    Note,
    Favorite,
    Locked,
    Folder,
    Library,
    FanView,
    MirvoLetter,
    NoteWithPencil,
    Pencil,
};

QIcon menuGlyphIcon(MenuGlyph glyph, const QColor &color);
// What the tray item draws for each choice of its icon.
MenuGlyph trayIconGlyph(MenuBarIcon icon);
// The glyph the menus mean by a symbol name ("house", "note.text", "star.fill", "lock.fill",
// "folder.fill"); none for a name we have no drawing of.
std::optional<MenuGlyph> menuGlyphNamed(QStringView symbolName);
// The glyph as an opaque shape on transparency, `points` square, for tinting.
QImage menuGlyphMask(MenuGlyph glyph, double points, double devicePixelRatio);
// The menus' own images that are not square glyphs ("MenuFanGlyph", 20 by 14 points), as shapes
// for tinting; none for another name.
std::optional<QImage> menuAssetImage(QStringView name, double devicePixelRatio);
