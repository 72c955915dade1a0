#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QUuid>

class NoteWindow;

// Stand-ins for the hidden-note work of the live-editor budget, the editor unload and the
// window park, which the manager gains with those features: until then nothing is unloaded,
// parked or scheduled. Member functions of the same names take their place.
inline QHash<QUuid, ScheduledWork> pendingHiddenUndoDrops;
inline QHash<QUuid, ScheduledWork> pendingHiddenEditorUnloads;
inline QHash<QUuid, ScheduledWork> pendingHiddenWindowParks;
inline ScheduledWork pendingLiveEditorBudgetEnforcement;
inline void reloadUnloadedEditor(const QUuid &) {}
inline void scheduleHiddenUndoDrop(NoteWindow &) {}
inline void scheduleHiddenEditorUnload(NoteWindow &) {}
inline void scheduleHiddenWindowPark(NoteWindow &) {}
inline bool canUnloadEditor(const QUuid &, NoteWindow &, bool /*allowVisible*/) { return false; }
inline void unloadEditor(const QUuid &, NoteWindow &, double /*snapshotLimit*/) {}
inline void scheduleLiveEditorBudgetEnforcement(double /*delaySeconds*/) {}
inline void parkAllHiddenWindows() {}
