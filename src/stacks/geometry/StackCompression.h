#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUuid>

class NoteStack;
class StackRoom;
struct Rect;

// Compressing a pile into one column of title bands behind its front member and expanding it
// back to the frames it had, moved as far as the column was; a compressed front resized takes
// the column with it; the peeked-out members recalled into the pile. Every change asks the
// geometry guard first. Reaches the stacks and the features beside them through
// StackRegistry. Main thread only.
class StackCompression final : public QObject
{
public:
    explicit StackCompression(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    void compressStack(NoteStack &stack, bool animated);
    void decompressStack(NoteStack &stack, bool animated);
    void refitCompressedStack(const QUuid &noteID, NoteStack &stack, const Rect &proposedFrame);
    void recallPeekedNotes(NoteStack &stack);
    // The members compression moves: tucked, with an open window, front first.
    QList<QUuid> liveCompressionMembers(const NoteStack &stack) const;
};
