#pragma once

#include <QtCore/QStringView>

class QColor;
class QPainter;
class QPointF;

// The glyphs of the chrome's chips, drawn from our own strokes by their system names
// ("chevron.down", "folder", "house", ...), so they look the same whatever the icon theme.
namespace ChipGlyphs {

bool isKnown(QStringView name);
// Draws the glyph about `pointSize` points tall in bold strokes, centred on `centre`; false for
// a name it does not know (nothing is drawn).
bool draw(QPainter &painter, QStringView name, const QPointF &centre, double pointSize,
          const QColor &color);

} // namespace ChipGlyphs
