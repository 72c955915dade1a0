#pragma once

#include "model/appearance/NoteRailAccentStyle.h"
#include "model/chrome/PeekSide.h"
#include "model/values/Geometry.h"
#include "platform/input/CursorStack.h"
#include "platform/time/ScheduledWork.h"
#include "widgets/opacity/PaintedOutline.h"

#include <QtCore/QPoint>
#include <QtCore/QSize>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class ChipTooltipController;
class QColor;
class QPainter;
class Scheduler;
class ScheduledTween;

// The small round action button of the stack and note chrome: the return chip of a peeked note,
// the chips of a note's title-controls rail and of the stack action rail. It draws a disc tinted
// from its note's colours with a rim and a glyph, grows a little under the pointer, dims while
// pressed, shows a delayed tooltip and can pulse for the tour. A press clicks, drags the note
// window the chip's panel belongs to (its transient parent), or drags a stack through the
// stack-drag callbacks; a click first has that note window, else the key note window, take the
// keyboard from its editor (ChipClickFocusHost). The still chip is drawn once per look into an
// image that later paints only place; the pulsing ring is drawn live. Its outline is the disc.
// Main thread.
class StackPeekActionChipView final : public QWidget, public PaintedOutline
{
    Q_OBJECT

public:
    enum class Kind {
        ReturnToStack,
        RemoveFromStack,
        CollapseNote,
        AddToFolder,
        Library,
        CloseStack,
        CollapseStack,
        RecallStackNotes,
        ToggleStackCompression,
        StackMore,
    };

    static constexpr double initialSide = 44;
    static constexpr double defaultTooltipDelay = 0.45;
    static constexpr double dragThreshold = 4;
    static constexpr double hitSlop = 4;
    static constexpr double disabledAlpha = 0.38;
    static constexpr double pulseLineWidth = 2;
    static constexpr double pulsePeriod = 1.15;
    static constexpr double reducedMotionPulseOpacity = 0.82;

    StackPeekActionChipView(Kind kind, PeekSide direction, const QString &textHex,
                            std::function<void()> action, double noteOpacity, double chipDiameter,
                            QWidget *parent = nullptr);
    ~StackPeekActionChipView() override;

    // Tests and the chrome's owners lend their own; by default the main scheduler and the
    // process's one tooltip.
    void setScheduler(Scheduler &scheduler);
    void setTooltipController(ChipTooltipController &tooltips);

    Kind kind() const { return m_kind; }
    static bool isNoteKind(Kind kind);
    // Drawn as a stack chip: a stack kind, or any chip that doubles as a stack drag handle.
    bool drawsStackStyle() const;

    PeekSide direction() const { return m_direction; }
    void setDirection(PeekSide direction);
    QString textHex() const { return m_textHex; }
    void setTextHex(const QString &hex);
    QString noteHex() const { return m_noteHex; }
    void setNoteHex(const QString &hex);
    QString outlineHex() const { return m_outlineHex; }
    void setOutlineHex(const QString &hex);
    double noteOpacity() const { return m_noteOpacity; }
    void setNoteOpacity(double opacity);
    std::optional<NoteRailAccentStyle> accentStyle() const { return m_accentStyle; }
    void setAccentStyle(const std::optional<NoteRailAccentStyle> &style);
    std::optional<bool> forcedDarkNote() const { return m_forcedDarkNote; }
    void setForcedDarkNote(std::optional<bool> dark);
    bool stackIsCompressed() const { return m_stackIsCompressed; }
    void setStackIsCompressed(bool compressed);
    // The collapse kinds act as "peek"; owners call refreshCollapseTexts() after changing it.
    bool usesPeekAction() const { return m_usesPeekAction; }
    void setUsesPeekAction(bool peek);
    bool isActionEnabled() const { return m_isActionEnabled; }
    void setActionEnabled(bool enabled);
    bool prominentShadow() const { return m_prominentShadow; }
    void setProminentShadow(bool prominent);
    bool drawsShadow() const { return m_drawsShadow; }
    void setDrawsShadow(bool draws);
    // Where the tooltip goes: none below the chip, true to its left, false to its right.
    std::optional<bool> railOnLeft() const { return m_railOnLeft; }
    void setRailOnLeft(std::optional<bool> onLeft) { m_railOnLeft = onLeft; }
    std::optional<QString> tooltipText() const { return m_tooltipText; }
    void setTooltipText(const std::optional<QString> &text) { m_tooltipText = text; }
    double tooltipDelay() const { return m_tooltipDelay; }
    void setTooltipDelay(double seconds) { m_tooltipDelay = seconds; }
    double chipDiameter() const { return m_chipDiameter; }
    void setChipDiameter(double diameter);

