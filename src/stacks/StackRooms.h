#pragma once

#include <memory>

class ArrangeCommands;
class ArrangeUndo;
class BubbleCollapsing;
class BubbleViewOwner;
class ChromeAroundMoves;
class CustomSortSession;
class FrameFlights;
class GeometryGuard;
class MemberChrome;
class MemberMoves;
class MemberPeeks;
class MemberPresses;
class MemberResizes;
class PileGeometry;
class PileHover;
class PileLayout;
class SavedStackCatalogue;
class SavedStackOpening;
class SpringController;
class SpringDock;
class SpringMenus;
class SpringReveal;
class SpringTour;
class StackActionRails;
class StackBubbles;
class StackChrome;
class StackCompression;
class StackController;
class StackDisplays;
class StackDrag;
class StackDrops;
class StackHealth;
class StackLifecycle;
class StackMenus;
class StackMonitoring;
class StackPersistence;
class StackRecolour;
class StackRoom;
class StackRoomPeers;
class StackStrips;
class StackTitleEditing;
class StackTitleTaps;
class StackWindowSettings;
class StackZOrder;

// The stack controller's rooms, one of each for the controller's life, destroyed in the
// reverse of the order listed. Only the controller's own sources and the registry's room
// accessors include this.
struct StackRooms
{
    StackRooms();
    ~StackRooms();
    StackRooms(const StackRooms &) = delete;
    StackRooms &operator=(const StackRooms &) = delete;

    // Makes every room but the Spring's state and the bubbles' view owner, which are made on
    // first use. Called once the holder is the controller's: a room may ask the registry for
    // one made before it.
    void make(StackController &controller);

    // What every room stands on, then what the rooms ask of one another's features: first
    // made, last destroyed.
    std::unique_ptr<StackRoom> room;
    std::unique_ptr<StackRoomPeers> peers;
    std::unique_ptr<SpringController> springState;
    std::unique_ptr<SpringDock> springDock;
    std::unique_ptr<SpringMenus> springMenus;
    std::unique_ptr<SpringTour> springTour;
    std::unique_ptr<SavedStackCatalogue> savedStackCatalogue;
    std::unique_ptr<StackMenus> stackMenus;
    std::unique_ptr<StackDisplays> stackDisplays;
    std::unique_ptr<FrameFlights> frameFlights;
    std::unique_ptr<MemberPeeks> memberPeeks;
    std::unique_ptr<MemberPresses> memberPresses;
    std::unique_ptr<PileHover> pileHover;
    std::unique_ptr<StackActionRails> stackActionRails;
    std::unique_ptr<MemberResizes> memberResizes;
    std::unique_ptr<StackDrops> stackDrops;
    std::unique_ptr<StackDrag> stackDrag;
    std::unique_ptr<StackMonitoring> stackMonitoring;
    std::unique_ptr<CustomSortSession> customSortSession;
    std::unique_ptr<StackZOrder> stackZOrder;
    std::unique_ptr<ArrangeUndo> arrangeUndo;
    std::unique_ptr<MemberMoves> memberMoves;
    std::unique_ptr<StackHealth> stackHealth;
    std::unique_ptr<StackLifecycle> stackLifecycle;
    std::unique_ptr<StackRecolour> stackRecolour;
    std::unique_ptr<StackTitleEditing> stackTitleEditing;
    std::unique_ptr<StackWindowSettings> stackWindowSettings;
    std::unique_ptr<StackPersistence> stackPersistence;
    std::unique_ptr<SavedStackOpening> savedStackOpening;
    std::unique_ptr<ArrangeCommands> arrangeCommands;
    std::unique_ptr<StackChrome> stackChrome;
    std::unique_ptr<StackStrips> stackStrips;
    std::unique_ptr<MemberChrome> memberChrome;
    std::unique_ptr<StackTitleTaps> stackTitleTaps;
    std::unique_ptr<StackCompression> stackCompression;
    std::unique_ptr<GeometryGuard> geometryGuard;
    std::unique_ptr<PileGeometry> pileGeometry;
    std::unique_ptr<PileLayout> pileLayout;
    std::unique_ptr<ChromeAroundMoves> chromeAroundMoves;
    std::unique_ptr<SpringReveal> springReveal;
    // Answers for the bubbles: gone after them.
    std::unique_ptr<BubbleCollapsing> stackCollapsing;
    std::unique_ptr<StackBubbles> stackBubbles;
    std::unique_ptr<BubbleViewOwner> bubbleViewOwner;
};
