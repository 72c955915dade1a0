#pragma once

#include "model/stacks/StackValues.h"
#include "model/values/Geometry.h"
#include "windows/services/SavedLayoutListing.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>
#include <utility>

class ArrangeCommandsPeers;
class NoteStack;
class QWidget;
class StackRoom;
struct ScreenInfo;

// Arranging a screen's notes: stacking them (members are note ids, front first), laying them
// out apart, saved layouts and the name asked for one, unstacking a stack and filing a stack's
// notes under a new folder. Every arranging command first captures an undo snapshot of the notes
// it touches (ArrangeUndo). Reaches the stacks through StackRegistry and the features beside it
// through ArrangeCommandsPeers. Main thread only.
class ArrangeCommands final : public QObject
{
public:
    ArrangeCommands(const StackRoom &room, ArrangeCommandsPeers &peers);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // Stacking.
    bool canStackVisibleNotes() const;
    void stackVisibleNotes();
    void stackNotesByID(const QList<QUuid> &noteIDs, const std::optional<QUuid> &folderID,
                        bool detachOneByOne);
    // True for 2 to 30 members; more are refused with the "Stack is full" notice.
    bool canStackNotes(const QList<QUuid> &members);
    void stackNotes(const QList<QUuid> &members, const ScreenInfo &screen,
                    const std::optional<QUuid> &folderID, bool detachOneByOne,
                    std::optional<double> columnX, const QHash<QUuid, Size> &editSizes);
    // The one way a new stack is made: the members' own window flags give way to the stack's,
    // each keeps its frame from before, the layout takes `pileFrames` and the stack is
    // registered with its number.
    NoteStack *registerNewStack(const QList<QUuid> &members,
                                const QHash<QUuid, Rect> &preStackFrames,
                                const std::optional<QUuid> &folderID,
                                const QHash<QUuid, Rect> &pileFrames);
    // The windows of a stack just made fly into their pile frames, unless the stack has gone;
    // each note's text goes back to its top as it lands, and the chrome follows.
    void flyNewStackIntoPile(NoteStack &stack, const QList<QUuid> &members,
                             const QHash<QUuid, Rect> &pileFrames);
    // Dissolves every live stack holding one of the notes, saving the stacks file first.
    void releaseNotesFromStacks(const QSet<QUuid> &noteIDs);
    // Tells why a stack cannot take `count` notes ("Stack is full"), unless that notice shows
    // already or was given once for the target stack.
    void showStackCapacityNotice(int count, const std::optional<QUuid> &anchorNoteID,
                                 const std::optional<QUuid> &targetStackID);
    StackCapacityNoticeGate stackCapacityNoticeGate;

    // Arranging lays the target screen's visible notes out apart: as a shelf keeping their
    // sizes, else as a grid of one cell size, else as one stack.
    void arrangeVisibleNotes();
    void arrangeOpenedNotes(const QList<QUuid> &noteIDs, const ScreenInfo &screen);
    // A layout of the target screen's visible windows joins the saved ones under the name.
    void saveCurrentLayout(const QString &name);
    void promptAndSaveCurrentLayout(QWidget *parent);
    // The layout's notes go back to their saved frames; closed ones open again.
    void applySavedLayout(const QUuid &layoutID);
    QList<SavedLayoutListing> savedLayouts() const;
    // The name for a layout, asked in a modal dialog over `parent`: the typed name trimmed, the
    // suggestion when nothing is typed, none when the user cancels.
    static std::optional<QString> promptForLayoutName(const QString &suggestedName,
                                                      QWidget *parent);

    // Unstacking: the notes fan out as loose windows, keeping their stacked look until they
    // land.
    void unstack(NoteStack &stack);
    void finishUnstack(const QList<QUuid> &memberIDs);
    void unstackNoteStack(const QUuid &noteID);

    // Filing a stack's notes under a new folder, named in an alert.
    void saveStackToFolder(NoteStack &stack);

private:
    // Arranged windows travel to their frames, then come forward in order.
    void flyArrangedWindows(const QList<std::pair<QUuid, Rect>> &targets);
    // The shelf, else the grid, else one stack, for these notes of the screen.
    void arrangeOnScreen(const QList<QUuid> &members, const ScreenInfo &screen);

    ArrangeCommandsPeers &m_peers;
};
