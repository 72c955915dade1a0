#pragma once

#include "model/chrome/PeekSide.h"
#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"
#include "widgets/chips/StackPeekActionChipView.h"
#include "widgets/chips/StackPeekActionsPanel.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class ChipHoverRelay;
class NoteInteractionMonitor;
class NoteWindow;
class NoteWindowManager;
class QWidget;
class ScheduledTween;

// The return chip beside a note peeked out of its stack: one chip in a small panel attached to
// the note window. It fades in and out, follows the note's moves, resizes, visibility and
// transparency, flips its chevron when the note comes to the other side of its pile, and sends
// the note back into its stack when clicked. Fades and rechecks run on the manager's
// scheduler; frames are in the design's screen space. Main thread.
class PeekReturnChipCoordinator : public QObject
{
    Q_OBJECT

public:
    // What the note's view gives the chip.
    struct Inputs
    {
        QUuid noteID;
        QString textHex = QStringLiteral("000000");
        double textOpacity = 1;
        // The side the note is peeked out to; none while it is not peeked out.
        std::optional<PeekSide> peekedOutSide;

        bool operator==(const Inputs &) const = default;
    };

    static constexpr double chipDiameter = 29;
    static constexpr double fadeInSeconds = 0.22;
    static constexpr double fadeOutSeconds = 0.14;
    static constexpr double sideFadeOutSeconds = 0.1;
    static constexpr double sideFadeInSeconds = 0.12;
    static constexpr double alphaSyncSeconds = 0.25;
    static constexpr double idleRecheckSeconds = 2.5 + 0.1;
    // Alphas closer than this are the same; a panel this transparent is not on screen, where
    // without a compositor it would show at full strength and everywhere it would take clicks.
    static constexpr double alphaTolerance = 0.01;

    explicit PeekReturnChipCoordinator(NoteWindowManager &manager, QObject *parent = nullptr);
    ~PeekReturnChipCoordinator() override;

    // The mount's update: the note window the note's view sits in, then its inputs.
    void setParentWindow(NoteWindow *window);
    void update(const Inputs &inputs);

    // Shows the chip, or refreshes it while shown; hides it with a fade, keeping the panel.
    void showReturnChip();
    void hideReturnChip();
    // Hides and lets go of the panel.
    void tearDown();
    // A note on the other side of its pile: the chip fades out, turns and fades back in.
    void updateDirection(PeekSide side);
    void positionPanel();
    // The chip's click.
    void returnTapped();
    // The note window's alpha, which the panel follows; 1 without a note window.
    double targetAlpha() const;
    // Brings the panel to the note's alpha; without `force` only a more transparent panel.
    void syncAlpha(bool force);
    void scheduleIdleRecheck();

    const Inputs &inputs() const { return m_inputs; }
    NoteWindow *parentWindow() const;
    bool isVisible() const { return m_isVisible; }
    PeekSide peekedOutSide() const { return m_side; }
    std::optional<PeekSide> pendingDirection() const { return m_pendingDirection; }
    StackPeekActionsPanel *panel() const { return m_panel; }
    StackPeekActionChipView *returnChip() const { return m_chip; }
    // The panel's frame as last placed, exact (the window's own geometry is whole pixels).
    const Rect &panelFrame() const { return m_panelFrame; }
    double panelAlpha() const { return m_panelAlpha; }
    bool isHoveringNote() const { return m_isHoveringNote; }
    bool isHoveringChip() const { return m_isHoveringChip; }
    bool monitorsInteraction() const { return m_interactionMonitor != nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ensurePanel();
    void attachPanel();
    void retirePanel();
    void applyDirection(PeekSide side);
    void finishSideChange();
    // Alpha and the panel's place on screen (PeekReturnChipCoordinator+Alpha.cpp).
    void writeAlpha(double alpha);
    void setAlphaNow(double alpha);
    void fadePanel(double to, double seconds, QEasingCurve::Type easing,
                   std::function<void()> finished = {});
    void updatePanelShown();
    void raisePanel();
    void followWindowAlpha();
    void observeWindow();
    void stopObservingWindow();
    void installHoverTracking();
    void hoverChanged(bool &flag, bool hovering);
    void noteInteraction();

    QPointer<NoteWindowManager> m_manager;
    Inputs m_inputs;
    PeekSide m_side = PeekSide::Right;
    std::optional<PeekSide> m_pendingDirection;
    QPointer<NoteWindow> m_parentWindow;
    QPointer<StackPeekActionsPanel> m_panel;
    QPointer<StackPeekActionChipView> m_chip;
    Rect m_panelFrame;
    double m_panelAlpha = 1;
    // Meant to be on screen: from a show until its hiding fade has ended.
    bool m_panelPresented = false;
    bool m_isVisible = false;
    ScheduledTween *m_fade;
    ScheduledWork m_fadeInWork;
    ScheduledWork m_idleRecheckWork;
    QPointer<NoteWindow> m_observedWindow;
    QMetaObject::Connection m_alphaObservation;
    ChipHoverRelay *m_noteRelay = nullptr;
    ChipHoverRelay *m_chipRelay = nullptr;
    QPointer<QWidget> m_trackedNoteView;
    NoteInteractionMonitor *m_interactionMonitor = nullptr;
    bool m_isHoveringNote = false;
    bool m_isHoveringChip = false;
};
