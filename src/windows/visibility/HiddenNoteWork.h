#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUuid>

class HiddenNoteWorkPeers;
class LiveEditorBudget;
class NoteStore;
class NoteWindow;
class NoteWindowRegistry;
class Scheduler;
struct NoteWindowRoomContext;

// What a hidden note lets go of over time: its undo history and its editor after a minute, its
// window after ten (parked: the note stays open with no window, and Show Hidden Notes builds
// it again). A note seen again, or torn down, cancels what is pending for it. Main thread only.
class HiddenNoteWork : public QObject
{
    Q_OBJECT

public:
    HiddenNoteWork(const NoteWindowRoomContext &context, LiveEditorBudget &editors,
                   HiddenNoteWorkPeers &peers);

    static constexpr double hiddenUndoDropSeconds = 60;
    static constexpr double hiddenEditorUnloadSeconds = 60;
    static constexpr double hiddenWindowParkSeconds = 600;
    void scheduleHiddenUndoDrop(NoteWindow &window);
    void scheduleHiddenEditorUnload(NoteWindow &window);
    void scheduleHiddenWindowPark(NoteWindow &window);
    bool canParkHiddenWindow(const QUuid &noteID, NoteWindow &window);
    void parkHiddenWindow(const QUuid &noteID);
    void parkAllHiddenWindows();
    // A note that shows again: no hidden-note work fires on it later.
    void cancelHiddenNoteWork(const QUuid &noteID, bool includingPark);
    void cancelHiddenUndoDrop(const QUuid &noteID);
    void cancelHiddenEditorUnload(const QUuid &noteID);
    void cancelHiddenWindowPark(const QUuid &noteID);
    // Forgotten, not cancelled: when it fires it asks again whether the editor may go.
    void forgetHiddenEditorUnload(const QUuid &noteID);
    QHash<QUuid, ScheduledWork> pendingHiddenUndoDrops;
    QHash<QUuid, ScheduledWork> pendingHiddenEditorUnloads;
    QHash<QUuid, ScheduledWork> pendingHiddenWindowParks;
    // Hidden notes whose windows were parked, in that order: Show Hidden Notes builds them again.
    QList<QUuid> parkedHiddenNoteIDs;

private:
    using Work = void (HiddenNoteWork::*)(const QUuid &noteID, NoteWindow &window);
    void scheduleHiddenWork(QHash<QUuid, ScheduledWork> &table, NoteWindow &window,
                            double delaySeconds, Work work);
    void dropHiddenUndo(const QUuid &noteID, NoteWindow &window);
    void unloadHiddenEditor(const QUuid &noteID, NoteWindow &window);
    void parkIfStillHidden(const QUuid &noteID, NoteWindow &window);
    // Steps 2 on of a park, once the editor was written back.
    void finishPark(const QUuid &noteID);

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    LiveEditorBudget &m_editors;
    HiddenNoteWorkPeers &m_peers;
};
