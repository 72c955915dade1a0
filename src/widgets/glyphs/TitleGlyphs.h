#pragma once

#include <QtCore/QStringView>
#include <optional>

class QColor;
class QPainter;
class QPainterPath;
class QPointF;

// The symbols of a note's title chrome, drawn from our own outlines so they look the same on
// every desktop, whatever its icon theme.
namespace TitleGlyphs {

enum class Symbol {
    StarFill,
    AlarmFill,
    Zzz,
    LockFill,
    LockOpenFill,
    ChevronLeft,
    ChevronRight,
    Gear
};

// The symbol a name such as "star.fill" stands for; none for a name we do not draw. The gear
// has no name: only the emoji picker's settings menu draws it.
std::optional<Symbol> symbolNamed(QStringView name);

// The filled outline of the symbol in a unit square (0...1 both ways, y downward).
QPainterPath outline(Symbol symbol);

// Draws the symbol `pointSize` points tall, centred on `centre`.
void draw(QPainter &painter, Symbol symbol, const QPointF &centre, double pointSize,
          const QColor &color);

} // namespace TitleGlyphs
