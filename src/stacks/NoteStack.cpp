/*
 * Builds a stack together with its feature groups and answers which member leads it and what size
 * a member remembers. The groups live in one heap block that the stack owns, and the public
 * references give each feature direct access to its own. The member lookups read the order front
 * to back and leave the stack unchanged.
 */
#include "stacks/NoteStack.h"

#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/peek/NoteStackPeekState.h"
#include "windows/services/StackWindowServices.h"

// Made after the stack's other state and taken down before it, in this order.
struct NoteStack::FeatureState
{
    NoteStackDragState drag;
    NoteStackDropState drop;
    NoteStackAbsorbState absorb;
    NoteStackChromeState chrome;
    NoteStackPeekState peek;
    NoteStackOrderingState ordering;
    NoteStackCompressState compress;
    NoteStackCustomSortState customSort;
    NoteStackHoverState hover;
};

// The block is allocated before the references bind to its fields, because the header declares
// m_featureState ahead of them; moving that declaration below them would bind them through an
// unset pointer. The block is never replaced, so the references hold as long as the stack.
NoteStack::NoteStack(const QUuid &id, StackWindowServices &windows, QObject *parent)
    : QObject(parent), id(id), windows(windows),
      displayGeometryScreens(windows.displayFramesByNumber()),
      m_featureState(std::make_unique<FeatureState>()), drag(m_featureState->drag),
      drop(m_featureState->drop), absorb(m_featureState->absorb), chrome(m_featureState->chrome),
      peek(m_featureState->peek), ordering(m_featureState->ordering),
      compress(m_featureState->compress), customSort(m_featureState->customSort),
      hover(m_featureState->hover)
{}

// Defined here because destroying the unique_ptr needs the complete FeatureState.
NoteStack::~NoteStack() = default;

std::optional<QUuid> NoteStack::frontMemberID() const
{
    for (const QUuid &member : orderedNoteIDs) {
        if (!peekedOutIDs.contains(member))
            return member;
    }
    return std::nullopt;
}

// With every member peeked out there is no front, yet a drag still needs a note to hold, so the
// first in order serves. Only an empty stack gives none.
std::optional<QUuid> NoteStack::dragAnchorMemberID() const
{
    if (const std::optional<QUuid> front = frontMemberID())
        return front;
    if (orderedNoteIDs.isEmpty())
        return std::nullopt;
    return orderedNoteIDs.constFirst();
}

std::optional<Size> NoteStack::memberRememberedSize(const QUuid &noteID) const
{
    if (const auto peek = peekSizes.constFind(noteID); peek != peekSizes.cend())
        return *peek;
    if (const auto before = preStackFrames.constFind(noteID); before != preStackFrames.cend())
        return before->size;
    return std::nullopt;
}

void NoteStack::clearPendingGeometryTransition()
{
    pendingGeometryTransition = nullptr;
    pendingGeometryTransitionEvent.reset();
    pendingGeometryTransitionExpiresAt.reset();
    // Moves on even when nothing was waiting, so a generation noted earlier no longer matches.
    ++pendingGeometryTransitionGeneration;
}
