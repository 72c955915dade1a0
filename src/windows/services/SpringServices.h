#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class FanBubbleView;
struct ScreenInfo;
struct SpringTourAnchor;

// The desktop bubbles, the Spring that gathers them and the fan bubble, as the window manager
// drives them (StackServices::spring). Every default answers as a desktop without bubbles does.
class SpringServices
{
public:
    virtual ~SpringServices() = default;
    // Whether the note is collapsed to a desktop bubble, and whether that bubble sits in the
    // Spring.
    virtual bool hasBubbleForNote(const QUuid & /*noteID*/) const { return false; }
    virtual bool isNoteInSpring(const QUuid & /*noteID*/) const { return false; }
    // The note's window fades into a desktop bubble at its remembered place or a free one;
    // false where there are no bubbles. A stack member stays as it is; a note already bubbled
    // toggles its window as a click on its bubble does.
    virtual bool collapseNoteToBubble(const QUuid & /*noteID*/) { return false; }
    // The onboarding tour's Spring lesson: arrivals pending now play no flourish while the tour
    // shows the Spring; the note's bubble is docked in it (`completion` runs once, when it is
    // seen there, at once when it cannot be); and afterwards the Spring is the user's again.
    virtual void prepareSpringForTour() {}
    virtual void dockNoteBubbleForTour(const QUuid & /*noteID*/, std::function<void()> completion)
    {
        if (completion)
            completion();
    }
    virtual void endSpringTourPreparation() {}
    // The Spring lessons borrow the desktop from their first step on: the note they fold into
    // the Spring, and the Spring as it stood (taken once, however often asked). Meanwhile the
    // stacks file keeps the desktop as it was, so a quit or a crash leaves nothing of the
    // lessons; giving it back shows the note's window again and the Spring as it was.
    virtual void lendSpringToTour(const QUuid & /*noteID*/) {}
    virtual void takeSpringBackFromTour() {}
    // The note's bubble leaves the Spring, when it is in it, and becomes its window again.
    virtual void expandNoteBubbleOutOfSpring(const QUuid & /*noteID*/) {}
    // The Spring's mouseover lesson: whether there is a Spring; readying it (hover reveal turned
    // on, true when it was off, and the Spring tucked behind its reveal hints; `ready` runs
    // once, when it stands there); what stands for it nearest `near`, the hint the tour
    // remembers standing in while the Spring's bubble exists; and undoing it, hover reveal
    // turned off again when asked.
    virtual bool springExists() const { return false; }
    virtual bool prepareSpringMouseoverForTour(std::function<void()> ready)
    {
        if (ready)
            ready();
        return false;
    }
    virtual std::optional<SpringTourAnchor>
    springTourAnchor(const Point &near, const std::optional<Rect> &rememberedHint) const;
    virtual void endSpringMouseoverForTour(bool /*turnRevealOff*/) {}
    // The Fan bubble joins the Spring for the lesson (true when it was not in it) and leaves
    // it after; whether the Spring shows it unfolded now.
    virtual bool attachFanToSpringForTour() { return false; }
    virtual void detachFanFromSpringForTour() {}
    virtual bool springShowsFanUnfolded() const { return false; }
    // The note's bubble goes, its place remembered for the next collapse. A Spring member keeps
    // its bubble unless forced; `relayout` closes the gap it leaves and saves.
    virtual void removeNoteBubble(const QUuid & /*noteID*/, bool /*relayout*/, bool /*force*/) {}
    // The note's window closes: the place its expanded bubble kept is given up.
    virtual void releaseExpandedBubbleSlot(const QUuid & /*noteID*/) {}
    // A note whose record is gone from the store: its bubble goes too.
    virtual void discardNoteBubble(const QUuid & /*noteID*/) {}
    // Whether the note's bubble stands hidden; false without a bubble. Showing or hiding it;
    // false when the note has no bubble.
    virtual bool isNoteBubbleHidden(const QUuid & /*noteID*/) const { return false; }
    virtual bool setNoteBubbleShown(const QUuid & /*noteID*/, bool /*shown*/) { return false; }
    // After a display change, once the other windows are placed, the Spring lays out its
    // mirrors.
    virtual void layoutSpringMirrors() {}
    // The frames of the bubbles on the desktop: note, stack and fan bubbles and the Spring.
    // None without bubbles.
    virtual QList<Rect> visibleBubbleFrames() const { return {}; }
    // Gathering onto one display: the bubbles follow the notes and stacks placed there.
    virtual void gatherBubbles(const ScreenInfo & /*screen*/) {}
    // The fan bubble (windows/fan) as the stacks and the Spring see it. Without a Spring none is
    // formed, nothing includes the fan and its entry points do nothing.
    virtual bool isSpringFormed() const { return false; }
    virtual bool springIncludesFan() const { return false; }
    // The Spring's own bubbles take the fan bubble's look again.
    virtual void applySpringBubbleTheme() {}
    // A formed Spring takes the fan bubble in as its anchor.
    virtual void dockFanInSpring() {}
    // A drag of the fan bubble ended while a Spring is formed: the column takes it. False when
    // no Spring is formed.
    virtual bool fanBubbleMovedInSpring() { return false; }
    // The fan bubble in the Spring: its view's remove button was pressed.
    virtual void handleFanBubbleRemoveFromSpring() {}
    // The Full Picture collapsed into the bubble: the Spring receives it.
    virtual void receiveFanCollapse(bool /*springIncludedFan*/) {}
    // The remove buttons and hover areas of the Spring's bubbles and the fan bubble.
    virtual void refreshSpringBubbleControls() {}
    // Note and stack bubbles the loose fan bubble would cover move out of its way.
    virtual void moveBubblesOffFanBubble() {}
    // Where a dragged fan bubble may stand for the wanted origin, given where it stands.
    virtual Point clampDraggedFanBubble(Point wanted, Point /*current*/) const { return wanted; }
    // A dragged fan bubble lights the note or stack bubble under the pointer; at its release
    // true when that bubble took it.
    virtual void updateFanBubbleDropHighlight() {}
    virtual bool finishFanBubbleDrop() { return false; }
    // The fan bubble's menu at its view: "Always Show Bubble" and "Fan Settings…".
    virtual void showFanBubbleMenu(FanBubbleView & /*view*/) {}
    // Every note and stack bubble draws again in the current appearance.
    virtual void reconfigureBubbleViews() {}
    // Where a bubble panel goes back to once its display returns; none forgets it.
    virtual void setDisplacedBubbleHome(const void * /*panel*/,
                                        const std::optional<Point> & /*origin*/)
    {}
    // The fan edge reveal: while the Spring preference is on and no Spring is formed the
    // bubble waits at its corner behind a pill at each display's edge.
    virtual void syncFanRevealWithPreferences() {}
    virtual void resetFanReveal() {}
    virtual bool isFanParkedForReveal() const { return false; }
    // The user dropped the parked bubble at `origin`: its corner, the spots and pills follow.
    virtual void fanRevealCornerMoved(Point /*origin*/) {}
    virtual void fanBubbleCornerDidChange() {}
    virtual void refreshFanRevealPillColors() {}
    virtual void syncFanRevealHintPanels() {}
    // The settings window's Spring switches and what follows a stored change of the Spring's
    // corner, auto-hide limit and pill size. Where there are no stacks there is no Spring.
    virtual void setSpringEnabled(bool /*enabled*/) {}
    virtual void setAlwaysShowFanBubble(bool /*on*/) {}
    virtual void springSidePreferenceDidChange() {}
    virtual void springAutoHidePreferenceDidChange() {}
    virtual void springPillSizePreferenceDidChange() {}
    // While the fan bubble waits behind its pills: the spots from the new size, each pill
    // placed on its spot.
    virtual void fanPillSizePreferenceDidChange() {}
};
