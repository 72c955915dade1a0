#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>

class CustomSortSessionPeers;
class NoteStack;
class QAction;
class QWidget;
enum class StackCustomSortNoteState;
class StackRoom;
struct Rect;

// Reordering a stack by hand. Starting brings the stack into a plain pile, one conversion a
// turn (expanded from its bubble, peeked members recalled, decompressed), then every member
// shows its title and a tap selects, deselects or swaps; a swap flies both windows. Ending
// keeps the swaps; Escape ends the first sort under way, cancelled, unless the Full Picture is
// up. Reaches the stacks through StackRegistry and the features beside it through
// CustomSortSessionPeers. Main thread only.
class CustomSortSession final : public QObject
{
public:
    CustomSortSession(const StackRoom &room, CustomSortSessionPeers &peers);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    void actionToggleCustomSort(const QAction &item);
    bool beginCustomSort(NoteStack &stack);
    // True when the tap was custom sort's (CustomSortSession+Swap.cpp).
    bool customSortTap(const QUuid &noteID, NoteStack &stack);
    // Ending a sort (CustomSortSession+Finish.cpp): `restorePeeks` sends the members that were
    // peeked out before it began back to where they stood; `cancelled` only changes what is
    // said. Completing is "Done Reordering", put off until a flying swap lands. Validation
    // ends a sort that no longer fits its stack and answers whether it still runs.
    void finishCustomSort(NoteStack &stack, bool cancelled, bool restorePeeks);
    void completeCustomSort(NoteStack &stack);
    bool validateCustomSort(NoteStack &stack);
    // A step of taking the stack down.
    void tearDownCustomSort(NoteStack &stack);
    // What a member's window shows of the sort (CustomSortSession+Chrome.cpp).
    StackCustomSortNoteState customSortState(const QUuid &noteID) const;
    bool carriesCustomSortDone(const QUuid &noteID) const;
    void finishCustomSortFromDone(const QUuid &noteID);

private:
    void prepareCustomSort(NoteStack &stack, quint64 generation);
    void scheduleCustomSortPreparation(NoteStack &stack, quint64 generation);
    static void performCustomSortSwap(const QPointer<CustomSortSession> &session,
                                      const QPointer<NoteStack> &stack, quint64 generation,
                                      const QUuid &a, const QUuid &b);
    static void customSortSwapDidLand(const QPointer<CustomSortSession> &session,
                                      const QPointer<NoteStack> &stack, quint64 generation);
    // Escape (CustomSortSession+Escape.cpp).
    void installCustomSortEscapeMonitor();
    bool handleCustomSortEscape();
    void removeCustomSortEscapeMonitorIfIdle();
    // (CustomSortSession+Peeks.cpp)
    void restoreCustomSortPeeks(const QHash<QUuid, Rect> &peekFrames,
                                const QSet<QUuid> &draggedPeekIDs, NoteStack &stack);
    static void customSortPeekDidLand(const QPointer<CustomSortSession> &session,
                                      const QPointer<NoteStack> &stack,
                                      const QPointer<QWidget> &window, const QUuid &noteID);

    CustomSortSessionPeers &m_peers;
};
