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

void NoteStack::clearPendingGeometryTransition()
{
    pendingGeometryTransition = nullptr;
    pendingGeometryTransitionEvent.reset();
    pendingGeometryTransitionExpiresAt.reset();
    ++pendingGeometryTransitionGeneration;
}
