#pragma once

#include <QtCore/QString>

class QPainter;
class QSizeF;
enum class FloatingShapeKind;
struct Rgb;

// The figure or sticker of a shape mini, drawn in a frame of `size` at the painter's origin.
namespace ShapeMiniBody {

struct Figure
{
    FloatingShapeKind kind;
    bool filled = true;
    // A sticker's emoji, and whether its sticker has the white die-cut border.
    QString stickerText;
    bool stickerBorder = true;
};

void paint(QPainter &painter, const Figure &figure, const Rgb &color, const QSizeF &size);

} // namespace ShapeMiniBody
