#pragma once

#include "model/bubbles/StackBubbleLook.h"
#include "platform/time/ScheduledWork.h"
#include "widgets/bubbles/BubbleHoverArea.h"
#include "widgets/bubbles/BubbleView.h"
#include "widgets/bubbles/CornerButtonDwell.h"
#include "widgets/bubbles/SpringRemoveButton.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <memory>
#include <optional>

class QRegion;
class Scheduler;
class ScheduledTween;
class SpringMemberRef;
class StackBubblePanel;
class StackBubbleViewOwner;

// The drawn content of a collapsed stack's or note's desktop bubble (StackBubblePanel): a disc
// 53.2 points across in the note's gradient or a neutral theme fill, with a highlight arc and a
// thin ring that stands out from it, the stack or note glyph in the accent over it, a pill at
// its upper right with the stack's member count or a locked note's lock, and the Spring's
// remove-x button, hidden until the Spring shows it. The bubble's own alpha dims all of it while
// nothing engages the bubble. The owner fills it through applyAppearance and setLocked and
// answers what it asks (StackBubbleViewOwner). A stack bubble holds its stack weakly: once the
// stack is gone it still draws but stands for nothing. Animations run on the given Scheduler
// and land at once under Reduce Motion or outside a window. Main thread.
//
// The pointer (StackBubbleView+Pointer.cpp, +Hover.cpp, +RemoveX.cpp, +HitShape.cpp): the
// disc, the pill and the visible x take it, the clear corners let it through. Hovering lights the bubble and shows
// its title in the shared bubble tooltip; in the Spring the remove-x shows after a dwell. A
// click expands the note or toggles the stack once, even when double; past 6 points the press
// drags the panel, through the owner's clamp, to a drop target, the Spring's column or a new
// place. The right button and the accessibility actions open the menu or press the bubble.
class StackBubbleView final : public BubbleView
{
    Q_OBJECT

public:
    // Seconds.
    static constexpr double alphaSeconds = 0.16;
    static constexpr double pulseSeconds = 0.45;
    static constexpr double glyphPressSeconds = 0.12;
    static constexpr double glyphPressedScale = 0.86;
    static constexpr double removeXDwellSeconds = CornerButtonDwell::dwellSeconds;
    static constexpr double removeXZoneSeconds = CornerButtonDwell::zoneSeconds;
    static constexpr double removeXFadeInSeconds = 0.22;
    static constexpr double removeXFadeOutSeconds = 0.09;
    static constexpr double hoverRecheckDelay = 0.03;
    // Points: a press moved further than dragThreshold drags; the pill and the x take the
    // pointer hitGrowth beyond their frames; a press on the x stays on it removeXPressGrowth
    // beyond, and resting removeXZoneGrowth near it shows it sooner.
    static constexpr double hitRadius = 26.6;
    static constexpr double hitGrowth = 2;
    static constexpr double removeXPressGrowth = 3;
    static constexpr double removeXZoneGrowth = 4;
    static constexpr double dragThreshold = 6;
    static constexpr double columnClickDistance = 8;

    static std::unique_ptr<StackBubbleView> makeStackBubble(StackBubbleViewOwner &owner,
                                                            QObject &stack, Scheduler &scheduler);
    static std::unique_ptr<StackBubbleView> makeNoteBubble(StackBubbleViewOwner &owner,
                                                           const QUuid &noteID,
                                                           Scheduler &scheduler);

    // A stack bubble has a stack and no note; a note bubble the note's id, and no pill until it
    // is locked. An unknown glyph symbol leaves the disc without a glyph.
    StackBubbleView(StackBubbleViewOwner &owner, QObject *stack,
                    const std::optional<QUuid> &bubbledNoteID, const QString &glyphSymbol,
                    const QString &glyphDescription, const QString &baseLabel,
                    Scheduler &scheduler);
    ~StackBubbleView() override;

