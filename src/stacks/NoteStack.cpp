#include "stacks/NoteStack.h"

#include "windows/services/StackWindowServices.h"

NoteStack::NoteStack(const QUuid &id, StackWindowServices &windows, QObject *parent)
    : QObject(parent), id(id), windows(windows),
      displayGeometryScreens(windows.displayFramesByNumber())
{}

std::optional<QUuid> NoteStack::frontMemberID() const
{
    for (const QUuid &member : orderedNoteIDs) {
        if (!peekedOutIDs.contains(member))
            return member;
    }
    return std::nullopt;
}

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
    ++pendingGeometryTransitionGeneration;
}
