#include "library/cards/LibraryCardDragGesture.h"

#include "library/cards/CardDropFlight.h"
#include "library/cards/CardReorderPlan.h"
#include "library/cards/LibraryCardDragController.h"
#include "model/fan/FanPointerInteractionState.h"
#include "model/library/LibrarySelection.h"
#include "platform/input/CursorStack.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>

namespace {

// How far a press must travel before the card leaves its slot.
constexpr double cardDragStartDistance = 6;

} // namespace

class LibraryCardDragGesture::Private
{
public:
    Private(LibraryCardDragGesture &gesture, LibraryCardDragController &controller,
            LibrarySelection &selection, FanPointerInteractionState &pointer, Scheduler &scheduler,
            Host host)
        : q(gesture), controller(&controller), selection(selection), pointer(pointer),
          host(std::move(host)), flight(controller, scheduler)
    {}

    bool reduceMotion() const { return host.reduceMotion && host.reduceMotion(); }
    bool canReorder() const { return host.canReorder && host.canReorder(); }
    QList<QUuid> orderedIDs() const { return host.orderedIDs ? host.orderedIDs() : QList<QUuid>(); }
    QList<QUuid> selectedInGridOrder() const;

    void change(const QUuid &card, Size translation, Point location);
    void begin(const QUuid &card);
    void target(const CardDropHit &hit);
    QList<QUuid> dropPayload(const QUuid &card) const;
    // By value: a drop may end the gesture, and what it was handed with it.
    void drop(QUuid card, CardDropHit hit, Point location);
    void dropOnCard(QUuid card, QUuid target, Point location);
    void dropOnNothing(const QUuid &card, Point location);
    void settle(const QUuid &card, Size offset);
    void reset();
    bool dragsOwnCard() const
    {
        return pressedCard && controller && controller->draggedNoteId() == *pressedCard;
    }

    LibraryCardDragGesture &q;
    QPointer<LibraryCardDragController> controller;
    LibrarySelection &selection;
    FanPointerInteractionState &pointer;
    Host host;
    CardDropFlight flight;
    std::optional<QUuid> pressedCard;
    Point pressPoint;
    bool didPushCursor = false;
    bool active = false;
};

QList<QUuid> LibraryCardDragGesture::Private::selectedInGridOrder() const
{
    QList<QUuid> selected;
    for (const QUuid &id : orderedIDs()) {
        if (selection.contains(id))
            selected.append(id);
    }
    return selected;
}

void LibraryCardDragGesture::Private::change(const QUuid &card, Size translation, Point location)
{
    if (!didPushCursor) {
        CursorStack::push(QCursor(Qt::ClosedHandCursor));
        didPushCursor = true;
    }
    if (controller->draggedNoteId() != card)
        begin(card);
    controller->offsetModel().setOffset(translation);
    controller->setOverSidebar(controller->sidebarFrame().contains(location));
    target(controller->hitTest(location));
}

void LibraryCardDragGesture::Private::begin(const QUuid &card)
{
    // A drop still settling hands over to this drag: its flight must not move the new image.
    flight.stop();
    if (host.syncDragController)
        host.syncDragController();
    if (host.cancelPendingCollapse)
        host.cancelPendingCollapse();
    if (!selection.contains(card))
        selection.setState({{card}, card});
    controller->setDroppingNoteId(std::nullopt);
    controller->setJustDroppedId(std::nullopt);
    controller->setFrozenDragSlot(std::nullopt);
    controller->beginDrag(card, selectedInGridOrder());
}

void LibraryCardDragGesture::Private::target(const CardDropHit &hit)
{
    switch (hit.kind) {
    case CardDropHit::Kind::card:
        controller->hoverCard(hit.card);
        controller->setHoveredFolder(std::nullopt);
        return;
    case CardDropHit::Kind::folder:
        controller->setHoveredFolder(hit.section);
        controller->hoverCard(std::nullopt);
        return;
    case CardDropHit::Kind::none:
        controller->hoverCard(std::nullopt);
        controller->setHoveredFolder(std::nullopt);
        return;
    }
}

QList<QUuid> LibraryCardDragGesture::Private::dropPayload(const QUuid &card) const
{
    if (!controller->draggedPayloadIds().isEmpty())
        return controller->draggedPayloadIds();
    if (selection.contains(card))
        return selectedInGridOrder();
    return {card};
}

void LibraryCardDragGesture::Private::drop(QUuid card, CardDropHit hit, Point location)
{
    switch (hit.kind) {
    case CardDropHit::Kind::folder: {
        const QPointer<LibraryCardDragGesture> alive(&q);
        // Copied: filing may rebuild the grid, and this gesture with its host.
        if (const auto fileIntoFolder = host.fileIntoFolder)
            fileIntoFolder(dropPayload(card), hit.section);
        // The grid closes the gap with its spring as the drag ends.
        if (alive && controller)
            controller->endDrag();
        return;
    }
    case CardDropHit::Kind::card:
        dropOnCard(card, hit.card, location);
        return;
    case CardDropHit::Kind::none:
        dropOnNothing(card, location);
        return;
    }
}

