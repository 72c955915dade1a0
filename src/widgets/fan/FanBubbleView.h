#pragma once

#include "model/bubbles/StackBarTheme.h"
#include "model/values/Geometry.h"
#include "model/values/Rgb.h"
#include "platform/time/ScheduledWork.h"
#include "widgets/bubbles/BubbleHoverArea.h"
#include "widgets/bubbles/BubbleView.h"
#include "widgets/bubbles/CornerButtonDwell.h"
#include "widgets/bubbles/SpringRemoveButton.h"
#include "widgets/bubbles/SpringSettingsButton.h"

#include <QtCore/QList>
#include <QtGui/QImage>
#include <functional>
#include <optional>

class QRegion;
class Scheduler;
class ScheduledTween;

// The content of a FanBubblePanel: a translucent disc 53.2 points across with the fan glyph, an
// accent ring, the count badge at its upper right and the Spring's settings and remove buttons,
// which show once the pointer has rested on it. As the fan bubble its tap opens or closes the
// fan; in the Spring's anchor mode it shows a caret instead of the glyph and the number of the
// Spring's bubbles. What a tap, a drag, a drop or a removal means is its owner's: the view only
// reports them through its callbacks. Timers and animations run on the given Scheduler and land
// at once under Reduce Motion or outside a window. Main thread.
//
// Look (FanBubbleView.cpp, +Drawing.cpp), anchor mode and caret (+Anchor.cpp), pointer, drag
// and the Spring buttons (+Pointer.cpp, +SpringButtons.cpp).
class FanBubbleView final : public BubbleView
{
    Q_OBJECT

public:
    // What the owner hears. Each may be left empty.
    struct Callbacks
    {
        // A click without a drag, the accessibility press, a click on the bubble's tooltip.
        std::function<void()> onTap;
        // A drag ended and no bubble drop took it: the panel's new origin.
        std::function<void(Point)> onMoved;
        // The right button and the accessibility show-menu action.
        std::function<void(FanBubbleView &)> onContextMenu;
        // The remove button was clicked.
        std::function<void()> onRemoveFromSpring;
        // After every drag step: the panel's new origin and its origin before the step.
        std::function<void(Point, Point)> onDragLive;
        // After every drag step, so that the owner can track a bubble under the dragged one.
        std::function<void()> onDragToBubbleUpdate;
        // At the end of a drag; true when the owner took the drop.
        std::function<bool()> onDragToBubbleEnd;
        // Corrects every proposed panel origin during a drag.
        std::function<Point(Point)> clampDragOrigin;
        // The settings button; without it the button never shows.
        std::function<void()> onOpenSettings;
    };

    // Points, in the view's own coordinates (top-left origin, the view fills the 67.2 panel).
    static constexpr double viewSide = 67.2;
    static constexpr double discDiameter = 53.2;
    static constexpr double pressedDiscDiameter = 50.54;
    static constexpr double hitRadius = 26.6;
    static constexpr double dragThreshold = 4;
    // Seconds.
    static constexpr double hoverFrameInterval = 1.0 / 44;
    static constexpr double springButtonDwellSeconds = 0.85;
    static constexpr double springButtonZoneSeconds = 0.18;
    static constexpr double caretTurnSeconds = 0.17;
    static constexpr int caretTurnSteps = 18;
    static constexpr int hoverFrameCount = 12;

    FanBubbleView(std::function<void()> onTap, std::function<void(Point)> onMoved,
                  Scheduler &scheduler, QWidget *parent = nullptr);
    ~FanBubbleView() override;

    Callbacks &callbacks() { return m_callbacks; }

    // Owner-written state; each change updates the alpha, the label or the drawing it affects.
    void setFanOpen(bool open);
    bool isFanOpen() const { return m_isFanOpen; }
    void setDropHighlighted(bool highlighted);
    bool isDropHighlighted() const { return m_isDropHighlighted; }
    // The Spring's anchor resting idle: dims the bubble further.
    void setIdleRest(bool idle);
    bool idleRest() const { return m_idleRest; }