    bool isNoteBubble() const { return m_bubbledNoteID.has_value(); }
    // None once the stack is gone.
    QObject *stack() const { return m_stack; }
    const std::optional<QUuid> &bubbledNoteID() const { return m_bubbledNoteID; }

    // The configure step: the count (members of a stack, 1 for a note), the accent, the theme
    // and the note's gradient and ring colours. With a gradient top the accent is used as
    // given; without one the accent is toned for the theme and the note colours are dropped.
    void applyAppearance(int count, const Rgb &accent, bool isDark,
                         const std::optional<Rgb> &gradientTop,
                         const std::optional<Rgb> &gradientBottom,
                         const std::optional<Rgb> &ringColor);
    // Note bubbles only: the pill shows the lock while locked and hides otherwise; a stack
    // bubble is never locked.
    void setLocked(bool locked);
    // The accessibility label's first part: what a press does. Recomposes the label.
    void setBaseLabel(const QString &text);
    // The title the bubble's tooltip shows.
    void setBubbleTitle(const std::optional<QString> &title) { m_bubbleTitle = title; }
    const std::optional<QString> &bubbleTitle() const { return m_bubbleTitle; }

    // The base label (for a note in the Spring, "Close Note" while its window is on screen,
    // else "Open Note"), then the member count when above 1, then "locked".
    QString composedAccessibilityLabel() const;
    // Asks the owner to fill the bubble again from its stack, or else its note.
    void refreshFromModel();

    // The pointer, a press and a bubble dragged over this one change the look; each asks for
    // the resting alpha and a redraw.
    void setHovered(bool hovered);
    void setPressed(bool pressed);
    void setDropHighlighted(bool highlighted);
    bool isHovered() const { return m_look.isHovered; }
    bool isPressed() const { return m_look.isPressed; }
    bool isDropHighlighted() const { return m_look.isDropHighlighted; }

    // Eases the bubble's alpha to its resting value over 0.16 s; at once under Reduce Motion or
    // outside a window, and not at all when it is within 0.001 of it.
    void updateRestingAlpha();
    // The arrival pulse of a bubble that just joined the Spring: full alpha, easing back to the
    // dimmed one over 0.45 s. Nothing while engaged, outside a window or under Reduce Motion.
    void pulseToRestingAlpha();
    // The glyph shrinks to 0.86 while pressed, over 0.12 s.
    void setGlyphPressed(bool pressed);
    // The pill's visibility: always for a stack bubble, while locked for a note bubble.
    void updateBadgeVisibility();

    double glyphScale() const { return m_glyphScale; }
    StackBarTheme theme() const { return m_look.theme; }
    Rgb currentAccent() const { return m_look.accent; }
    const StackBubbleLook::DiscState &look() const { return m_look; }
    bool isPillShown() const { return m_pillShown; }
    // The pill's frame in view coordinates (top-left origin), sized to its content.
    QRectF pillRect() const;
    QString countText() const { return m_countText; }
    SpringRemoveButton &removeXButton() { return m_removeX; }
    const SpringRemoveButton &removeXButton() const { return m_removeX; }

    // The disc and whatever shows of the pill and the remove-x, each grown by `margin`: the
    // window's shape where no compositor blends its clear pixels.
    QRegion visibleShape(double margin = 0) const;
    // What takes the pointer: the disc within hitRadius of its centre, the shown pill and the x
    // while more than half visible, both grown by hitGrowth.
    QRegion hitShape() const;
    bool hitsBubble(const QPointF &point) const override;
    // Where the pointer counts as over the bubble: the disc's square, the shown pill and, while
    // the x may appear, its frame, both grown by hitGrowth. In view coordinates.
    QRectF trackingRect() const;
    // The pointing hand over the visible x, the open hand over the disc and the pill.
    std::optional<Qt::CursorShape> cursorShapeAt(const QPointF &point) const;

    // A note bubble's note, or a live stack bubble's stack; none once the stack is gone.
    std::optional<SpringMemberRef> springMemberRef() const;