void LibraryCardDragGesture::Private::dropOnCard(QUuid card, QUuid target, Point location)
{
    const QList<QUuid> payload = dropPayload(card);
    const QHash<QUuid, Rect> &frames = controller->cardFrames();
    const auto source = frames.constFind(card);
    std::optional<CardReorderPlan> plan;
    if (target != card && canReorder() && !payload.contains(target) && source != frames.cend())
        plan = reorderPlan(controller->orderedIds(), payload, card, target);
    const auto destination = plan ? frames.constFind(plan->slotHolders.value(card)) : frames.cend();
    if (destination == frames.cend()) {
        controller->endDrag();
        return;
    }
    // Copies: the grid reports its new slots while the cards move.
    const Rect sourceSlot = *source;
    const Rect destinationSlot = *destination;
    const bool landing = !reduceMotion() && destinationSlot.contains(location);

    // The cells take their new slots at once; the floating image keeps the frozen source slot
    // as its base, so the grid shows no animation of its own here.
    controller->setFrozenDragSlot(sourceSlot);
    controller->setDroppingNoteId(card);
    controller->hoverCard(std::nullopt);
    controller->setDraggedNoteId(std::nullopt);
    if (landing)
        controller->setJustDroppedId(card);
    const QPointer<LibraryCardDragGesture> alive(&q);
    // Copied: storing the order may rebuild the grid, and this gesture with its host.
    const auto moveCards = host.moveCards;
    const QList<QUuid> order = moveCards ? moveCards(payload, card, target) : QList<QUuid>();
    if (!alive || !controller)
        return;

    if (order == plan->newOrder) {
        settle(card, {destinationSlot.midX() - sourceSlot.midX(),
                      destinationSlot.midY() - sourceSlot.midY()});
    } else {
        controller->endDrag(); // nothing moved: the card shows in its old slot at once
    }
}

void LibraryCardDragGesture::Private::dropOnNothing(const QUuid &card, Point location)
{
    if (reduceMotion() || controller->draggedNoteId() != card) {
        controller->endDrag();
        return;
    }
    const auto frame = controller->cardFrames().constFind(card);
    const bool inside = frame != controller->cardFrames().cend() && frame->contains(location);
    controller->setDroppingNoteId(card);
    controller->hoverCard(std::nullopt);
    controller->setDraggedNoteId(std::nullopt);
    if (inside)
        controller->setJustDroppedId(card);
    settle(card, {});
}

void LibraryCardDragGesture::Private::settle(const QUuid &card, Size offset)
{
    if (reduceMotion())
        controller->endDrag();
    else
        flight.start(card, offset);
}

void LibraryCardDragGesture::Private::reset()
{
    if (didPushCursor)
        CursorStack::pop();
    didPushCursor = false;
    pointer.endPress();
    pressedCard.reset();
    active = false;
}

LibraryCardDragGesture::LibraryCardDragGesture(LibraryCardDragController &controller,
                                               LibrarySelection &selection,
                                               FanPointerInteractionState &pointer,
                                               Scheduler &scheduler, Host host, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(*this, controller, selection, pointer, scheduler,
                                                   std::move(host)))
{}

LibraryCardDragGesture::~LibraryCardDragGesture()
{
    // A drag, a drop under way or a flight that loses its gesture would leave the floating
    // image behind.
    const bool dropping =
        d->pressedCard && d->controller && d->controller->droppingNoteId() == *d->pressedCard;
    if (d->controller && (d->dragsOwnCard() || dropping || d->flight.isRunning()))
        d->controller->endDrag();
    if (d->didPushCursor)
        CursorStack::pop();
}

void LibraryCardDragGesture::press(const QUuid &card, Point windowPoint)
{
    if (d->pressedCard)
        cancel();
    d->pressedCard = card;
    d->pressPoint = windowPoint;
}

bool LibraryCardDragGesture::move(Point windowPoint)
{
    if (!d->pressedCard || !d->controller)
        return false;
    const Size translation{windowPoint.x - d->pressPoint.x, windowPoint.y - d->pressPoint.y};
    // Within the start distance of the press point, even after the drag started, a move
    // changes nothing.
    if (!d->pointer.shouldMovePanel(false, translation.width, translation.height,
                                    cardDragStartDistance))
        return d->active;
    d->active = true;
    d->change(*d->pressedCard, translation, windowPoint);
    return true;
}

void LibraryCardDragGesture::release(Point windowPoint)
{
    // Filing or moving the cards may rebuild the grid, and this gesture with it.
    const QPointer<LibraryCardDragGesture> alive(this);
    if (d->dragsOwnCard())
        d->drop(*d->pressedCard, d->controller->hitTest(windowPoint), windowPoint);
    if (alive)
        d->reset();
}

void LibraryCardDragGesture::cancel()
{
    if (d->dragsOwnCard())
        d->controller->endDrag();
    d->reset();
}

bool LibraryCardDragGesture::isActive() const
{
    return d->active;
}