    // The tour's pulsing ring: set the flag, then apply it.
    bool onboardingPulseActive() const { return m_onboardingPulseActive; }
    void setOnboardingPulseActive(bool active) { m_onboardingPulseActive = active; }
    void applyOnboardingPulse();
    bool pulseVisible() const { return m_pulseVisible; }
    double pulseOpacity() const { return m_pulseOpacity; }
    double pulseScale() const { return m_pulseScale; }

    // Re-derive tooltip, label and help from the flags; other kinds are left alone.
    void refreshCollapseTexts();
    void refreshCompressionTexts();
    QString accessibleHelp() const { return m_accessibleHelp; }
    // The symbol drawn, by its system name ("chevron.down", "folder", ...).
    QString symbolName() const;
    double symbolPointSize() const;

    // Runs the action when enabled, as an assistive press does; false otherwise.
    bool accessibilityPress();
    void cancelTooltip();

    std::function<void()> action;
    // A stack drag handle: asked once per press with the press position (design screen space);
    // true means a stack drag runs.
    std::function<bool(Point)> stackDragBegan;
    std::function<void(Point)> stackDragChanged;
    std::function<void(Point)> stackDragEnded;
    // Asked on every press: true when the press only closed a menu and is to be ignored.
    std::function<bool()> pressFollowsMenuDismissal;

    bool isHovered() const { return m_isHovered; }
    bool isPressed() const { return m_isPressed; }
    bool isDraggingNote() const { return m_isDraggingNote; }
    bool isDraggingStack() const { return m_isDraggingStack; }

    // The disc's diameter now, grown while hovered.
    double discDiameter() const;
    QPainterPath paintedOutline() const override;
    // Whether a point in the chip's own coordinates hits the disc (with its slop).
    bool hitsDisc(const QPointF &point) const;
    // Dark text on light paper; an unreadable colour reads as 50 % grey, a dark note.
    static bool isLightNote(const QString &textHex, std::optional<bool> forcedDarkNote);
    // The one hex rule of the chrome: "#" dropped, six hex digits, else 50 % grey.
    static QColor colorFromHex(const QString &hex);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Everything a still chip's pixels depend on; a changed look redraws the kept image.
    struct DrawnLook
    {
        Kind kind;
        PeekSide direction;
        QString textHex;
        QString noteHex;
        QString outlineHex;
        double noteOpacity;
        std::optional<NoteRailAccentStyle> accentStyle;
        std::optional<bool> forcedDarkNote;
        bool stackIsCompressed;
        bool usesPeekAction;
        bool isActionEnabled;
        bool prominentShadow;
        bool drawsShadow;
        bool isStackDragHandle;
        bool isHovered;
        bool isPressed;
        double chipDiameter;
        QSize size;
        double deviceScale;

        bool operator==(const DrawnLook &) const = default;
    };

    DrawnLook drawnLook(double deviceScale) const;
    bool pulseRingShows() const { return m_pulseVisible && m_pulseOpacity > 0; }
    void drawPulseRing(QPainter &painter) const;
    void drawChip(QPainter &painter) const;
    void applyKindTexts();
    void setHovered(bool hovered);
    void setPressed(bool pressed);
    void showTooltipIfStillHovered();
    void updateCursor();
    void pushClosedHand();
    void popClosedHand();
    QWidget *noteWindow() const;
    void performClick();
    void startPulseCycle();

    Kind m_kind;
    PeekSide m_direction;
    QString m_textHex;
    QString m_noteHex;
    QString m_outlineHex;
    double m_noteOpacity;
    std::optional<NoteRailAccentStyle> m_accentStyle;
    std::optional<bool> m_forcedDarkNote;
    bool m_stackIsCompressed = false;
    bool m_usesPeekAction = false;
    bool m_isActionEnabled = true;
    bool m_prominentShadow = false;
    bool m_drawsShadow = true;
    std::optional<bool> m_railOnLeft;
    std::optional<QString> m_tooltipText;
    double m_tooltipDelay = defaultTooltipDelay;
    double m_chipDiameter;
    QString m_accessibleHelp;

    bool m_isHovered = false;
    bool m_isPressed = false;
    bool m_hasLivePress = false;
    bool m_pressIgnored = false;
    bool m_isDraggingNote = false;
    bool m_isDraggingStack = false;
    bool m_didAttemptStackDrag = false;
    CursorStack::Held m_heldCursor;
    QPointF m_pressGlobal;
    QPoint m_noteOriginAtPress;

    bool m_onboardingPulseActive = false;
    bool m_pulseVisible = false;
    double m_pulseOpacity = 0;
    double m_pulseScale = 1;

    Scheduler *m_scheduler;
    ChipTooltipController *m_tooltips = nullptr;
    ScheduledWork m_tooltipTimer;
    ScheduledTween *m_pulse = nullptr;

    std::optional<DrawnLook> m_lookImageLook;
    QImage m_lookImage;
};
