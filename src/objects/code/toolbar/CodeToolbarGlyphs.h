#pragma once

class QColor;
class QIcon;
class QPainter;
class QRectF;

// The symbols of the code editor's toolbar, menus and footer, drawn here so they look the same
// under every icon theme.
enum class CodeToolbarSymbol {
    TextSize,
    Bold,
    Italic,
    Underline,
    Strikethrough,
    Highlighter,
    TextFormat,
    AlignLeft,
    AlignCenter,
    AlignRight,
    Justify,
    BulletList,
    NumberedList,
    Copy,
    Checkmark,
    Palette,
    Ellipsis,
    ChevronDown,
    ChevronUpDown,
    Star,
    Stack,
    ArrowRightCircle,
    ArrowLeftRight,
    Document,
    CodeBrackets,
};

namespace CodeToolbarGlyphs {

// Draws the symbol centred in the box, its lines scaled to the box.
void draw(QPainter &painter, CodeToolbarSymbol symbol, const QRectF &box, const QColor &color);
QIcon icon(CodeToolbarSymbol symbol, const QColor &color, int side = 16);

} // namespace CodeToolbarGlyphs
