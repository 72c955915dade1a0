#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <functional>
#include <optional>

class QPainter;
class WelcomePickerState;

// A clickable place of the welcome window, in design points.
struct WelcomeHit
{
    QRectF rect;
    std::function<void()> action;
    QString tooltip;
};

// What a page of the welcome window paints with: the painter in design points, the state,
// where the pointer is, and the list the page adds its clickable places to.
struct WelcomePaint
{
    QPainter &painter;
    const WelcomePickerState &state;
    std::optional<QPointF> pointer;
    QList<WelcomeHit> &hits;

    bool hovered(const QRectF &rect) const { return pointer && rect.contains(*pointer); }
    void addHit(const QRectF &rect, std::function<void()> action, const QString &tooltip = {})
    {
        hits.append({rect, std::move(action), tooltip});
    }
};

namespace WelcomeLook {

QFont font(double pixelSize, QFont::Weight weight, bool monospaced = false);
QColor white(double alpha);
QColor black(double alpha);
QColor hex(const char *sixDigits, double alpha = 1);
// From `from` at 0 to `to` at 1, every channel alike; outside 0...1 the ends.
QColor mix(const QColor &from, const QColor &to, double amount);
// The accent of the feature and close-button pages.
QColor pageAccent(double alpha = 1);
// A rounded rectangle filled, with a border of `borderWidth` drawn inside its edge.
void roundedRect(QPainter &painter, const QRectF &rect, double radius, const QColor &fill,
                 const QColor &border = Qt::transparent, double borderWidth = 0);
// The soft shadow a rounded rectangle casts, `blur` points wide and `drop` points down: layers
// a point apart fading out across the blur, as dense as `color` well inside it.
void softShadow(QPainter &painter, const QRectF &rect, double radius, const QColor &color,
                double blur, double drop);
// Text centred in a box.
void centredText(QPainter &painter, const QRectF &box, const QString &text, const QFont &font,
                 const QColor &color);

} // namespace WelcomeLook
