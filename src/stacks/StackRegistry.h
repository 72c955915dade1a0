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

    // The features' own classes, for one another.
    virtual MemberMoves &memberMoves() = 0;
    virtual SpringDock &springDock() = 0;
    virtual SpringMenus &springMenus() = 0;
    virtual SpringTour &springTour() = 0;
    virtual SavedStackCatalogue &savedStackCatalogue() = 0;
    virtual SpringReveal &springReveal() = 0;
    virtual StackBubbles &stackBubbles() = 0;
    // The bubbles' collapse and expand, for the features that need no more of them.
    virtual StackCollapsing &stackCollapsing() = 0;
    virtual StackHealth &stackHealth() = 0;
    // Presenting and dissolving stacks.
    virtual StackLifecycle &stackLifecycle() = 0;
    virtual StackMenus &stackMenus() = 0;
    virtual StackDisplays &stackDisplays() = 0;
    virtual FrameFlights &frameFlights() = 0;
    virtual MemberPeeks &memberPeeks() = 0;
    virtual MemberPresses &memberPresses() = 0;
    virtual PileHover &pileHover() = 0;
    virtual StackActionRails &stackActionRails() = 0;
    virtual MemberResizes &memberResizes() = 0;
    virtual StackDrops &stackDrops() = 0;
    virtual StackDrag &stackDrag() = 0;
    virtual StackMonitoring &stackMonitoring() = 0;
    virtual CustomSortSession &customSortSession() = 0;
    virtual StackZOrder &stackZOrder() = 0;
    virtual ArrangeUndo &arrangeUndo() = 0;
    virtual StackRecolour &stackRecolour() = 0;
    virtual StackTitleEditing &stackTitleEditing() = 0;
    virtual StackWindowSettings &stackWindowSettings() = 0;
    virtual StackPersistence &stackPersistence() = 0;
    virtual SavedStackOpening &savedStackOpening() = 0;
    virtual ArrangeCommands &arrangeCommands() = 0;
    virtual StackChrome &stackChrome() = 0;
    virtual StackStrips &stackStrips() = 0;
    virtual MemberChrome &memberChrome() = 0;
    virtual StackTitleTaps &stackTitleTaps() = 0;
    virtual StackCompression &stackCompression() = 0;
    // Every change of a whole stack's geometry asks it first.
    virtual GeometryGuard &geometryGuard() = 0;
    virtual PileGeometry &pileGeometry() = 0;
    virtual PileLayout &pileLayout() = 0;
    virtual ChromeAroundMoves &chromeAroundMoves() = 0;

protected:
    ~StackRegistry() = default;
};
