#pragma once

#include <QtCore/QStringView>

class QColor;
class QPainter;
class QRectF;

// The symbols of the note and emoji pickers ("magnifyingglass", "xmark", "doc.text", the emoji
// categories' "face.smiling" …), drawn from our own strokes so they look alike on every desktop.
namespace PickerGlyphs {

// Whether `name` is one of ours.
bool knows(QStringView name);
// Draws the symbol fitted into the square centred in `box`; an unknown name draws nothing.
void draw(QPainter &painter, QStringView name, const QRectF &box, const QColor &color);

} // namespace PickerGlyphs
