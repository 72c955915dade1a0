#pragma once

#include "model/chrome/PeekSide.h"
#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <functional>
#include <optional>
#include <utility>

class MemberPeeksPeers;
class NoteStack;
class QWidget;
class StackRoom;

// Members peeked out beside their pile: the request that brings a collapsed or compressed
// stack back to a pile first, where the member goes, its settling, the return chip's side and
// the return into the pile, a compressed one's strip form included. Reaches the stacks through
// StackRegistry and the features beside it through MemberPeeksPeers. Main thread only.
class MemberPeeks final : public QObject
{
public:
    MemberPeeks(const StackRoom &room, MemberPeeksPeers &peers);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // Peeking a member out beside its pile. A request first brings a collapsed or compressed
    // stack back to a pile; `completion` runs only once the peek has settled.
    void requestPeek(const QUuid &noteID, bool makeKey, std::function<void()> completion = {});
    void peekMemberOut(const QUuid &noteID, NoteStack &stack, bool makeKey,
                       std::function<void()> completion = {});
    // Where a peeked member goes: beside the pile, clear of other stacks and loose windows, on
    // the pile's screen or another; with no room anywhere the window's own frame on the
    // preferred side.
    std::pair<Rect, PeekSide> peekOutPlacement(const QUuid &noteID, const NoteStack &stack,
                                               const std::optional<Size> &storedSize,
                                               const Rect &sourceFrame) const;
    // What a peek's flight hands on to its settling, held weakly.
    struct PeekSettle
    {
        QPointer<MemberPeeks> peeks;
        QPointer<QWidget> window;
        QPointer<NoteStack> stack;
        QUuid noteID;
        quint64 generation = 0;
        std::function<void()> completion;
        bool makeKey = false;
    };
    static constexpr double peekSettleDelay = 0.1;
    // Shortly after the flight the member stops sliding; unless the stack changed meanwhile it
    // comes front (keyed when asked), the pile is ordered, a locked note asks to be unlocked
    // and the completion runs.
    void schedulePostPeekSettle(PeekSettle settle);
    static void settlePeekedMember(const PeekSettle &settle);

    // Returning a peeked member into its pile. A silent return only restores the bookkeeping;
    // its caller re-lays the pile.
    void returnPeekedNote(const QUuid &noteID, NoteStack &stack, bool silent);
    bool returnPeekedNoteIfOut(const QUuid &noteID);
    std::optional<bool> peekedOutState(const QUuid &noteID) const;
    // Of the members whose pile frame shares the note's left edge, the one laid lowest; none
    // when the note has no pile frame.
    std::optional<QUuid> lowestAlignedMember(const QUuid &noteID, const NoteStack &stack) const;
    // A compressed stack takes a returning note back into its strip form around the deepest
    // tucked member that has a frame; the anchor is taken while the note is still peeked out.
    // Without two members there, the stack becomes an ordinary pile.
    struct CompressedReturnAnchor
    {
        QUuid noteID;
        Rect frame;
    };
    std::optional<CompressedReturnAnchor> compressedReturnAnchor(const NoteStack &stack,
                                                                 bool silent) const;
    void retuckIntoCompressedStack(const QUuid &noteID, NoteStack &stack, const QUuid &anchorID,
                                   const Rect &anchorFrame);
    // The return's later steps; each does nothing once its objects are gone or no longer the
    // ones it was made for.
    static void rerunReturnPeek(const QPointer<MemberPeeks> &peeks,
                                const QPointer<NoteStack> &stack, const QUuid &noteID, bool silent);
    static void rerunReturnPeekAfterInputDismissal(const QPointer<MemberPeeks> &peeks,
                                                   const QPointer<NoteStack> &stack,
                                                   const QPointer<QWidget> &window,
                                                   const QUuid &noteID, bool silent);
    static void resetReturnedNoteText(const QPointer<MemberPeeks> &peeks,
                                      const QPointer<QWidget> &window,
                                      const QPointer<NoteStack> &stack, const QUuid &noteID);

    // The return chip's side, and its sink for side changes, by note id.
    std::optional<PeekSide> peekedOutSide(const QUuid &noteID) const;
    void setPeekChipDirectionSink(const QUuid &noteID, std::function<void(PeekSide)> sink);
    QHash<QUuid, std::function<void(PeekSide)>> peekChipDirectionSinks;

    // The whole stack of the note hidden, for the window manager's hide of a stacked note.
    bool hideStackOfNote(const QUuid &noteID);

    // What the peeks ask of the features beside them; their files' helpers ask it too.
    MemberPeeksPeers &peers;

private:
    // True when the return waits for the note's text input to be dismissed first.
    bool dismissTextInputBeforeReturn(const QUuid &noteID, NoteStack &stack, bool silent);
    // A note that cannot rejoin its pile on the desktop in view leaves the stack.
    void leaveStackInsteadOfReturning(const QUuid &noteID);
    void leaveCompressedState(NoteStack &stack);
};
