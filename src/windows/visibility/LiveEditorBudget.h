#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <utility>

class LiveEditorBudgetPeers;
class MirvoTextView;
class NoteStore;
class NoteWindow;
class NoteWindowRegistry;
class Scheduler;
struct NoteWindowRoomContext;

// Live editors and snapshot covers. A hidden or buried note window may give its editor up for
// a still picture of it; whatever needs the note's text view asks liveTextView, which builds
// the editor again first, caret and selection where they were. At most `budget` editors stay
// live: a pass after the last request unloads the least recently viewed that may go. Main
// thread only.
class LiveEditorBudget : public QObject
{
    Q_OBJECT

public:
    LiveEditorBudget(const NoteWindowRoomContext &context, LiveEditorBudgetPeers &peers);

    // How many notes may keep a live editor at once, from the installed memory in GiB.
    static int liveEditorBudgetFor(double installedGiB);
    const int budget;

    MirvoTextView *liveTextView(const QUuid &noteID);
    // The text view the window holds now, none behind a snapshot cover: for writing an editor
    // back, which must not build one only to find nothing to write.
    MirvoTextView *shownTextView(const QUuid &noteID) const;
    bool canUnloadEditor(const QUuid &noteID, NoteWindow &window, bool allowVisible);
    void unloadEditor(const QUuid &noteID, NoteWindow &window, double snapshotLimit);
    void reloadUnloadedEditor(const QUuid &noteID);
    static constexpr double budgetSnapshotLimit = 700;
    static constexpr double hiddenSnapshotLimit = 360;
    QSet<QUuid> editorUnloadedNoteIDs;
    // The window is torn down: nothing of its unloaded editor is kept.
    void forgetNote(const QUuid &noteID);

    static constexpr double budgetPassDelaySeconds = 3;
    void scheduleLiveEditorBudgetEnforcement(double delaySeconds);
    void enforceLiveEditorBudget();
    ScheduledWork pendingLiveEditorBudgetEnforcement;

    // What keeps an editor, or a hidden window, whatever the budget.
    bool isEditorHeldByUser(const QUuid &noteID, const NoteWindow &window) const;
    bool isInAnyStack(const QUuid &noteID) const;
    bool showsOpenCodeBlockViewer(const QUuid &noteID);

private:
    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    LiveEditorBudgetPeers &m_peers;
    // Where the caret and selection of an unloaded editor were, put back when it reloads.
    QHash<QUuid, std::pair<int, int>> m_unloadedSelections;
};
