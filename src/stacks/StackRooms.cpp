#include "stacks/StackRooms.h"

#include "stacks/MemberChrome.h"
#include "stacks/StackController.h"
#include "stacks/StackHealth.h"
#include "stacks/StackLifecycle.h"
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

StackRooms::StackRooms() = default;

StackRooms::~StackRooms() = default;

void StackRooms::make(StackController &controller)
{
    peers = std::make_unique<StackRoomPeers>(controller);
    memberChrome = std::make_unique<MemberChrome>(controller);
    stackTitleTaps = std::make_unique<StackTitleTaps>(controller);
    springDock = std::make_unique<SpringDock>(controller, *peers);
    springReveal = std::make_unique<SpringReveal>(controller);
    stackBubbles = std::make_unique<StackBubbles>(controller, *peers);
    stackCollapsing = std::make_unique<BubbleCollapsing>(*stackBubbles);
    memberMoves = std::make_unique<MemberMoves>(controller);
    stackHealth = std::make_unique<StackHealth>(controller);
    stackLifecycle = std::make_unique<StackLifecycle>(controller);
    stackRecolour = std::make_unique<StackRecolour>(controller);
    stackTitleEditing = std::make_unique<StackTitleEditing>(controller);
    stackWindowSettings = std::make_unique<StackWindowSettings>(controller, *peers);
    stackPersistence = std::make_unique<StackPersistence>(controller);
    savedStackOpening = std::make_unique<SavedStackOpening>(controller);
    arrangeCommands = std::make_unique<ArrangeCommands>(controller, *peers);
    stackChrome = std::make_unique<StackChrome>(controller, *peers);
    stackStrips = std::make_unique<StackStrips>(controller, *peers);
    stackCompression = std::make_unique<StackCompression>(controller);
    geometryGuard = std::make_unique<GeometryGuard>(controller);
    pileGeometry = std::make_unique<PileGeometry>(controller);
    pileLayout = std::make_unique<PileLayout>(controller);
    chromeAroundMoves = std::make_unique<ChromeAroundMoves>(controller);
    springMenus = std::make_unique<SpringMenus>(controller);
    springTour = std::make_unique<SpringTour>(controller);
    savedStackCatalogue = std::make_unique<SavedStackCatalogue>(controller, *peers);
    stackMenus = std::make_unique<StackMenus>(controller, *peers);
    stackDisplays = std::make_unique<StackDisplays>(controller);
    frameFlights = std::make_unique<FrameFlights>(controller);
    memberPeeks = std::make_unique<MemberPeeks>(controller, *peers);
    memberPresses = std::make_unique<MemberPresses>(controller);
    pileHover = std::make_unique<PileHover>(controller);
    stackActionRails = std::make_unique<StackActionRails>(controller, *peers);
    memberResizes = std::make_unique<MemberResizes>(controller);
    stackDrops = std::make_unique<StackDrops>(controller, *peers);
    stackDrag = std::make_unique<StackDrag>(controller);
    stackMonitoring = std::make_unique<StackMonitoring>(controller);
    customSortSession = std::make_unique<CustomSortSession>(controller, *peers);
    stackZOrder = std::make_unique<StackZOrder>(controller);
    arrangeUndo = std::make_unique<ArrangeUndo>(controller);
}
