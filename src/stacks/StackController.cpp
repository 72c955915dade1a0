#include "stacks/StackController.h"

#include "model/note/NoteFolder.h"
#include "model/stacks/saved/SavedStackDisplayName.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/time/Scheduler.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/StackHealth.h"
#include "stacks/StackLifecycle.h"
#include "stacks/actions/CustomSortSession.h"
#include "stacks/actions/StackMenus.h"
#include "stacks/arrange/ArrangeCommands.h"
#include "stacks/arrange/ArrangeUndo.h"
#include "stacks/arrange/StackRecolour.h"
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
#include "stacks/peek/PeekController.h"
#include "stacks/persistence/StackPersistence.h"
#include "stacks/press/MemberPresses.h"
#include "stacks/press/StackTitleTaps.h"
#include "stacks/settings/StackWindowSettings.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDock.h"
#include "stacks/spring/menus/SpringMenus.h"
#include "stacks/spring/tour/SpringTour.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <chrono>

StackController::StackController(StackWindowServices &windows, QObject *parent)
    : QObject(parent), windows(windows)
{
    m_memberChrome = std::make_unique<MemberChrome>(*this);
    m_stackTitleTaps = std::make_unique<StackTitleTaps>(*this);
    m_springDock = std::make_unique<SpringDock>(*this, *this);
    m_springReveal = std::make_unique<SpringReveal>(*this);
    m_stackBubbles = std::make_unique<StackBubbles>(*this, *this);
    m_memberMoves = std::make_unique<MemberMoves>(*this);
    m_stackHealth = std::make_unique<StackHealth>(*this);
    m_stackLifecycle = std::make_unique<StackLifecycle>(*this);
    m_stackRecolour = std::make_unique<StackRecolour>(*this);
    m_stackTitleEditing = std::make_unique<StackTitleEditing>(*this);
    m_stackWindowSettings = std::make_unique<StackWindowSettings>(*this, *this);
    m_stackPersistence = std::make_unique<StackPersistence>(*this);
    m_savedStackOpening = std::make_unique<SavedStackOpening>(*this);
    m_arrangeCommands = std::make_unique<ArrangeCommands>(*this, *this);
    m_stackChrome = std::make_unique<StackChrome>(*this, *this);
    m_stackStrips = std::make_unique<StackStrips>(*this, *this);
    m_stackCompression = std::make_unique<StackCompression>(*this);
    m_geometryGuard = std::make_unique<GeometryGuard>(*this);
    m_pileGeometry = std::make_unique<PileGeometry>(*this);
    m_pileLayout = std::make_unique<PileLayout>(*this);
    m_chromeAroundMoves = std::make_unique<ChromeAroundMoves>(*this);
    m_springMenus = std::make_unique<SpringMenus>(*this);
    m_springTour = std::make_unique<SpringTour>(*this);
    m_savedStackCatalogue = std::make_unique<SavedStackCatalogue>(*this, *this);
    m_stackMenus = std::make_unique<StackMenus>(*this, *this);
    m_stackDisplays = std::make_unique<StackDisplays>(*this);
    m_frameFlights = std::make_unique<FrameFlights>(*this);
    m_memberPeeks = std::make_unique<MemberPeeks>(*this, *this);
    m_memberPresses = std::make_unique<MemberPresses>(*this);
    m_pileHover = std::make_unique<PileHover>(*this);
    m_stackActionRails = std::make_unique<StackActionRails>(*this, *this);
    m_memberResizes = std::make_unique<MemberResizes>(*this);
    m_stackDrops = std::make_unique<StackDrops>(*this, *this);
    m_stackDrag = std::make_unique<StackDrag>(*this);
    m_stackMonitoring = std::make_unique<StackMonitoring>(*this);
    m_customSortSession = std::make_unique<CustomSortSession>(*this, *this);
    m_stackZOrder = std::make_unique<StackZOrder>(*this);
    m_arrangeUndo = std::make_unique<ArrangeUndo>(*this);
    chrome.stackChromeIsOnActiveSpace = [](const QWidget &window) {
        const QWindow *native = window.windowHandle();
        return !native || VirtualDesktops::system().isOnActiveDesktop(*native);
    };
    // The one place the end of a stack's flights reaches the z-order pass.
    flights.orderStackWindows = [this](NoteStack &stack) {
        stackZOrder().applyStackZOrder(stack.id);
    };
    connect(&windows.store(), &NoteStore::folderDeleted, this,
            &StackController::detachStacksFromDeletedFolder);
    connect(&savedStacks, &SavedStackLibrary::libraryOpenRequested, this,
            [this] { this->windows.openLibrary(); });
}

StackController::~StackController() = default;

StackLifecycle &StackController::stackLifecycle()
{
    return *m_stackLifecycle;
}

StackStrips &StackController::stackStrips()
{
    return *m_stackStrips;
}

MemberChrome &StackController::memberChrome()
{
    return *m_memberChrome;
}

StackTitleTaps &StackController::stackTitleTaps()
{
    return *m_stackTitleTaps;
}

StackCompression &StackController::stackCompression()
{
    return *m_stackCompression;
}

GeometryGuard &StackController::geometryGuard()
{
    return *m_geometryGuard;
}

PileGeometry &StackController::pileGeometry()
{
    return *m_pileGeometry;
}

PileLayout &StackController::pileLayout()
{
    return *m_pileLayout;
}

ChromeAroundMoves &StackController::chromeAroundMoves()
{
    return *m_chromeAroundMoves;
}

StackCollapsing &StackController::stackCollapsing()
{
    return *m_stackBubbles;
}

