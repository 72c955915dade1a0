#pragma once

#include "model/objects/FloatingObjectBase.h"

#include <QtCore/QUuid>

enum class FloatingShapeKind {
    rectangle,
    roundedRectangle,
    ellipse,
    triangle,
    diamond,
    arrow,
    emoji
};

template<> struct EnumTable<FloatingShapeKind>
{
    static constexpr const char *context = "FloatingShapeKind";
    static constexpr EnumCase<FloatingShapeKind> cases[] = {
        {FloatingShapeKind::rectangle, "rectangle", "Rectangle"},
        {FloatingShapeKind::roundedRectangle, "roundedRectangle", "Rounded Rectangle"},
        {FloatingShapeKind::ellipse, "ellipse", "Ellipse"},
        {FloatingShapeKind::triangle, "triangle", "Triangle"},
        {FloatingShapeKind::diamond, "diamond", "Diamond"},
        {FloatingShapeKind::arrow, "arrow", "Arrow"},
        {FloatingShapeKind::emoji, "emoji", "Emoji"},
    };
};

namespace FloatingShapeKinds {

// The localised name menus show.
QString displayName(FloatingShapeKind kind);
// Whether a's name comes first in the current language's order; equal names are not ordered.
bool sortsBeforeByName(FloatingShapeKind a, FloatingShapeKind b);
// The figures, without the emoji sticker, in name order.
QList<FloatingShapeKind> figuresByName();

} // namespace FloatingShapeKinds

// A geometric shape or an emoji sticker over or behind the note's text.
struct FloatingShape : PlacedFloatingObject
{
    double width = 120;
    double height = 90;
    FloatingShapeKind kind = FloatingShapeKind::rectangle;
    bool filled = true;
    double lineWidth = 2;
    // The shape's own colour, six upper-case hexadecimal digits.
    std::optional<QString> colorHex;
    bool isBehindText = false;
    bool isInvisible = false;
    // Radians within (-π, π].
    double rotation = 0;
    // A sticker's one emoji, or the text shown in a shape.
    QString text;
    bool stickerBorderEnabled = true;
    bool isFlippedHorizontally = false;
    bool isFlippedVertically = false;

    bool operator==(const FloatingShape &other) const;

    // The stored rotation: the remainder by 2π moved into (-π, π], and 0 below 1e-7 or when
    // not finite.
    static double normalizedRotation(double radians);
    // A sticker's text: its first emoji among the first 64 characters, else U+1F642.
    static QString stickerEmoji(const QString &text);
};

// Every key is read on its own and falls back to its default; only a value that is not an
// object fails.
template<> struct Json<FloatingShape> : FloatingObjectRecord<FloatingShape>
{};
