#pragma once

#include <QtCore/QList>

struct FloatingShape;
struct MarkdownBodyState;

// "- Rectangle (filled; 120 × 80.5 pt; rotation 28.6°)" per shape or emoji sticker, then the
// shape's text indented when it has any.
void appendShapeSection(const QList<FloatingShape> &shapes, MarkdownBodyState &state);
