#pragma once

#include "../../model/objects/MindMapTestSupport.h"
#include "objects/mindmap/FloatingMindMapView.h"
#include "objects/mindmap/FloatingMindMapViewDelegate.h"
#include "objects/mindmap/MindMapTextMeasurer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <cmath>

// Text 7 wide a character and 15 high a line, wrapped at the width: the layout rules show
// without font metrics. It counts what it measured.
class FixedWidthMeasurer final : public MindMapTextMeasurer
{
public:
    QSizeF measure(const QString &text, bool root, double wrapWidth) const override
    {
        measured.append((root ? QStringLiteral("R:") : QStringLiteral("N:")) + text);
        lastWrapWidth = wrapWidth;
        const double width = 7.0 * text.size();
        const double lines = std::max(1.0, std::ceil(width / wrapWidth));
        return {std::min(width, wrapWidth), 15 * lines};
    }

    mutable QStringList measured;
    mutable double lastWrapWidth = 0;
};

// A host that records what the view asks of it.
class RecordingMapDelegate final : public QObject, public FloatingMindMapViewDelegate
{
public:
    void requestFloatingMindMapSelection(FloatingMindMapView &) override
    {
        calls.append(QStringLiteral("select"));
    }
    void beginFloatingMindMapGesture(FloatingMindMapView &) override
    {
        calls.append(QStringLiteral("begin"));
    }
    void moveFloatingMindMapView(FloatingMindMapView &, Point origin) override
    {
        calls.append(QStringLiteral("move %1,%2").arg(origin.x).arg(origin.y));
    }
    Rect constrainFloatingMindMapFrame(const Rect &proposed) override
    {
        calls.append(QStringLiteral("constrain"));
        return proposed;
    }
    void finishFloatingMindMapGesture(FloatingMindMapView &, bool resized) override
    {
        calls.append(resized ? QStringLiteral("finish resize") : QStringLiteral("finish move"));
    }
    void updateFloatingMindMap(const FloatingMindMap &, const QString &actionName) override
    {
        calls.append(QStringLiteral("update ") + actionName);
    }
    void updateFloatingMindMapViewport(const FloatingMindMap &) override
    {
        calls.append(QStringLiteral("viewport"));
    }
    void removeFloatingMindMap(FloatingMindMapView &) override
    {
        calls.append(QStringLiteral("remove"));
    }

    QStringList calls;
};

// A map whose body is (100, 50, 300, 200), so its view is 312 × 212 with the body at (6, 6).
inline FloatingMindMap placedMap(FloatingMindMap map)
{
    map.x = 100;
    map.y = 50;
    map.width = 300;
    map.height = 200;
    map.repairTree();
    return map;
}

// "Root" at (0, −50) over A at (0, 0) over A1 at (0, 50): on the view the three lie at y 70,
// 120 and 170 of a canvas from 34 to 206, centred on x 156.
inline FloatingMindMap threeLevelMap()
{
    return placedMap(mindMapOf({{1, 0, "Root", false, 0, -50},
                                {2, 1, "A", false, 0, 0},
                                {3, 2, "A1", false, 0, 50}}));
}

// Copied shapes keep their anchor to an eighth of a pixel: an edge moves by at most a
// sixteenth of one, some 16 levels of its strongest colour, plus the rasterizer's own rounding.
constexpr int antialiasTolerance = 24;

// The largest difference of any channel between two images of one size.
inline int largestChannelDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)),
                                std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// A point of the placed test map's canvas that no idea covers.
inline const QPointF emptyCanvas(20, 200);

// A left-button event at a point of the map view (view coordinates), sent straight to it.
inline void sendMouseEvent(FloatingMindMapView &view, QEvent::Type type, QPointF at,
                           Qt::KeyboardModifiers modifiers = {}, quint64 timestamp = 0)
{
    const QPointF widgetPoint = view.frameInWidget().topLeft() + at;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, widgetPoint, view.mapToGlobal(widgetPoint), button, held, modifiers);
    event.setTimestamp(timestamp);
    QCoreApplication::sendEvent(&view, &event);
}
