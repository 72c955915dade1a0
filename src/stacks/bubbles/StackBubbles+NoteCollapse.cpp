/*
 * Turns an open note into a round bubble and back again. Collapsing runs in a fixed order: the
 * refusals first, then the choice of a free place, then the panel, and last the tuck of the note's
 * window and the docking in a Spring. Expanding starts from the panel's display and picks one of
 * several routes, depending on whether the note is in a stack, mid-fade, already showing or
 * closed. Both directions share the maps in `room.bubbles`, which hold each note's panel and
 * origin, and the peek controller's record of the note last opened from a bubble. The screen
 * helpers at the end serve both directions and the stack bubbles too.
 */
#include "stacks/bubbles/StackBubbles.h"

#include "model/bubbles/StackBubbleLook.h"
#include "model/preferences/AppPreferences.h"
#include "model/stacks/BubbleGeometry.h"
#include "model/stacks/BubbleOrigin.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/StackLimits.h"
#include "model/values/RelativePlace.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/BubbleViewOwner.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubblesPeers.h"
#include "stacks/displays/SameDisplay.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/peek/PeekController.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/NoteWindowScreens.h"

#include <QtGui/QScreen>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <cmath>

namespace {

// A remembered origin closer than this to another bubble on both axes is taken.
constexpr double rememberedOriginClearance = 32.6;
constexpr double collapseDockSeconds = 0.18;

// A formed Spring that would take one more bubble past its ten.
bool springIsFullFor(const StackBubbles &stacks, const QUuid &noteID)
{
    // A note that is already a member adds nothing to the count, so it passes even when the Spring
    // is at its limit. Without a formed Spring the count is not looked at.
    return stacks.isSpringFormed() &&
           !stacks.room.registry.springDock().isSpringMember(SpringMemberRef::note(noteID)) &&
           stacks.room.registry.springDock().liveSpringMemberCount() >= springMemberLimit;
}

// The display of a QScreen among the connected ones; -1 when it is none of them.
qsizetype indexOfScreenNamed(const QList<ScreenInfo> &screens, const QString &name)
{
    // A QScreen and a ScreenInfo have only the name in common here, so the name is the key. If two
    // entries shared one, the first would win.
    const auto found = std::ranges::find(screens, name, &ScreenInfo::name);
    return found != screens.cend() ? found - screens.cbegin() : -1;
}

// A bubble's frame is built from the panel's own origin and the fixed view side, so a fractional
// origin survives. Other windows are measured by FlightWindowFrames.
Rect windowFrame(const QWidget &window)
{
    if (const auto *panel = qobject_cast<const StackBubblePanel *>(&window)) {
        const double side = StackBubbleLook::viewSide;
        return {panel->origin(), {side, side}};
    }
    return FlightWindowFrames::frameOf(window);
}

// Where the bubble wants to stand before it is made valid: the remembered origin while no
// bubble crowds it and the fan bubble leaves it free, else the first free slot.
Point wantedBubbleOrigin(const StackBubbles &stacks, const ScreenLayout &layout,
                         const QUuid &noteID, const std::optional<ScreenInfo> &windowScreen)
{
    // With neither a window display nor a main one there is nothing to search for slots, hence the
    // fixed point.
    const std::optional<ScreenInfo> screen = windowScreen ? windowScreen : layout.mainScreen();
    if (!screen)
        return {200, 200};
    // A remembered origin that is not finite is passed over like a missing one, since the distance
    // tests below would mean nothing with it.
    const auto remembered = stacks.room.bubbles.noteBubbleOrigins.constFind(noteID);
    if (remembered != stacks.room.bubbles.noteBubbleOrigins.cend() && isFinite(*remembered)) {
        const Point origin = *remembered;
        // The remembered origin may lie on another display than the window, so its neighbours are
        // taken from the display that holds it. If none holds it, the window's display stands in.
        const ScreenInfo holder = screenContainingBubble(layout, origin).value_or(*screen);
        const QList<Point> others = stacks.occupiedBubbleOrigins(holder);
        // Both distances must be below the clearance. A neighbour 20 across and 10 down crowds the
        // origin; one 20 across and 40 down does not, and neither does one exactly 32.6 away on an
        // axis.
        const bool crowded = std::ranges::any_of(others, [&](Point other) {
            return std::abs(other.x - origin.x) < rememberedOriginClearance &&
                   std::abs(other.y - origin.y) < rememberedOriginClearance;
        });
        if (!crowded && !stacks.overlapsFanBubble(origin, BubbleGeometry::footprint))
            return origin;
    }
    // The search runs on the window's display, even when the rejected origin lay on another.
    return stacks.firstFreeBubbleSlot(*screen);
}

} // namespace

