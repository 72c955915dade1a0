#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtGui/QImage>
#include <vector>

class QColor;

// The graph's dot grid and lines for one frame, drawn straight into an image the size of the
// canvas in device pixels and laid over it in one go. Each pixel near a line takes the colour by
// how far its centre lies from the line, so a thousand lines cost one pass over their pixels
// rather than a stroke and a fill each. Lines are queued and drawn when the image is read or
// dots follow, many of them in bands of rows on the thread pool.
class KeywordGraphEdgeLayer
{
public:
    struct Segment;

    KeywordGraphEdgeLayer();
    ~KeywordGraphEdgeLayer();

    // A cleared frame; nothing is kept of the last one.
    void begin(const QSize &pixels, double devicePixelRatio);
    // From `a` to `b` in device pixels, `width` points wide with round ends; dashed: 3 points
    // drawn, 4 left out, from `a`.
    void drawLine(QPointF a, QPointF b, double width, const QColor &color, bool dashed);
    // Round dots of `radius` points at `centres` in device pixels.
    void drawDots(const QList<QPointF> &centres, double radius, const QColor &color);
    // Set to the frame's device pixel ratio, so it lays over the canvas pixel for pixel; the
    // queued lines are drawn first.
    const QImage &image();
    bool isEmpty() const { return !m_drawn; }

private:
    void drawQueuedLines();

    QImage m_image;
    std::vector<Segment> m_queued;
    double m_ratio = 1;
    bool m_drawn = false;
};
