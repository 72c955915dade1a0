#pragma once

#include <QtCore/QObject>
#include <QtGui/QColor>
#include <QtGui/QRegion>
#include <functional>

class QPainterPath;
class QWidget;

// The one way a frameless top-level window of ours is made translucent. With a compositor its
// clear and partly clear pixels blend with what lies behind it. Without one they would show
// black, so the window is cut with a mask to the shape it paints (a rounded rectangle, a
// capsule, a callout with its arrow) and filled there with an opaque ground before its content
// paints: what the content draws partly clear (soft edges, tints) comes out opaque on the
// colour it expects beneath, and what lies outside the shape (a shadow) is not shown. An open
// window switches as the compositor comes and goes (CompositorWatch). Until given a shape it
// paints all of itself. Main thread.
class TranslucentWindow final : public QObject
{
    Q_OBJECT

public:
    // In the window's coordinates.
    struct Shape
    {
        // What the window paints: its mask without a compositor. Empty: all of the window.
        QRegion painted;
        // Its mask with a compositor, covering all it draws, so that clicks beside the
        // drawing reach what lies behind; empty: none.
        QRegion blended;
    };

    // Puts the top-level `window` under the rule for good, before its native window is made;
    // the rule is the window's child.
    static TranslucentWindow &apply(QWidget &window);
    // The rule of the window `widget` is in; null where that window has none.
    static TranslucentWindow *of(const QWidget &widget);
    // Whether what `widget` paints blends with what lies behind its window: its window is
    // translucent and a compositor runs.
    static bool blends(const QWidget &widget);
    // The pixels a filled path covers, as a window shape.
    static QRegion regionOf(const QPainterPath &path);
    // The outline `view` paints changed: its window's rule reads the shape anew.
    static void outlineChanged(const QWidget &view);

    bool blends() const;
    // The shape from now on, until the next.
    void setShape(const Shape &shape);
    // The shape read anew whenever the window is resized or shown, the compositor comes or
    // goes, or `reshape` is called.
    void followShape(std::function<Shape()> source);
    // The shape read as above from the outlines its shown views paint (PaintedOutline).
    void followOutlines();
    // What the shape is read from has changed.
    void reshape();
    // Drawn under the shape without a compositor; the window's own background colour unless
    // set.
    void setGround(const QColor &ground);

Q_SIGNALS:
    // The compositor came or went: the window is cut or whole again and paints anew.
    void blendingChanged(bool blends);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TranslucentWindow(QWidget &window);
    void applyShape();
    void followCompositor(bool active);
    void paintGround(const QRegion &area);
    Shape paintedOutlines() const;

    QWidget &m_window;
    std::function<Shape()> m_source;
    Shape m_shape;
    QColor m_ground;
    bool m_blends = false;
};