// A snapshot of the displays and the pointer for one placement decision. Displays can come and go,
// so callers build a new one each time rather than keep it.
ScreenLayout StackBubbles::bubbleScreenLayout() const
{
    ScreenLayout layout{room.windows.connectedScreens(), std::nullopt,
                        room.windows.pointerLocation()};
    if (const std::optional<ScreenInfo> main = room.windows.screens().mainScreen()) {
        // The main display is stored as an index into the same list. If it is not found there,
        // `mainIndex` stays unset rather than pointing at a wrong entry.
        const qsizetype index = layout.screens.indexOf(*main);
        if (index >= 0)
            layout.mainIndex = index;
    }
    return layout;
}

// Returns true on both branches, also when the overload below returns early, so the result does
// not tell whether a bubble was made.
bool StackBubbles::collapseNoteToBubble(const QUuid &noteID)
{
    // A note that keeps its bubble while open, a Spring member, goes back as a click on its
    // bubble sends it.
    if (hasBubbleForNote(noteID))
        expandBubbledNote(noteID);
    else
        collapseNoteToBubble(noteID, std::nullopt, true);
    return true;
}

bool StackBubbles::hasBubbleForNote(const QUuid &noteID) const
{
    // An unknown note yields a null pointer, and so does an entry whose panel has been destroyed;
    // both count as having no bubble.
    return !room.bubbles.noteBubblePanels.value(noteID).isNull();
}

bool StackBubbles::isNoteInSpring(const QUuid &noteID) const
{
    return room.registry.springDock().isSpringMember(SpringMemberRef::note(noteID));
}

