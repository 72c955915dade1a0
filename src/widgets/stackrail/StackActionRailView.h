#pragma once

#include "model/values/Geometry.h"
#include "widgets/chips/StackPeekActionChipView.h"

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <array>
#include <optional>

class RailMotion;
class StackActionRailOwner;

// The content of a stack's action rail: a capsule backdrop, light or dark as the dark-mode
// preference says, holding the stack's chips in fixed 37-point slots top to bottom: collapse,
// recall (in a slot of its own that opens and closes), library, more, close. Chip presses go
// to the owner as stack actions; a press on the background, or on a chip, that moves more than
// 4 points drags the whole stack. Every step does nothing once the stack is gone. The backdrop,
// the chips and the whole content carry painted offsets that the rail's panel slides.
// Main thread.
class StackActionRailView final : public QWidget
{
    Q_OBJECT

public:
    using Kind = StackPeekActionChipView::Kind;

    static constexpr double railWidth = 40;
    static constexpr double slotHeight = 37;
    static constexpr double endInset = 6;
    static constexpr double chipDiameter = 29;
    // A press within this many seconds of the stack menu closing only closed it.
    static constexpr double menuDismissalGrace = 0.35;
    static constexpr double cascadeOffset = 7;
    static constexpr int recallSlotIndex = 1;
    static constexpr int kindCount = 5;

    // The full order, top to bottom.
    static constexpr std::array<Kind, kindCount> fullOrder{
        Kind::CollapseStack, Kind::RecallStackNotes, Kind::Library, Kind::StackMore,
        Kind::CloseStack};

    StackActionRailView(StackActionRailOwner &owner, QObject *stack, QWidget *parent = nullptr);
    ~StackActionRailView() override;

    // The height of a rail presenting this many chips.
    static double railHeight(int chipCount) { return 2 * endInset + slotHeight * chipCount; }

    QList<Kind> presentedChipKinds() const;
    QList<StackPeekActionChipView *> chipsInPresentedOrder() const;
    StackPeekActionChipView &chip(Kind kind) const;
    int presentedChipCount() const { return m_recallShown ? kindCount : kindCount - 1; }

    bool isRecallShown() const { return m_recallShown; }
    void setRecallShown(bool shown);
    // Chip frames for the current height: the collapse chip keeps its distance from the top,
    // library, more and close theirs from the bottom, and the recall slot opens between them.
    void layoutChips();

    // Recolours backdrop and chips when the dark-mode preference changed since the last call,
    // and keeps the collapse chip's action and texts with the Spring preference.
    void applyAppearance();
    QColor backdropFill() const;
    QColor backdropBorder() const;

    void setChipsRailSide(bool onLeft);
    void hideChipTooltips();

    // Painted offsets in screen points (y up). The content offset moves everything.
    Point contentOffset() const { return m_contentOffset; }
    void setContentOffset(Point offset);
    // From where the content is drawn now to `to`; at once without time.
    void slideContent(Point to, double seconds, const QEasingCurve &curve);
    Point backdropOffset() const { return m_backdrop.offset; }
    Point chipOffset(Kind kind) const;
    RailMotion &contentMotion() const { return *m_contentMotion; }
    RailMotion &chipMotion(Kind kind) const;
    RailMotion &backdropMotion() const { return *m_backdrop.motion; }

    // Staggered slides: in from 7 points toward the note (or from where each part is drawn
    // now), out toward the note bottom chip first and the backdrop last.
    void cascadeChipsIn(bool railOnLeft, bool fromOffset, double totalSeconds);
    void cascadeChipsOut(bool railOnLeft, double totalSeconds);
    void resetChipTransforms();

    // The screen area the presented chips cover now, for a panel at `panelFrame`.
    Rect visibleChipArea(const Rect &panelFrame) const;

    bool isTrayDragActive() const { return m_trayPress.dragActive; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Layer
    {
        Point offset;
        RailMotion *motion = nullptr;
    };
    struct TrayPress
    {
        bool live = false;
        bool dragActive = false;
        bool didAttemptDrag = false;
        bool pushedCursor = false;
        Point start;
    };

    static int indexOf(Kind kind);
    void installChipCallbacks(StackPeekActionChipView &chip);
    void installChipActions();
    bool pressFollowsMenuDismissal() const;
    bool beginStackDrag(Point at);
    void slideLayer(Layer &layer, Point from, Point to, double delay, double seconds,
                    const QEasingCurve &curve);
    QRectF slotFrame(Kind kind) const;
    void placeChipWidgets();
    void popTrayCursor();

    StackActionRailOwner &m_owner;
    QPointer<QObject> m_stack;
    std::array<StackPeekActionChipView *, kindCount> m_chips{};
    std::array<Layer, kindCount> m_chipLayers{};
    Layer m_backdrop;
    Point m_contentOffset;
    RailMotion *m_contentMotion;
    QWidget *m_recallClip;
    bool m_recallShown = false;
    std::optional<bool> m_appliedDark;
    QImage m_backdropImage;
    bool m_backdropImageDark = false;
    TrayPress m_trayPress;
};
