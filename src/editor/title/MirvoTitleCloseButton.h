#pragma once

#include "model/preferences/CloseButtonXStyle.h"

#include <QtCore/QPointF>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class OpacityFader;
struct ChromeDragPhase;

// The small close glyph of a note's title in one of the close-button styles. A click closes
// the note; a right click, a Ctrl-click or the accessibility menu action asks for the style
// menu; a press that moves more than 4 points becomes a drag of the window. Its owner supplies
// the actions, the colour and the style, and fades it in and out.
class MirvoTitleCloseButton : public QWidget
{
    Q_OBJECT

public:
    static constexpr double side = 17;
    static constexpr double dragThreshold = 4;
    static constexpr double releaseSlop = 4;
    static constexpr double pressedAlpha = 0.3;
    static constexpr double hoveredAlpha = 0.84;
    static constexpr double restingAlpha = 0.35;

    explicit MirvoTitleCloseButton(QWidget *parent = nullptr);

    std::function<void()> onClick;
    // Shows the style menu anchored at a point of the button; false when there is none to show.
    std::function<bool(const QPointF &anchor)> showStyleMenu;
    // The press that became a drag: the window follows it.
    std::function<void(const ChromeDragPhase &)> onWindowDrag;
    // A stack member's button neither drags its window nor clicks once it was dragged from.
    std::function<bool()> isStackMember;
    // A buried member of a compressed or animating stack shows no hover look.
    std::function<bool()> isHoverSuppressedInStack;
    // Where the pointer is on screen; the system's unless a test lends its own.
    std::function<QPoint()> pointerLocation;

    QColor tint() const { return m_tint; }
    void setTint(const QColor &tint);
    CloseButtonXStyle xStyle() const { return m_xStyle; }
    void setXStyle(CloseButtonXStyle style);
    bool compactGlyph() const { return m_compactGlyph; }
    void setCompactGlyph(bool compact);
    bool forceHovering() const { return m_forceHovering; }
    void setForceHovering(bool force);
    bool isHovering() const { return m_hovering; }
    bool isPressed() const { return m_pressed; }
    // The pressed look, also for a press its owner tracks itself.
    void setPressed(bool pressed);

    // The glyph's alpha for the state: pressed, else hovered, else at rest.
    double stateAlpha() const;
    // Where the glyph is drawn in the given bounds.
    static QRectF glyphRect(const QRectF &bounds, CloseButtonXStyle style, bool compact);

    // The owner's fade of the whole button.
    double alphaValue() const;
    double alphaTarget() const;
    void setAlphaValue(double alpha);
    void animateAlpha(double target, double seconds);

    void syncHoverState();
    // What the accessibility actions do: true when a click action ran, or the menu showed.
    bool accessibilityPerformPress();
    bool accessibilityPerformShowMenu();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void setHovering(bool hovering);
    bool requestStyleMenu();
    QPoint pointer() const;

    QColor m_tint;
    CloseButtonXStyle m_xStyle = CloseButtonXStyle::Classic;
    bool m_compactGlyph = false;
    bool m_forceHovering = false;
    bool m_hovering = false;
    bool m_pressed = false;
    QPointF m_pressOrigin;
    // Where the window drag the press turned into began, in global coordinates.
    std::optional<QPointF> m_dragOrigin;
    OpacityFader *m_alpha;
};
