#pragma once

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <algorithm>
#include <optional>

// Exact geometry values in the design's screen space: points, origin bottom-left, y upward.
// Equality is exact (QRectF's is fuzzy); Qt types appear only at the boundary.
struct Point
{
    double x = 0;
    double y = 0;

    bool operator==(const Point &) const = default;
    QPointF toQPointF() const { return {x, y}; }
    static Point from(const QPointF &p) { return {p.x(), p.y()}; }
};

struct Size
{
    double width = 0;
    double height = 0;

    bool operator==(const Size &) const = default;
    QSizeF toQSizeF() const { return {width, height}; }
    static Size from(const QSizeF &s) { return {s.width(), s.height()}; }
};

struct Rect
{
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}
    constexpr Rect(double x, double y, double width, double height)
        : origin{x, y}, size{width, height}
    {}

    bool operator==(const Rect &) const = default;

    double x() const { return origin.x; }
    double y() const { return origin.y; }
    double width() const { return size.width; }
    double height() const { return size.height; }
    double minX() const { return std::min(origin.x, origin.x + size.width); }
    double maxX() const { return std::max(origin.x, origin.x + size.width); }
    double minY() const { return std::min(origin.y, origin.y + size.height); }
    double maxY() const { return std::max(origin.y, origin.y + size.height); }
    double midX() const { return (minX() + maxX()) / 2; }
    double midY() const { return (minY() + maxY()) / 2; }
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
    bool contains(Point p) const
    {
        return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
    }
    bool intersects(const Rect &other) const
    {
        return minX() < other.maxX() && other.minX() < maxX() && minY() < other.maxY() &&
               other.minY() < maxY();
    }
    // The shared area of two rectangles that overlap; none when they only touch or do not meet.
    std::optional<Rect> intersection(const Rect &other) const
    {
        if (!intersects(other))
            return std::nullopt;
        return touchingIntersection(other);
    }
    // The shared area, kept when the rectangles only touch (an edge or a corner, zero-sized);
    // none when they do not meet.
    std::optional<Rect> touchingIntersection(const Rect &other) const
    {
        const double left = std::max(minX(), other.minX());
        const double right = std::min(maxX(), other.maxX());
        const double bottom = std::max(minY(), other.minY());
        const double top = std::min(maxY(), other.maxY());
        if (!(left <= right && bottom <= top))
            return std::nullopt;
        return Rect(left, bottom, right - left, top - bottom);
    }
    // The smallest rectangle holding both.
    Rect united(const Rect &other) const
    {
        const double left = std::min(minX(), other.minX());
        const double bottom = std::min(minY(), other.minY());
        return {left, bottom, std::max(maxX(), other.maxX()) - left,
                std::max(maxY(), other.maxY()) - bottom};
    }
    Rect standardized() const { return {minX(), minY(), maxX() - minX(), maxY() - minY()}; }
    Rect insetBy(double dx, double dy) const
    {
        const Rect r = standardized();
        return {r.origin.x + dx, r.origin.y + dy, r.size.width - 2 * dx, r.size.height - 2 * dy};
    }
    Rect offsetBy(double dx, double dy) const
    {
        return {origin.x + dx, origin.y + dy, size.width, size.height};
    }

    QRectF toQRectF() const { return {origin.x, origin.y, size.width, size.height}; }
    static Rect from(const QRectF &r) { return {r.x(), r.y(), r.width(), r.height()}; }
};

// Every finite-value check on geometry goes through these.
bool isFinite(Point p);
bool isFinite(Size s);
bool isFinite(const Rect &r);
// A frame about to be given to a window: the rectangle when its values are finite and its size
// positive, else the window's own frame under the same test, else 100, 100, 320 by 240.
Rect rectOrWindowFrame(const Rect &rect, const Rect &windowFrame);
// Numbers from outside (files, clipboard, sync) are clamped before any conversion to int.
double clampOutsideCoordinate(double value);
