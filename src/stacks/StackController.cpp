/*
 * Builds the controller and the state its features share, and answers the basic questions they ask
 * of it: which stack holds a note, which stack has an id, what a stack is called and what time it
 * is. The shared registries come first, then the rooms, which are given the controller itself, and
 * last the hooks and signals that tie them to the windows, the store and the library. Two helpers
 * are made only when first asked for.
 */
#include "stacks/StackController.h"

#include "model/note/NoteFolder.h"
#include "model/stacks/saved/SavedStackDisplayName.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/time/Scheduler.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRooms.h"
#include "stacks/bubbles/BubbleViewOwner.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/chrome/StackChromeRegistry.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/PeekController.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/settings/StackWindowSettings.h"
#include "stacks/spring/StackSpringRegistry.h"
#include "store/NoteStore.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/services/StackWindowServices.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <chrono>

// Made before the rooms and taken down after them, in this order.
struct StackController::FeatureState
{
    // The controller's members of the same names are references to these, so this struct must stay
    // in place for as long as they are used. C++ destroys the fields in reverse, flights first and
    // bubbles last.
    StackBubbleRegistry bubbles;
    StackSpringRegistry spring;
    StackChromeRegistry chrome;
    StackMonitorRegistry monitors;
    StackHoverRegistry hover;
    StackPersistenceState persistence;
    StackFlights flights;
};

StackController::StackController(StackWindowServices &windows, QObject *parent)
    : QObject(parent), windows(windows), m_featureState(std::make_unique<FeatureState>()),
      bubbles(m_featureState->bubbles), spring(m_featureState->spring),
      chrome(m_featureState->chrome), monitors(m_featureState->monitors),
      hover(m_featureState->hover), persistence(m_featureState->persistence),
      flights(m_featureState->flights), m_rooms(std::make_unique<StackRooms>())
{
    // The rooms receive the controller here and not in the initialiser list, when its references
    // to the shared state are already bound.
    m_rooms->make(*this);
    // A widget has no window handle until its native window is made. Such chrome counts as being
    // on the active space.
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
    // this->windows is needed because plain windows would name the constructor's parameter, which
    // the lambda does not capture.
    connect(&savedStacks, &SavedStackLibrary::libraryOpenRequested, this,
            [this] { this->windows.openLibrary(); });
}

// Defaulted here and not in the header because deleting FeatureState needs its full definition,
// which stands in this file.
StackController::~StackController() = default;

StackBubbleViewOwner &StackController::bubbleViewOwner()
{
    if (!m_rooms->bubbleViewOwner)
        m_rooms->bubbleViewOwner = std::make_unique<BubbleViewOwner>(*this);
    return *m_rooms->bubbleViewOwner;
}

// Ownership goes to the windows service, and m_peek is only a plain pointer to what it adopted.
// The pointer is taken before the move, since made is empty afterwards, and a call to peek during
// the adoption already finds it.
PeekController &StackController::peek()
{
    if (!m_peek) {
        auto made = std::make_unique<PeekController>(*this);
        m_peek = made.get();
        windows.adoptPeek(std::move(made));
    }
    return *m_peek;
}

// The new layout is in place before the refresh runs, and the old one is passed along so that the
// two can be compared.
void StackController::setLayout(QHash<QUuid, Rect> layout)
{
    const QHash<QUuid, Rect> previous = std::exchange(m_layout, std::move(layout));
    m_rooms->memberChrome->refreshMemberChromeSignatures(previous);
}

// The monotonic clock does not jump when the wall clock is set, so differences between two
// readings are sound. 1500 milliseconds come out as 1.5.
double StackController::mediaTime() const
{
    const auto sinceEpoch = windows.scheduler().clock().monotonicNow().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

// Returns the first match in list order, or null when no stack holds the note, so callers must
// test the result.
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

QString StackController::stackDisplayName(const NoteStack &stack) const
{
    // A stack without a number of its own counts by its place among the live stacks.
    const qsizetype position = stacks.indexOf(&stack);
    // An ordinal of 5 gives 5. Without one, the third stack in the list has position 2 and gives
    // 3. The search goes by address, so a stack outside the list, a copy for instance, has
    // position -1 and gives 1.
    const qint64 number = stack.ordinal > 0 ? stack.ordinal : position >= 0 ? position + 1 : 1;
    return savedStackDisplayName(stack.name.value_or(QString()), stack.folderID, number,
                                 folderNameLookup());
}

StackFolderNameLookup StackController::folderNameLookup() const
{
    // The store is captured by reference, so the lookup must not outlive it. It reads the folder
    // at each call and therefore sees renames; an unknown folder gives an empty answer.
    return [&store = windows.store()](const QUuid &folderID) -> std::optional<QString> {
        const std::optional<NoteFolder> folder = store.folderByID(folderID);
        return folder ? std::optional(folder->name) : std::nullopt;
    };
}
