#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

struct FloatingShape;
struct MarkdownSectionState;

// A measure as the document writes it: within 0.01 of a whole number as that number
// ("12"), else one decimal ("12.3"); whole values past the 64-bit range keep every digit.
// A value that is not finite reads "0" (logged).
QString markdownNumberText(double value);

// "- Rectangle (filled; 120 × 80.5 pt; rotation 28.6°)" per shape or emoji sticker, then the
// shape's text indented when it has any.
void appendShapeSection(const QList<FloatingShape> &shapes, MarkdownSectionState &state);
