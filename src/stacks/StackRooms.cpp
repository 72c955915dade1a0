/*
 * Builds the shared room, the peers and then every feature class for one stack controller. Each
 * feature gets the same StackRoom, and those that ask something of their neighbours also get the
 * one StackRoomPeers, seen through their own interface. The features do not receive each other
 * here, with BubbleCollapsing as the exception; they meet later through the registry's accessors.
 * That keeps the order of construction mostly free, provided no constructor asks the registry for
 * a feature that is made further down.
 */
#include "stacks/StackRooms.h"

#include "stacks/MemberChrome.h"
#include "stacks/StackController.h"
#include "stacks/StackHealth.h"
#include "stacks/StackLifecycle.h"
#include "stacks/StackRoom.h"
#include "stacks/StackRoomPeers.h"
#include "stacks/actions/CustomSortSession.h"
#include "stacks/actions/StackMenus.h"
#include "stacks/arrange/ArrangeCommands.h"
#include "stacks/arrange/ArrangeUndo.h"
#include "stacks/arrange/StackRecolour.h"
#include "stacks/bubbles/BubbleCollapsing.h"
#include "stacks/bubbles/BubbleViewOwner.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/chrome/StackTitleEditing.h"
#include "stacks/displays/StackDisplays.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/drop/StackDrops.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/geometry/MemberResizes.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/geometry/PileLayout.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/hover/PileHover.h"
#include "stacks/library/SavedStackCatalogue.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/monitoring/ChromeAroundMoves.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/opening/SavedStackOpening.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/MemberPeeks.h"
#include "stacks/persistence/StackPersistence.h"
#include "stacks/press/MemberPresses.h"
#include "stacks/press/StackTitleTaps.h"
#include "stacks/settings/StackWindowSettings.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDock.h"
#include "stacks/spring/menus/SpringMenus.h"
#include "stacks/spring/tour/SpringTour.h"

// Leaves the rooms unmade; until make has run, the registry's accessors have nothing to return.
StackRooms::StackRooms() = default;

// Defaulted in this source, where the headers above make the held types complete, as unique_ptr
// needs in order to delete them.
StackRooms::~StackRooms() = default;

// Must run once, before any feature is asked for: the features keep a reference to the room, so
// replacing it under them would leave that reference dangling.
void StackRooms::make(StackController &controller)
{
    // Comes first because everything below refers to it. Its constructor already calls the
    // controller for the windows, the stacks and the shared state, so those must be ready by now.
    room = std::make_unique<StackRoom>(controller);
    // Made before the first feature that takes it, the SpringDock.
    peers = std::make_unique<StackRoomPeers>(controller);
    memberChrome = std::make_unique<MemberChrome>(*room);
    stackTitleTaps = std::make_unique<StackTitleTaps>(*room);
    springDock = std::make_unique<SpringDock>(*room, *peers);
    springReveal = std::make_unique<SpringReveal>(*room);
    stackBubbles = std::make_unique<StackBubbles>(*room, *peers);
    // Takes the bubbles themselves instead of the room, so it must follow stackBubbles.
    stackCollapsing = std::make_unique<BubbleCollapsing>(*stackBubbles);
    memberMoves = std::make_unique<MemberMoves>(*room);
    stackHealth = std::make_unique<StackHealth>(*room);
    // Its constructor only stores the room, so it can be made before the chrome, hover and drag
    // classes that a dissolve calls on.
    stackLifecycle = std::make_unique<StackLifecycle>(*room);
    stackRecolour = std::make_unique<StackRecolour>(*room);
    stackTitleEditing = std::make_unique<StackTitleEditing>(*room);
    stackWindowSettings = std::make_unique<StackWindowSettings>(*room, *peers);
    stackPersistence = std::make_unique<StackPersistence>(*room);
    savedStackOpening = std::make_unique<SavedStackOpening>(*room);
    arrangeCommands = std::make_unique<ArrangeCommands>(*room, *peers);
    stackChrome = std::make_unique<StackChrome>(*room, *peers);
    stackStrips = std::make_unique<StackStrips>(*room, *peers);
    stackCompression = std::make_unique<StackCompression>(*room);
    geometryGuard = std::make_unique<GeometryGuard>(*room);
    pileGeometry = std::make_unique<PileGeometry>(*room);
    pileLayout = std::make_unique<PileLayout>(*room);
    chromeAroundMoves = std::make_unique<ChromeAroundMoves>(*room);
    springMenus = std::make_unique<SpringMenus>(*room);
    springTour = std::make_unique<SpringTour>(*room);
    // Takes the same peers object as the dock and the bubbles, through a different base class.
    savedStackCatalogue = std::make_unique<SavedStackCatalogue>(*room, *peers);
    stackMenus = std::make_unique<StackMenus>(*room, *peers);
    stackDisplays = std::make_unique<StackDisplays>(*room);
    frameFlights = std::make_unique<FrameFlights>(*room);
    memberPeeks = std::make_unique<MemberPeeks>(*room, *peers);
    memberPresses = std::make_unique<MemberPresses>(*room);
    pileHover = std::make_unique<PileHover>(*room);
    stackActionRails = std::make_unique<StackActionRails>(*room, *peers);
    memberResizes = std::make_unique<MemberResizes>(*room);
    stackDrops = std::make_unique<StackDrops>(*room, *peers);
    stackDrag = std::make_unique<StackDrag>(*room);
    stackMonitoring = std::make_unique<StackMonitoring>(*room);
    customSortSession = std::make_unique<CustomSortSession>(*room, *peers);
    stackZOrder = std::make_unique<StackZOrder>(*room);
    // The last of the features; once this is set, each of the registry's accessors has an object
    // behind it.
    arrangeUndo = std::make_unique<ArrangeUndo>(*room);
}
