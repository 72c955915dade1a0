#pragma once

#include <QtGui/QIcon>

class QColor;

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
