/*
 * Hands each feature class to the others by looking it up in the StackRooms that the registry's
 * implementer keeps. The accessors are alike: each calls the virtual rooms() and dereferences one
 * held object, so they create nothing and pass no ownership. That object must already have been
 * made by StackRooms::make, since dereferencing an empty pointer is undefined. Defining them here
 * lets the header get by with forward declarations.
 */
#include "stacks/StackRegistry.h"

#include "stacks/StackRooms.h"
#include "stacks/bubbles/BubbleCollapsing.h"
#include "stacks/bubbles/StackBubbles.h"

// Looked up anew on each call, so the reference follows whatever the rooms hold at that time.
MemberMoves &StackRegistry::memberMoves()
{
    return *rooms().memberMoves;
}

SpringDock &StackRegistry::springDock()
{
    return *rooms().springDock;
}

SpringMenus &StackRegistry::springMenus()
{
    return *rooms().springMenus;
}

SpringTour &StackRegistry::springTour()
{
    return *rooms().springTour;
}

SavedStackCatalogue &StackRegistry::savedStackCatalogue()
{
    return *rooms().savedStackCatalogue;
}

SpringReveal &StackRegistry::springReveal()
{
    return *rooms().springReveal;
}

StackBubbles &StackRegistry::stackBubbles()
{
    return *rooms().stackBubbles;
}

// The object behind this is a BubbleCollapsing built over the StackBubbles that stackBubbles()
// returns, so both accessors lead to the same bubbles.
StackCollapsing &StackRegistry::stackCollapsing()
{
    return *rooms().stackCollapsing;
}

StackHealth &StackRegistry::stackHealth()
{
    return *rooms().stackHealth;
}

// Dissolving a stack calls back through many of these accessors, so it needs the rooms complete,
// not just this one.
StackLifecycle &StackRegistry::stackLifecycle()
{
    return *rooms().stackLifecycle;
}

StackMenus &StackRegistry::stackMenus()
{
    return *rooms().stackMenus;
}

StackDisplays &StackRegistry::stackDisplays()
{
    return *rooms().stackDisplays;
}

FrameFlights &StackRegistry::frameFlights()
{
    return *rooms().frameFlights;
}

MemberPeeks &StackRegistry::memberPeeks()
{
    return *rooms().memberPeeks;
}

MemberPresses &StackRegistry::memberPresses()
{
    return *rooms().memberPresses;
}

PileHover &StackRegistry::pileHover()
{
    return *rooms().pileHover;
}

StackActionRails &StackRegistry::stackActionRails()
{
    return *rooms().stackActionRails;
}

MemberResizes &StackRegistry::memberResizes()
{
    return *rooms().memberResizes;
}

StackDrops &StackRegistry::stackDrops()
{
    return *rooms().stackDrops;
}

StackDrag &StackRegistry::stackDrag()
{
    return *rooms().stackDrag;
}

StackMonitoring &StackRegistry::stackMonitoring()
{
    return *rooms().stackMonitoring;
}

CustomSortSession &StackRegistry::customSortSession()
{
    return *rooms().customSortSession;
}

// Made near the end of StackRooms::make; a room's constructor that asked for it earlier would find
// nothing to dereference.
StackZOrder &StackRegistry::stackZOrder()
{
    return *rooms().stackZOrder;
}

ArrangeUndo &StackRegistry::arrangeUndo()
{
    return *rooms().arrangeUndo;
}

StackRecolour &StackRegistry::stackRecolour()
{
    return *rooms().stackRecolour;
}

StackTitleEditing &StackRegistry::stackTitleEditing()
{
    return *rooms().stackTitleEditing;
}

StackWindowSettings &StackRegistry::stackWindowSettings()
{
    return *rooms().stackWindowSettings;
}

StackPersistence &StackRegistry::stackPersistence()
{
    return *rooms().stackPersistence;
}

SavedStackOpening &StackRegistry::savedStackOpening()
{
    return *rooms().savedStackOpening;
}

ArrangeCommands &StackRegistry::arrangeCommands()
{
    return *rooms().arrangeCommands;
}

StackChrome &StackRegistry::stackChrome()
{
    return *rooms().stackChrome;
}

StackStrips &StackRegistry::stackStrips()
{
    return *rooms().stackStrips;
}

MemberChrome &StackRegistry::memberChrome()
{
    return *rooms().memberChrome;
}

StackTitleTaps &StackRegistry::stackTitleTaps()
{
    return *rooms().stackTitleTaps;
}

StackCompression &StackRegistry::stackCompression()
{
    return *rooms().stackCompression;
}

GeometryGuard &StackRegistry::geometryGuard()
{
    return *rooms().geometryGuard;
}

PileGeometry &StackRegistry::pileGeometry()
{
    return *rooms().pileGeometry;
}

PileLayout &StackRegistry::pileLayout()
{
    return *rooms().pileLayout;
}

// As with the other accessors, the reference is good only while the rooms live; callers here ask
// again at each use instead of storing it.
ChromeAroundMoves &StackRegistry::chromeAroundMoves()
{
    return *rooms().chromeAroundMoves;
}