StackBubbleViewOwner &StackController::bubbleViewOwner()
{
    if (!m_bubbleViewOwner)
        m_bubbleViewOwner = std::make_unique<BubbleViewOwner>(*this);
    return *m_bubbleViewOwner;
}

PeekController &StackController::peek()
{
    if (!m_peek) {
        auto made = std::make_unique<PeekController>(*this);
        m_peek = made.get();
        windows.adoptPeek(std::move(made));
    }
    return *m_peek;
}

void StackController::setLayout(QHash<QUuid, Rect> layout)
{
    const QHash<QUuid, Rect> previous = std::exchange(m_layout, std::move(layout));
    m_memberChrome->refreshMemberChromeSignatures(previous);
}

double StackController::mediaTime() const
{
    const auto sinceEpoch = windows.scheduler().clock().monotonicNow().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

NoteStack *StackController::stackHolding(const QUuid &noteID) const
{
    for (NoteStack *stack : stacks) {
        if (stack->orderedNoteIDs.contains(noteID))
            return stack;
    }
    return nullptr;
}

NoteStack *StackController::liveStack(const QUuid &stackID) const
{
    for (NoteStack *stack : stacks) {
        if (stack->id == stackID)
            return stack;
    }
    return nullptr;
}

std::optional<StackMemberPlacement> StackController::stackPlacement(const QUuid &noteID) const
{
    const NoteStack *stack = stackHolding(noteID);
    if (!stack)
        return std::nullopt;
    StackMemberPlacement placement;
    placement.stackID = stack->id;
    placement.peekedOut = stack->peekedOutIDs.contains(noteID);
    placement.membersShowOnAllDesktops = stack->membersShowOnAllSpaces;
    placement.membersFloatOnTop = stack->membersFloatOnTop;
    placement.membersGluedToDesktop = stack->membersGluedToDesktop;
    if (const auto frame = m_layout.constFind(noteID); frame != m_layout.cend())
        placement.layoutFrame = *frame;
    placement.inFlight = stack->inFlightAnimations > 0 || stack->hover.memberLiftInFlight > 0 ||
                         hover.memberHoverFrameFlights.contains(noteID);
    placement.compressed = stack->isCompressed;
    if (stack->compress.compressedFrames)
        placement.compressedFrame = stack->compress.compressedFrames->value(noteID);
    if (stack->compress.compressedRestore)
        placement.compressedRestore = stack->compress.compressedRestore->value(noteID);
    return placement;
}

bool StackController::isInStackLayout(const QUuid &noteID) const
{
    return m_layout.contains(noteID);
}

bool StackController::isLaidOutBehindFrontMember(const QUuid &noteID) const
{
    const NoteStack *stack = m_layout.contains(noteID) ? stackHolding(noteID) : nullptr;
    return stack && !stack->peekedOutIDs.contains(noteID) && stack->frontMemberID() != noteID;
}

bool StackController::isStackMember(const QUuid &noteID) const
{
    return stackHolding(noteID) != nullptr;
}

QList<QUuid> StackController::stackMembersOf(const QUuid &noteID) const
{
    const NoteStack *stack = stackHolding(noteID);
    return stack ? stack->orderedNoteIDs : QList<QUuid>();
}

QList<FanNoteOrder::StackMembers> StackController::liveStackMembers() const
{
    QList<FanNoteOrder::StackMembers> members;
    for (const NoteStack *stack : stacks)
        members.append({stack->id, stack->orderedNoteIDs});
    return members;
}

QString StackController::stackDisplayName(const NoteStack &stack) const
{
    // A stack without a number of its own counts by its place among the live stacks.
    const qsizetype position = stacks.indexOf(&stack);
    const qint64 number = stack.ordinal > 0 ? stack.ordinal : position >= 0 ? position + 1 : 1;
    return savedStackDisplayName(stack.name.value_or(QString()), stack.folderID, number,
                                 folderNameLookup());
}

StackFolderNameLookup StackController::folderNameLookup() const
{
    return [&store = windows.store()](const QUuid &folderID) -> std::optional<QString> {
        const std::optional<NoteFolder> folder = store.folderByID(folderID);
        return folder ? std::optional(folder->name) : std::nullopt;
    };
}

QString StackController::stackDisplayName(const QUuid &stackID) const
{
    const NoteStack *stack = liveStack(stackID);
    return stack ? stackDisplayName(*stack) : QString();
}

std::optional<bool> StackController::membersFloatOnTop(const QUuid &noteID) const
{
    const NoteStack *stack = stackHolding(noteID);
    return stack ? std::optional(stack->membersFloatOnTop) : std::nullopt;
}

std::optional<bool> StackController::membersGluedToDesktop(const QUuid &noteID) const
{
    const NoteStack *stack = stackHolding(noteID);
    return stack ? std::optional(stack->membersGluedToDesktop) : std::nullopt;
}

std::optional<bool> StackController::membersShowOnAllSpaces(const QUuid &noteID) const
{
    const NoteStack *stack = stackHolding(noteID);
    return stack ? std::optional(stack->membersShowOnAllSpaces) : std::nullopt;
}

void StackController::setMembersFloatOnTop(const QUuid &noteID, bool floating)
{
    m_stackWindowSettings->setMembersFloatOnTop(stackHolding(noteID), floating);
}

void StackController::setMembersGluedToDesktop(const QUuid &noteID, bool glued)
{
    m_stackWindowSettings->setMembersGluedToDesktop(stackHolding(noteID), glued);
}

void StackController::setMembersShowOnAllSpaces(const QUuid &noteID, bool everywhere)
{
    m_stackWindowSettings->setMembersShowOnAllSpaces(stackHolding(noteID), everywhere);
}

void StackController::announceStackSettingsChange()
{
    Q_EMIT stackSettingsWillChange();
}
