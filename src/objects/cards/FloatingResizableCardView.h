#pragma once

#include "model/values/Geometry.h"
#include "objects/hosting/FloatingObjectView.h"

#include <QtCore/QPointF>
#include <QtGui/QTransform>
#include <optional>
#include <utility>

class MirvoTextView;
class QColor;
class QKeyEvent;
class QMouseEvent;

// The base of the card widgets (clicker, countdown, focus timer, progress): a body inside a
// 6 pt handle margin, its resize handles and their drag, and Escape and Tab.
//
// Cards draw and hit-test in card units. A card that resizes by scale keeps its body at
// (6, 6, base width, base height) in card units whatever its size: one unit is `cardScale()`
// points, mapped by view = 6 + s·(p − 6) (a painter translated by 6 − 6s and scaled by s); its
// four corner handles keep the base proportions. A width-only card is drawn unscaled, its body
// (6, 6, frame width − 12, base height), with a handle on each side.
//
// The drag never writes a record: when it changed the body, commitCardResize() hands the card's
// new geometry to its hosting, which stores it as one undo step.
class FloatingResizableCardView : public FloatingObjectView
{
    Q_OBJECT

public:
    static constexpr double handleMargin = 6;
    // How far from a handle's centre a press still takes it, and the handle's drawn size, in
    // points on screen at any scale.
    static constexpr double handleReach = 9;
    static constexpr double handleDiameter = 10;
    static constexpr double widestBody = 1200;
    static constexpr double narrowestWidthOnlyBody = 176;

    // The body's width over the base width for a card that resizes by scale, at least 0.01;
    // else 1.
    double cardScale() const;
    // Card units to the widget's own coordinates, and a widget point in card units.
    QTransform cardTransform() const;
    QPointF cardPoint(const QPointF &widgetPoint) const;
    // The body in card units.
    QRectF cardBodyRect() const;
    QRectF bodyRect() const override;

    // Handle centres in card units: the four corners (top-left, top-right, bottom-left,
    // bottom-right), or the middle of the left and right sides.
    QList<QPointF> resizeHandlePoints() const;
    // The first handle within reach of a point in card units; none while handles are hidden.
    std::optional<QPointF> resizeHandle(const QPointF &cardPoint) const;
    std::optional<Qt::CursorShape> resizeCursor(const QPointF &cardPoint) const;
    // On a painter in card units: each handle white, stroked in the colour.
    void drawResizeHandles(QPainter &painter, const QColor &strokeColor) const;

    // The subclass's press, move and release ask these first and stop when they answer true.
    bool beginCardResize(const QMouseEvent &event);
    bool continueCardResize(const QMouseEvent &event);
    // Also run when the host ends every interaction: commits a changed body.
    bool endCardResize();

    // A handle answers the press with its resize cursor; the body takes the rest.
    QWidget *hitTest(const QPointF &point) override;
    void aboutToBeRemoved() override;

protected:
    explicit FloatingResizableCardView(const QUuid &objectID);
    ~FloatingResizableCardView() override;

    // What the cards answer.
    virtual Size cardBaseSize() const { return {}; }
    virtual bool resizesByScale() const { return true; }
    virtual std::pair<double, double> cardScaleRange() const { return {0.75, 3.0}; }
    virtual bool showsResizeHandles() const { return false; }
    // After a resize that changed the body.
    virtual void commitCardResize() {}
    // The cursor over the body where no handle is.
    virtual Qt::CursorShape cardCursor(const QPointF &cardPoint) const;
    // Draws the card on a painter already in card units.
    virtual void paintCard(QPainter &painter);

    void paintObject(QPainter &painter) final;
    // Escape hands the keyboard back to the text, Tab moves it on; other keys and any with
    // Ctrl, Alt or Meta go on to QWidget.
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    // Ctrl, Alt or Meta is held: the key is a shortcut, not the card's.
    static bool holdsChord(const QKeyEvent &event);

    MirvoTextView *hostTextView() const;

private:
    // The body rect the handles are laid out on, in card units.
    QRectF handleLayoutRect() const;
    void popResizeCursor();
    void moveKeyboardFocus(bool forward);

    std::optional<QPointF> m_resizeCorner;
    Rect m_resizeStartBody;
    QPointF m_resizeStartMouse;
    bool m_pushedResizeCursor = false;
};