    // Look (FanBubbleView.cpp).
    // The accent as given when `exact`, else tuned for the theme (StackBarTheme); the Spring
    // buttons always take the accent as given.
    void applyTheme(const Rgb &accent, bool isDark, bool exact);
    StackBarTheme theme() const { return m_theme; }
    Rgb currentAccent() const { return m_currentAccent; }
    bool exactAccent() const { return m_exactAccent; }
    // 1 while hovered, pressed, drop-highlighted or tour-emphasised; else 0.8 dark, 0.84
    // light, 0.18 less in idle rest. Eased over 0.16 s, 0.6 s into idle rest.
    static double restingAlphaTarget(const StackBarTheme &theme, bool engaged, bool idleRest);
    void updateRestingAlpha();
    void syncHoverFrames();
    void animateFanFrames(int target);
    int currentFanFrame() const { return m_currentFanFrame; }
    bool hasHoverFrames() const { return m_fanFrames.size() == hoverFrameCount; }
    // "Close Fan" while the fan is open, else "Open Fan": the accessible name and the tooltip.
    void updateOpenStateLabel();
    const std::optional<QString> &bubbleTitle() const { return m_bubbleTitle; }
    // Below 1 hides the badge.
    void setSpringCount(int count);
    int springCount() const { return m_springCount; }
    bool isBadgeShown() const { return m_badgeShown; }
    // The badge plate in view coordinates: centred at (47.2, 20), 20 high, at least 20 wide.
    QRectF badgeRect() const;
    double badgeAlpha() const { return m_badgeAlpha; }
    // The glyph shrinks to 0.86 while pressed, over 0.12 s when animated.
    void applyPressScale(bool animated);
    double glyphScale() const { return m_glyphScale; }
    bool isPressed() const { return m_isPressed; }
    bool isHovered() const { return m_isHovered; }
    // The onboarding tour's emphasis: opaque, a thicker ring and a pulsing glyph.
    void setTourEmphasis(bool emphasized, bool reduceMotion);
    bool isTourEmphasized() const { return m_isTourEmphasized; }
    bool isTourPulseRunning() const;

    // Spring anchor mode and caret (+Anchor.cpp).
    void setMirvoMode(bool on);
    bool isMirvoMode() const { return m_isMirvoMode; }
    void setCaret(bool pointsDown, bool animated);
    bool caretUp() const { return m_caretUp; }
    bool isCaretTurning() const;
    void updateMirvoModeLabel();

    // Pointer, drag and the Spring buttons (+Pointer.cpp, +SpringButtons.cpp).
    void setRemoveX(bool enabled, bool onLeft);
    bool removeXEnabled() const { return m_removeXEnabled; }
    bool removeXOnLeft() const { return m_removeXOnLeft; }
    // The bubble hidden, moved or rebuilt under the pointer forgets its hover, press and drop
    // highlight.
    void resetHoverState();
    void layoutSpringButtons();
    const SpringRemoveButton &removeButton() const { return m_removeXButton; }
    const SpringSettingsButton &settingsButton() const { return m_settingsButton; }
    bool isRemoveButtonShown() const;
    bool isSettingsButtonShown() const;
    // Where the pointer counts as over the bubble: the disc's square, the shown badge and the
    // buttons that may show, each grown by 2.
    QRectF interactiveRect() const;
    // What takes clicks: the disc, the shown badge and the shown buttons; the rest passes through
    // to the windows below (the panel's input region).
    QRegion inputRegion() const;
    bool hitsBubble(const QPointF &point) const override;
    bool accessibilityPress() override;
    bool accessibilityShowMenu() override;
    QStringList accessibleNamedActions() const override;

Q_SIGNALS:
    // What takes clicks changed: the badge or a button came or went.
    void inputRegionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // In a window of its own, and that window shown.
    bool isInWindow() const override;
    void setGlyphImage(const QImage &image);
    void updateAccessibleName(const QString &text);