    // The Spring's remove-x: whether it may appear and on which side. Disabled, its dwell is
    // forgotten; enabled while hovered, the dwell starts.
    void configureRemoveX(bool enabled, bool onLeft);
    bool removeXEnabled() const { return m_removeXEnabled; }
    // The x shows while enabled, hovered past its dwell, not dragged and not held off by the
    // owner; on the right it takes the pill's corner. Fades in 0.22 s and out 0.09 s.
    void updateRemoveXVisibility();
    void cancelRemoveXTimers();
    double pillAlpha() const { return m_pillAlpha; }

    bool didPushDragCursor() const { return drag().didPushCursor(); }

    // Expands the note or toggles the live stack; false for a stack that is gone.
    bool accessibilityPress() override;
    QStringList accessibleNamedActions() const override;
    // The bubble's menu; false for a stack that is gone.
    bool accessibilityShowMenu() override;

Q_SIGNALS:
    // The visible shape changed: the disc grew or shrank, or the pill or the x came or went.
    void shapeChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    static QRectF viewRect(const Rect &rect);
    static QPointF viewPoint(Point point);
    static QRectF grown(const QRectF &rect, double amount);
    bool isInWindow() const override;
    // Once more than half faded in.
    bool removeXTakesPointer() const;
    StackBubblePanel *panel() const;
    // The panel's origin in screen space; (0, 0) outside a panel.
    Point panelOrigin() const;
    // Expands the note or toggles the live stack; false for a stack that is gone.
    bool performPrimaryAction();

    // Hover (StackBubbleView+Hover.cpp).
    void trackPointer(const QPointF &point) override;
    void beginHover();
    void endHover();
    void showTooltip();
    std::pair<QColor, QColor> tooltipColors() const;
    void refreshCursor();
    void applyCursorAt(const QPointF &point);

    // The remove-x (StackBubbleView+RemoveX.cpp).
    void startRemoveXDwell();
    void trackRemoveXZone(const QPointF &point);
    void setCornerAlphas(double removeX, double pill);

    // Press, drag and release (StackBubbleView+Pointer.cpp).
    void press(const QPointF &point, Point pointer) override;
    void dragTo(const QPointF &point, Point pointer) override;
    void release(const QPointF &point, Point pointer) override;
    // True when the Spring's column took the release.
    bool releaseInSpringColumn(Point pointer);
    void dropOrStay();
    // The gesture ends without its release: no click, no drop, the cursor back.
    void abandonPress() override;
    void leftWindow() override;
    void showPressed(bool pressed) override;
    // A placement this bubble's drag began in the Spring's column ends, the column put back.
    void cancelSpringPlacement();
    void updateAccessibleName();
    void paintDisc(QPainter &painter, const StackBubbleLook::DiscDrawing &drawing) const;
    void paintGlyph(QPainter &painter) const;
    void paintPill(QPainter &painter) const;

    StackBubbleViewOwner &m_owner;
    QPointer<QObject> m_stack;
    std::optional<QUuid> m_bubbledNoteID;
    QString m_glyphSymbol;
    QString m_countText;
    bool m_pillShown;
    bool m_lockBadgeState = false;
    QString m_baseLabel;
    int m_axCount = 0;
    bool m_axLocked = false;
    SpringRemoveButton m_removeX;
    std::optional<QString> m_bubbleTitle;
    // Theme, accent, note colours and the engaging flags.
    StackBubbleLook::DiscState m_look;
    double m_glyphScale = 1;
    ScheduledTween *m_glyphTween;

    // Inside trackingRect since the last entry.
    BubbleHoverArea m_hoverArea;
    ScheduledWork m_hoverRecheck;
    bool m_reorderEligible = false;
    bool m_removeXEnabled = false;
    bool m_removeXOnLeft = true;
    bool m_pressingRemoveX = false;
    CornerButtonDwell m_removeXDwell;
    double m_pillAlpha = 1;
    ScheduledTween *m_removeXTween;
    ScheduledTween *m_pillTween;
};
