/*
 * Keeps the state of one card drag and derives the gap in the grid from it. beginDrag fixes the
 * carried cards, hoverCard picks the target, and accordionOffsets turns both into displacements by
 * comparing a card's frame with the frame of the slot it would take. The setters of those inputs
 * go through refreshAccordion, so the gap follows new frames, order or permission without a
 * pointer move. The carried cards are held as a list for their order and as a set for lookup, and
 * the two are replaced and cleared together.
 */
#include "library/cards/LibraryCardDragController.h"

#include "library/cards/CardReorderPlan.h"
#include "model/values/AssignIfChanged.h"

namespace {

// Sets `field` and reports through `changed`; nothing when the value is already there.
template<typename T, typename Signal>
void cardDragAssign(LibraryCardDragController *controller, T &field, const T &value, Signal changed)
{
    // The field holds the new value before the signal goes out, so a slot that reads the getter
    // sees it.
    if (assignIfChanged(field, value))
        Q_EMIT(controller->*changed)();
}

} // namespace

LibraryCardDragController::LibraryCardDragController(QObject *parent) : QObject(parent) {}

LibraryCardDragController::~LibraryCardDragController() = default;

void LibraryCardDragController::beginDrag(const QUuid &dragged, const QList<QUuid> &selection)
{
    const QSet<QUuid> selected(selection.cbegin(), selection.cend());
    QList<QUuid> payload;
    for (const QUuid &id : std::as_const(m_orderedIds)) {
        if (selected.contains(id))
            payload.append(id);
    }
    // Also taken when the dragged card is missing from the grid order, so the payload is never
    // empty.
    if (!payload.contains(dragged))
        payload = {dragged};
    // The payload must be in place before the dragged id is set, because that setter emits its
    // signal and recomputes the gap from the payload.
    m_draggedPayloadSet = QSet<QUuid>(payload.cbegin(), payload.cend());
    m_draggedPayloadIds = std::move(payload);
    setDraggedNoteId(dragged);
}

void LibraryCardDragController::endDrag()
{
    m_draggedPayloadIds.clear();
    m_draggedPayloadSet.clear();
    hoverCard(std::nullopt);
    setDraggedNoteId(std::nullopt);
    setDroppingNoteId(std::nullopt);
    setHoveredFolder(std::nullopt);
    setOverSidebar(false);
    m_offsetModel.setOffset({});
    m_frozenDragSlot.reset();
}

void LibraryCardDragController::hoverCard(const std::optional<QUuid> &target)
{
    // Pointer moves within one slot stop here, without building a new plan.
    if (target == m_accordion.hoveredCardId())
        return;
    m_accordion.update(target, accordionOffsets(target));
}

void LibraryCardDragController::refreshAccordion()
{
    const std::optional<QUuid> target = m_accordion.hoveredCardId();
    m_accordion.update(target, accordionOffsets(target));
}

QHash<QUuid, Size>
LibraryCardDragController::accordionOffsets(const std::optional<QUuid> &target) const
{
    if (!m_reorderEnabled || !m_draggedNoteId || !target)
        return {};
    const auto plan = reorderPlan(m_orderedIds, m_draggedPayloadIds, *m_draggedNoteId, *target);
    if (!plan)
        return {};

    QHash<QUuid, Size> offsets;
    for (const QUuid &id : std::as_const(plan->newOrder)) {
        if (m_draggedPayloadSet.contains(id))
            continue; // hidden while carried
        // The holder is the card whose present slot this one would take; a card absent from the
        // map yields a null id and stays put.
        const QUuid holder = plan->slotHolders.value(id);
        if (holder.isNull() || holder == id)
            continue;
        const auto own = m_cardFrames.constFind(id);
        const auto destination = m_cardFrames.constFind(holder);
        // Without both frames there is no distance to measure, so the card gets no offset.
        if (own == m_cardFrames.cend() || destination == m_cardFrames.cend())
            continue;
        // A card at x 28 whose new slot starts at x 296 in the same row gets the offset (268, 0).
        offsets.insert(id, {destination->minX() - own->minX(), destination->minY() - own->minY()});
    }
    return offsets;
}

CardDropHit LibraryCardDragController::hitTest(Point point) const
{
    if (const auto section = folderSection(point))
        return CardDropHit::onFolder(*section);
    if (!m_reorderEnabled)
        return CardDropHit::nothing();
    if (const auto card = cardId(point))
        return CardDropHit::onCard(*card);
    return CardDropHit::nothing();
}

std::optional<LibrarySection> LibraryCardDragController::folderSection(Point point) const
{
    return folderSectionAt(m_folderFrames, point);
}

std::optional<QUuid> LibraryCardDragController::cardId(Point point) const
{
    return cardSlotAt(m_orderedIds, m_cardFrames, m_draggedPayloadSet, point);
}

void LibraryCardDragController::setDraggedNoteId(const std::optional<QUuid> &id)
{
    // The gap is recomputed even when the id is unchanged, since beginDrag may have restarted the
    // same card with another payload.
    cardDragAssign(this, m_draggedNoteId, id, &LibraryCardDragController::draggedNoteIdChanged);
    refreshAccordion();
}

bool LibraryCardDragController::isInDragPayload(const QUuid &id) const
{
    return (m_draggedNoteId || m_droppingNoteId) && m_draggedPayloadSet.contains(id);
}

void LibraryCardDragController::setDroppingNoteId(const std::optional<QUuid> &id)
{
    cardDragAssign(this, m_droppingNoteId, id, &LibraryCardDragController::droppingNoteIdChanged);
}

void LibraryCardDragController::setJustDroppedId(const std::optional<QUuid> &id)
{
    cardDragAssign(this, m_justDroppedId, id, &LibraryCardDragController::justDroppedIdChanged);
}

void LibraryCardDragController::setHoveredFolder(const std::optional<LibrarySection> &section)
{
    cardDragAssign(this, m_hoveredFolder, section,
                   &LibraryCardDragController::hoveredFolderChanged);
}

void LibraryCardDragController::setOverSidebar(bool over)
{
    cardDragAssign(this, m_overSidebar, over, &LibraryCardDragController::overSidebarChanged);
}

void LibraryCardDragController::setTopChromeInset(double inset)
{
    cardDragAssign(this, m_topChromeInset, inset,
                   &LibraryCardDragController::topChromeInsetChanged);
}

void LibraryCardDragController::setBannerInset(double inset)
{
    cardDragAssign(this, m_bannerInset, inset, &LibraryCardDragController::bannerInsetChanged);
}

void LibraryCardDragController::setCardFrames(const QHash<QUuid, Rect> &frames)
{
    // Frames are taken over without a comparison, so each report recomputes the gap, even an
    // identical one.
    m_cardFrames = frames;
    refreshAccordion();
}

void LibraryCardDragController::setOrderedIds(const QList<QUuid> &ids)
{
    if (assignIfChanged(m_orderedIds, ids))
        refreshAccordion();
}

void LibraryCardDragController::setReorderEnabled(bool enabled)
{
    if (assignIfChanged(m_reorderEnabled, enabled))
        refreshAccordion();
}
