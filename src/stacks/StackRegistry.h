#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

class MemberMoves;
class NoteStack;
class PeekController;
class PileHover;
class QString;
class SavedStackCatalogue;
class SavedStackLibrary;
class SpringController;
class SpringDock;
class SpringMenus;
class SpringTour;
class SpringReveal;
class StackActionRails;
class StackBubbles;
class StackCollapsing;
class StackDisplays;
class FrameFlights;
class MemberPeeks;
class MemberPresses;
class MemberResizes;
class StackDrops;
class StackDrag;
class StackMonitoring;
class CustomSortSession;
class StackZOrder;
class ArrangeUndo;
class StackHealth;
class StackLifecycle;
class StackMenus;
class StackRecolour;
class StackTitleEditing;
class StackWindowSettings;
class StackPersistence;
class SavedStackOpening;
class ArrangeCommands;
class StackChrome;
class StackStrips;
class MemberChrome;
class StackTitleTaps;
class StackCompression;
class GeometryGuard;
class PileGeometry;
class PileLayout;
class ChromeAroundMoves;
class StackFlights;
class StackWindowServices;
struct Rect;
struct StackBubbleRegistry;
struct StackHoverRegistry;
struct StackMonitorRegistry;
struct StackPersistenceState;
struct StackRooms;
struct StackSpringRegistry;

// What a stack feature's own class asks of the stacks it works on: the live stacks and their
// layout, the windows they stand for, the saved-stack catalogue, the frame flights, the saves
// of the stacks file and the few steps every feature shares. StackController keeps all of it;
// the features reach it only through this. Main thread only.
class StackRegistry
{
public:
    // The live stacks in registration order; a stack is live exactly while it is listed.
    virtual const QList<NoteStack *> &liveStacks() const = 0;
    virtual bool isLive(const NoteStack *stack) const = 0;
    // The first live stack holding the note.
    virtual NoteStack *stackHolding(const QUuid &noteID) const = 0;
    virtual NoteStack *liveStack(const QUuid &stackID) const = 0;
    virtual void registerStack(NoteStack *stack) = 0;
    virtual void unregisterStack(NoteStack *stack) = 0;
    // The frame of every stacked member; replaced whole.
    virtual const QHash<QUuid, Rect> &layout() const = 0;
    virtual void setLayout(QHash<QUuid, Rect> layout) = 0;
    virtual QHash<QUuid, Rect> memberFrames(const NoteStack &stack) const = 0;
    // Where the note rests: its layout frame as a stack member, else its window's frame.
    virtual std::optional<Rect> restingFrame(const QUuid &noteID) const = 0;
    virtual StackWindowServices &stackWindows() const = 0;
    virtual SavedStackLibrary &savedStackLibrary() = 0;
    virtual StackFlights &stackFlights() = 0;
    // The Spring's state record, made on first use; before that there is no Spring.
    virtual SpringController &springState() = 0;
    virtual SpringController *springStateIfMade() = 0;
    // The state the features share until each owns its own.
    virtual StackSpringRegistry &springRegistry() = 0;
    virtual StackBubbleRegistry &bubbleRegistry() = 0;
    virtual StackPersistenceState &persistenceState() = 0;
    virtual StackHoverRegistry &hoverRegistry() = 0;
    virtual StackMonitorRegistry &monitorRegistry() = 0;
    // A note's close fade is under way while it has an entry.
    virtual QHash<QUuid, qint64> &closeFadeRuns() = 0;
    virtual qint64 nextCloseFadeGeneration() = 0;
    // Made on first use and handed to the windows.
    virtual PeekController &peek() = 0;
    virtual PeekController *peekIfMade() const = 0;
    // The stacks file saved after a short debounce, or at once.
    virtual void scheduleStackPersistence() = 0;
    virtual void persistStacksNow() = 0;
    // Seconds on the media clock, the clock of every suppression deadline.
    virtual double mediaTime() const = 0;
    // Said on the note's window, and logged.
    virtual void announceForAccessibility(const QString &text,
                                          const std::optional<QUuid> &noteID) = 0;

    // The features' own classes, for one another (StackRegistry.cpp).
    MemberMoves &memberMoves();
    SpringDock &springDock();
    SpringMenus &springMenus();
    SpringTour &springTour();
    SavedStackCatalogue &savedStackCatalogue();
    SpringReveal &springReveal();
    StackBubbles &stackBubbles();
    // The bubbles' collapse and expand, for the features that need no more of them.
    StackCollapsing &stackCollapsing();
    StackHealth &stackHealth();
    // Presenting and dissolving stacks.
    StackLifecycle &stackLifecycle();
    StackMenus &stackMenus();
    StackDisplays &stackDisplays();
    FrameFlights &frameFlights();
    MemberPeeks &memberPeeks();
    MemberPresses &memberPresses();
    PileHover &pileHover();
    StackActionRails &stackActionRails();
    MemberResizes &memberResizes();
    StackDrops &stackDrops();
    StackDrag &stackDrag();
    StackMonitoring &stackMonitoring();
    CustomSortSession &customSortSession();
    StackZOrder &stackZOrder();
    ArrangeUndo &arrangeUndo();
    StackRecolour &stackRecolour();
    StackTitleEditing &stackTitleEditing();
    StackWindowSettings &stackWindowSettings();
    StackPersistence &stackPersistence();
    SavedStackOpening &savedStackOpening();
    ArrangeCommands &arrangeCommands();
    StackChrome &stackChrome();
    StackStrips &stackStrips();
    MemberChrome &memberChrome();
    StackTitleTaps &stackTitleTaps();
    StackCompression &stackCompression();
    // Every change of a whole stack's geometry asks it first.
    GeometryGuard &geometryGuard();
    PileGeometry &pileGeometry();
    PileLayout &pileLayout();
    ChromeAroundMoves &chromeAroundMoves();

protected:
    // Where the features' own classes are kept.
    virtual StackRooms &rooms() = 0;

    ~StackRegistry() = default;
};
