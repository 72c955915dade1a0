#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <optional>

class AttributedText;

// Where each paragraph of a card's text starts when it is laid out, as a note lays out its
// own text, in a column of one width that flows around bands.
namespace FanCardText {

// One top per paragraph (the empty one after a final line feed too), each shifted by `yOffset`;
// none for an empty text or a column of 1 point or less. The bands are in column coordinates.
std::optional<QList<double>> paragraphTops(const AttributedText &text, const QList<Rect> &bands,
                                           double width, double yOffset);

} // namespace FanCardText
