#pragma once

#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"
#include "widgets/chips/StackChromePanel.h"

#include <QtCore/QUuid>
#include <functional>
#include <optional>

class QObject;
class RailMotion;
class Scheduler;
class StackActionRailOwner;
class StackActionRailView;

// The window of a stack's action rail, 40 points wide and 12 + 37 points per chip tall, with
// its StackActionRailView as content. It rests at a frame beside the stack's front note and
// changes sides by fading out where it stands, moving and fading in; it slides out from
// behind the note when revealed and back when hidden, flies with a reflowing pile, grows and
// shrinks with the recall slot keeping its top edge, and fades its content while the whole
// stack is dragged. Where and when it shows is its owner's: delayed steps carry a generation
// and do nothing once a newer request came. Frames are in screen space and move only beyond
// the chrome's tolerance. Main thread.
class StackActionRailPanel : public StackChromePanel
{
    Q_OBJECT

public:
    static constexpr double revealDistance = 16;
    static constexpr double revealSeconds = 0.22;
    static constexpr double recoverSeconds = 0.14;
    static constexpr double sideFadeOutSeconds = 0.08;
    static constexpr double sideFadeInSeconds = 0.12;
    static constexpr double sideAbortSeconds = 0.1;
    static constexpr double recallSlotSeconds = 0.22;
    static constexpr double dragReturnSeconds = 0.55;
    static constexpr double dragFadeOutSeconds = 0.14;

    enum class SidePhase { FadingOut, FadingIn };

    // A rail nobody keeps yet: no stack, no actions.
    StackActionRailPanel();
    StackActionRailPanel(StackActionRailOwner &owner, QObject *stack, Scheduler &scheduler);
    ~StackActionRailPanel() override;

    StackActionRailView &railView() const { return *m_view; }

    Rect frame() const;
    // Where the rail is drawn now: its frame moved by the content's painted offset while the
    // content slides in or out.
    Rect visualFrame() const;
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    // The fade of the content while the whole stack is dragged.
    double contentOpacity() const { return m_contentOpacity; }
    // Shown, or only ordered out because it is faded out.
    bool isOrderedIn() const;
    // Shown without activation (unless faded out), and hidden again.
    void orderFront();
    void orderOut();

    std::optional<QUuid> anchorNoteID;
    // How far the rail stands out past its usual place, clear of a note's title rail.
    double titleRailClearance = 0;
    bool isFollowingAuthoritativeDrag = false;
    bool isSuppressedForWholeStackDrag = false;

    Rect restingFrame() const { return m_restingFrame; }
    bool displayedOnLeft() const { return m_displayedOnLeft; }
    std::optional<bool> transitionTargetOnLeft() const { return m_targetOnLeft; }
    std::optional<SidePhase> sidePhase() const { return m_sidePhase; }
    bool revealAnimationActive() const { return m_revealActive; }
    bool isCoordinatingPileReflow() const { return m_coordinatingReflow; }
    bool isAwaitingWholeStackDragReveal() const { return m_awaitingDragReturn; }
    std::optional<double> pendingSlotHeight() const { return m_pendingSlotHeight; }

    // The panel's own motions, for whoever drives time.
    RailMotion &alphaMotion() const { return *m_alphaMotion; }
    RailMotion &frameMotion() const { return *m_frameMotion; }
    RailMotion &contentFadeMotion() const { return *m_contentFadeMotion; }

    // Rests at `resting` on the given side; a visible rail changing sides fades out at
    // `transition` (where it stands on its current side), moves and fades in.
    void place(bool onLeft, bool animated, const Rect &resting, const Rect &transition);
    void placeImmediately(bool onLeft, const Rect &frame);
    // Ends a reveal and a side change at the resting frame.
    void settleAtRest(bool showFully);
    // A drag carries the rail from where it rests, fully shown; at its end the rail rests
    // again as it stands.
    void beginFollowingDrag();
    void stopFollowingDrag();

    // Slides in from `source` (the resting frame moved toward the note) with the chips in a
    // cascade.
    void beginReveal(bool animated, const Rect &source);
    void cancelReveal(bool settleVisible);
    void cancelRevealMotion();
    void recoverFadedRail();
    // Stops reveal and drag return and slides the content back toward the note; the owner
    // fades the window out over the same time.
    void prepareHide(bool animated, bool plainFade, double seconds);
    // The owner's fade of a hide: the alpha to 0 over `seconds`, ease-in. `done` runs at its
    // end, not when a newer fade or an alpha set replaces it.
    void fadeOut(double seconds, std::function<void()> done);
    void resetTransientState();

    // The pile's notes reflow over `seconds`: the next same-side placement flies there with
    // them.
    void beginPileReflow(double seconds);
    void cancelPileReflow(bool snapToRest);

    void requestRecallSlot(bool shown, bool animated, std::optional<double> seconds = {});

    void setWholeStackDragFade(bool animated, double opacity);
    // Brings the content back after a whole-stack drag, `delay` seconds later.
    void endWholeStackDragSuppression(bool restore, double delay);
    void cancelWholeStackDragReveal();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void snapTo(const Rect &frame);
    void setFrameNow(const Rect &frame);
    void fadeAlpha(double to, double seconds, const QEasingCurve &curve,
                   std::function<void()> done = {});
    void applyWindowOpacity();
    bool sideChangeRuns() const;
    void giveChipsSide(bool onLeft);
    void sideFlip(int generation, bool onLeft);
    void revealMotion(int generation);
    void endReveal(int generation);
    void clearRailMotion();
    bool flyPileReflow(const Rect &resting);
    void applyPendingSlotHeight(bool animated);
    void relayoutRail();
    void dragReturn(int generation);
    bool reduceMotion() const;
    void updateShape();

    StackActionRailView *m_view;
    Scheduler &m_scheduler;
    RailMotion *m_alphaMotion;
    RailMotion *m_frameMotion;
    RailMotion *m_contentFadeMotion;
    double m_alpha = 1;
    double m_contentOpacity = 1;
    bool m_fadedOut = false;

    Rect m_restingFrame;
    bool m_displayedOnLeft = true;
    std::optional<bool> m_targetOnLeft;
    std::optional<SidePhase> m_sidePhase;
    int m_placementGeneration = 0;
    int m_revealGeneration = 0;
    bool m_revealActive = false;
    int m_reflowGeneration = 0;
    std::optional<Rect> m_reflowStartFrame;
    double m_reflowSeconds = 0;
    bool m_coordinatingReflow = false;
    bool m_awaitingDragReturn = false;
    ScheduledWork m_dragReturnWork;
    int m_dragReturnGeneration = 0;
    std::optional<double> m_pendingSlotHeight;
    double m_pendingSlotSeconds = 0;
};