    // Look.
    // The glyph's centre from the leading edge: the fan's sits right of the disc's centre, the
    // caret on it.
    static constexpr double fanGlyphCenterX = 27.9;
    static constexpr double caretCenterX = 26.6;
    // Each frame is drawn when the bubble first turns to it, the resting one for its first
    // paint: at launch the bubble is shown and parked for its reveal before it paints.
    const QImage &fanFrame(int index);
    // The first hover frame, or the resting icon without frames.
    QImage restingFanGlyph();
    void showFanGlyph();
    void stepFanFrame(int target, int step);
    void runTourPulse();
    void paintDisc(QPainter &painter) const;
    void paintGlyph(QPainter &painter) const;
    void paintBadge(QPainter &painter) const;

    // Anchor mode.
    void animateCaret(bool fromUp, bool toUp);
    QList<QImage> makeCaretFrames(bool fromUp, bool toUp) const;
    void stepCaretFrame(double interval);

    // Pointer and Spring buttons.
    static QRectF springButtonFrame(bool onLeft);
    bool settingsOnLeft() const { return m_removeXOnLeft != m_removeXEnabled; }
    bool anySpringButton() const { return m_removeXEnabled || bool(m_callbacks.onOpenSettings); }
    ScheduledTween *springButtonTween(SpringCornerButton &button);
    void setSpringButtonAlpha(SpringCornerButton &button, double alpha);
    void setSpringButtonShown(SpringCornerButton &button, ScheduledTween &tween, bool shown);
    void fadeBadgeUnderButtons(double target);
    std::optional<Qt::CursorShape> cursorShapeAt(const QPointF &point) const;
    void refreshCursor();
    void trackPointer(const QPointF &point) override;
    void beginHover();
    void endHover();
    void showTooltip();
    void startRemoveXDwell();
    void cancelRemoveXDwell();
    void trackButtonZone(const QPointF &point);
    void updateSpringButtons();
    Point panelOrigin() const;
    void press(const QPointF &point, Point pointer) override;
    void dragTo(const QPointF &point, Point pointer) override;
    void release(const QPointF &point, Point pointer) override;
    // The button a press is on, if any.
    SpringCornerButton *pressedSpringButton();
    // The gesture ends without its release: no tap, no move, the cursor back.
    void abandonPress() override;
    void tap();
    void leftWindow() override;
    void showPressed(bool pressed) override;

    Callbacks m_callbacks;

    // Look.
    QImage m_glyph;
    double m_glyphCenterX;
    QList<QImage> m_fanFrames;
    int m_currentFanFrame = 0;
    ScheduledWork m_fanTimer;
    StackBarTheme m_theme{true};
    Rgb m_currentAccent;
    bool m_exactAccent = false;
    int m_springCount = 0;
    bool m_badgeShown = false;
    double m_badgeAlpha = 1;
    double m_glyphScale = 1;
    double m_tourPulseScale = 1;
    ScheduledTween *m_glyphTween;
    ScheduledTween *m_badgeTween;
    ScheduledTween *m_tourPulse;
    bool m_isFanOpen = false;
    bool m_isHovered = false;
    bool m_isPressed = false;
    bool m_isDropHighlighted = false;
    bool m_isTourEmphasized = false;
    bool m_idleRest = false;
    std::optional<QString> m_bubbleTitle;

    // Anchor mode.
    bool m_isMirvoMode = false;
    bool m_caretUp = false;
    ScheduledWork m_caretTimer;
    QList<QImage> m_caretFrames;
    int m_caretFrameIdx = 0;

    // Pointer and Spring buttons.
    SpringSettingsButton m_settingsButton;
    SpringRemoveButton m_removeXButton;
    ScheduledTween *m_settingsTween = springButtonTween(m_settingsButton);
    ScheduledTween *m_removeXTween = springButtonTween(m_removeXButton);
    bool m_pressingSettings = false;
    bool m_removeXEnabled = false;
    bool m_removeXOnLeft = true;
    bool m_pressingRemoveX = false;
    CornerButtonDwell m_removeXDwell{scheduler(), *this, [this] { updateSpringButtons(); },
                                     [this] {
                                         return m_isHovered && !drag().hasBegun() &&
                                                anySpringButton();
                                     }};
    // Inside interactiveRect since the pointer last entered the window.
    BubbleHoverArea m_hoverArea{[this] { beginHover(); },
                                [this] {
                                    endHover();
                                }};
};