// Builds the bubble of a note that has an open window and belongs to no stack. Each refusal comes
// before the panel is created, so an early return leaves no half-made bubble behind. An `origin`
// that is missing or not finite is replaced by the wanted place.
void StackBubbles::collapseNoteToBubble(const QUuid &noteID, std::optional<Point> origin,
                                        bool animated)
{
    // A note peeked out of its stack leaves the stack first, or the membership test below would
    // stop it. The full Spring is tested before the removal, so a refused note keeps its stack. A
    // member that is not peeked out stays where it is and gets no bubble.
    if (room.windows.store().preferences().springEnabled) {
        NoteStack *holder = room.registry.stackHolding(noteID);
        if (holder && holder->peekedOutIDs.contains(noteID)) {
            if (springIsFullFor(*this, noteID)) {
                room.registry.springDock().signalSpringFull();
                return;
            }
            room.registry.memberMoves().removeNoteFromStack(noteID, *holder, false, false);
        }
    }
    if (hasBubbleForNote(noteID) || !room.windows.store().noteByID(noteID))
        return;
    QWidget *window = room.windows.noteWindowWidget(noteID);
    if (!window || room.registry.stackHolding(noteID))
        return;
    // Loose notes skip the branch above, so the limit is tested for them here.
    if (springIsFullFor(*this, noteID)) {
        room.registry.springDock().signalSpringFull();
        return;
    }
    // The Spring moves before the layout is read and before the bubble docks, so that docking
    // happens on the note's display.
    const std::optional<ScreenInfo> windowScreen = screenForWindow(*window);
    if (isSpringFormed() && windowScreen)
        room.registry.springDock().moveSpringToScreen(*windowScreen, false);
    room.bubbles.expandedBubbleSlots.remove(noteID);

    // The Spring's anchor, where a formed Spring's new bubble would start, has no panel yet:
    // a given origin or the note's own place decides.
    const ScreenLayout layout = bubbleScreenLayout();
    const Point wanted = origin && isFinite(*origin)
                             ? *origin
                             : wantedBubbleOrigin(*this, layout, noteID, windowScreen);
    // Judged on the wanted point, not the valid one: validation may pull the point onto a display
    // and so hide that its own display is absent.
    const bool onScreen = screenContainingBubble(layout, wanted).has_value();
    const Point valid =
        validBubbleOrigin(layout, wanted, room.windows.store().preferences().fanBubbleCorner);
    // If validation moved the point, the bubble takes the first free slot of the display it ended
    // up on, else of the main or first display. If the point was left alone, it is kept, and the
    // display is looked up just for the slot test that follows.
    Point placed = valid;
    std::optional<ScreenInfo> target = screenContainingBubble(layout, valid);
    if (!(valid == wanted)) {
        if (!target)
            target = layout.mainScreen();
        if (!target && !layout.screens.isEmpty())
            target = layout.screens.constFirst();
        if (target)
            placed = firstFreeBubbleSlot(*target);
    } else if (!target) {
        target = windowScreen ? windowScreen : layout.mainScreen();
    }
    // An origin handed in by the caller has not been through the crowding test, so another bubble
    // may already stand on this point.
    if (target && !isBubbleSlotFree(*target, placed))
        placed = firstFreeBubbleSlot(*target);

    auto *panel = new StackBubblePanel(
        StackBubbleView::makeNoteBubble(peers.bubbleViewOwner(), noteID, room.windows.scheduler()));
    // Nothing else owns a bubble's window: it goes with the controller at the latest.
    connect(this, &QObject::destroyed, panel, [panel] { delete panel; });
    // From here on `hasBubbleForNote` answers true, and a second collapse of the same note returns
    // early.
    room.bubbles.noteBubblePanels.insert(noteID, panel);
    // Suppose (3000, 500) is wanted and no connected display holds it. The panel goes to `placed`,
    // but this map and `displacedBubbleHomes` keep (3000, 500), so the old place is not lost.
    room.bubbles.noteBubbleOrigins.insert(noteID, onScreen ? placed : wanted);
    panel->setOrigin(placed);
    if (!onScreen)
        room.bubbles.displacedBubbleHomes.insert(panel, wanted);
    // Connected once, with the first bubble; the notes connection stands for both. Connecting per
    // bubble would refresh all faces several times for each store change.
    if (!m_bubbleFaceNotesObserver) {
        m_bubbleFaceNotesObserver = connect(&room.windows.store(), &NoteStore::notesChanged, this,
                                            &StackBubbles::refreshNoteBubbleFaces);
        m_bubbleFacePreferencesObserver =
            connect(&room.windows.store(), &NoteStore::preferencesChanged, this,
                    &StackBubbles::refreshNoteBubbleFaces);
    }
    configureNoteBubbleView(noteID);

    const double dockSeconds = animated && !room.flights.reduceMotion() ? collapseDockSeconds : 0;
    // The panel is opaque but ordered out at this point, and this method does not order it front
    // itself.
    panel->setAlpha(1);
    panel->orderOut();
    room.registry.announceForAccessibility(tr("Note collapsed to bubble"), noteID);
    tuckNoteWindowIntoBubble(noteID, *window, animated);
    // A note still listed in the Spring takes its place there again rather than docking anew.
    const SpringMemberRef member = SpringMemberRef::note(noteID);
    if (room.registry.springDock().isSpringMember(member))
        room.registry.springDock().redockSpringMemberBubble(member);
    else if (isSpringFormed())
        room.registry.springDock().dockCollapsedBubbleInSpring(member, dockSeconds);
    // Asked for whether or not a Spring exists, with the docking time as the delay: 0.18 seconds
    // when animated, 0 otherwise.
    room.registry.springDock().scheduleSpringAutoFormation(dockSeconds);
    room.registry.scheduleStackPersistence();
    room.windows.scheduleUserBoundarySync();
}

// Handles a click on a note's bubble. The tests run from the most special state to the plainest:
// note gone, held by a stack, closing, showing, and at last not showing. Each special route
// returns, so just one of them acts per click.
void StackBubbles::expandBubbledNote(const QUuid &noteID)
{
    if (!room.windows.store().noteByID(noteID)) {
        removeNoteBubble(noteID, true, true);
        return;
    }
    PeekController &peeks = room.registry.peek();
    // This call both records the click and reports on the previous one, so it is made once, before
    // the routes part. Routes that ignore the answer still count as a click.
    const bool sameAsLast = peeks.recordBubbleInteraction(BubblePeekTarget::note(noteID), noteID);
    const StackBubblePanel *panel = room.bubbles.noteBubblePanels.value(noteID);
    const std::optional<ScreenInfo> bubbleScreen = panel ? screenForWindow(*panel) : std::nullopt;
    if (NoteStack *holder = room.registry.stackHolding(noteID)) {
        cancelBubbleTuck(noteID);
        revealStackedNote(noteID, *holder, bubbleScreen);
        return;
    }
    // The answer is kept because a click that interrupts a running tuck is meant to leave the note
    // open. Without it, a repeated click would start fading the window away again.
    const bool tuckWasRunning = cancelBubbleTuck(noteID);
    cancelBubbleDisplayHandoff(noteID);
    // If a close fade was stopped, nothing needs opening: the note is marked as peeked, its bubble
    // is refreshed and the click ends.
    if (cancelNoteCloseFade(noteID)) {
        peeks.peekedBubbledNoteID = noteID;
        configureNoteBubbleView(noteID);
        return;
    }

    QWidget *window = room.windows.noteWindowWidget(noteID);
    if (window && isNoteWindowShowing(noteID)) {
        // On the bubble's own display only a repeated click folds the note; a first click falls
        // through and activates the window. A window showing on another display is handed over
        // instead, whether or not the click is a repeat.
        if (isNoteWindowShowingOnScreen(noteID, bubbleScreen)) {
            if (sameAsLast && !tuckWasRunning) {
                peeks.peekedBubbledNoteID.reset();
                fadeNoteWindowIntoBubble(noteID, *window);
                return;
            }
        } else if (bubbleScreen) {
            peeks.peekedBubbledNoteID = noteID;
            handOffNoteWindowToBubbleDisplay(noteID, *window, *bubbleScreen);
            return;
        }
    }

    showNoteWindowOnScreen(noteID, bubbleScreen);
    peeks.peekedBubbledNoteID = noteID;
    room.registry.announceForAccessibility(tr("Note expanded"), noteID);
    configureNoteBubbleView(noteID);
    // The window manager asks only while the owner has not unlocked the note.
    const std::optional<NoteRecord> record = room.windows.store().noteByID(noteID);
    if (record && record->isLocked)
        promptUnlockAfterBubbleExpand(noteID);
}

// A window that exists moves before it shows; one opened afresh moves once it exists.
void StackBubbles::showNoteWindowOnScreen(const QUuid &noteID,
                                          const std::optional<ScreenInfo> &screen)
{
    QWidget *window = room.windows.noteWindowWidget(noteID);
    if (window)
        moveWindowToScreenKeepingPlace(*window, screen);
    room.windows.openNoteWindowActivating(noteID, true);
    if (!window && (window = room.windows.noteWindowWidget(noteID)))
        moveWindowToScreenKeepingPlace(*window, screen);
}

// Leaves the window alone when the target or the current display is unknown, or when both are the
// same. Otherwise the size is kept while the origin is carried from one visible area to the other,
// and `frameOnVisibleScreen` has the last word on the result.
void StackBubbles::moveWindowToScreenKeepingPlace(QWidget &window,
                                                  const std::optional<ScreenInfo> &target)
{
    if (!target)
        return;
    const std::optional<ScreenInfo> current = screenForWindow(window);
    if (!current || isSameDisplay(*current, *target))
        return;
    const Rect frame = windowFrame(window);
    const Rect moved(originKeepingRelativePlace(frame, current->visibleFrame, target->visibleFrame),
                     frame.size);
    const Rect fitted = room.windows.frameOnVisibleScreen(moved);
    // A bubble keeps its origin exactly, not rounded to the window's pixels.
    if (auto *panel = qobject_cast<StackBubblePanel *>(&window))
        panel->setOrigin(fitted.origin);
    else
        FlightWindowFrames::setFrame(window, fitted);
}

// Picks the display by the window's frame, with Qt's own screen for the window as a hint. If that
// gives no usable index, the hinted display is used, then the main one, then the first.
std::optional<ScreenInfo> StackBubbles::screenForWindow(const QWidget &window) const
{
    const QList<ScreenInfo> screens = room.windows.connectedScreens();
    if (screens.isEmpty())
        return room.windows.screens().mainScreen();
    const QScreen *ownScreen = window.screen();
    const qsizetype own = ownScreen ? indexOfScreenNamed(screens, ownScreen->name()) : -1;
    // Built in the order of `screens`, so that the index coming back can be used on that list.
    QList<Rect> frames;
    for (const ScreenInfo &screen : screens)
        frames.append(screen.frame);
    const std::optional<qsizetype> index = room.windows.screenIndexForFrame(
        frames, own >= 0 ? std::optional(own) : std::nullopt, windowFrame(window));
    if (index && *index >= 0 && *index < screens.size())
        return screens.at(*index);
    if (own >= 0)
        return screens.at(own);
    // `constFirst` has an entry to return, since an empty list already left at the top.
    return room.windows.screens().mainScreen().value_or(screens.constFirst());
}

// A formed Spring docks the bubble itself; otherwise it comes on screen where it stands.
void StackBubbles::presentLooseBubble(const QUuid &noteID)
{
    StackBubblePanel *panel = room.bubbles.noteBubblePanels.value(noteID);
    if (!panel)
        return;
    // Both tests must hold for the bubble to be left to the Spring. With the setting off it is
    // shown here, even if a Spring still exists.
    const SpringController *spring = room.registry.springStateIfMade();
    if (spring && spring->exists() && room.windows.store().preferences().springEnabled)
        return;
    panel->setAlpha(1);
    panel->orderFront();
}
