#pragma once

#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

class HiddenNoteWork;
class LiveEditorBudget;
class MemoryPressureMonitor;
class NoteStore;
class NoteVisibilityPeers;
class NoteWindow;
class NoteWindowRegistry;
class Scheduler;
struct MemoryPressureEvents;
struct NoteWindowRoomContext;

// Which note windows are seen and which are buried, and what follows from it. A note window is
// seen when it is shown, not minimised, more than 0.05 opaque and exposed; it is buried when
// note windows in front of it, at its level or above, cover at least 90 % of it. Where the
// desktop does not tell its stacking order (Wayland, offscreen) no window is buried. Windows
// that cannot be seen let their media go; the program leaving the front, and memory pressure,
// trim what can be rebuilt; coming back to the front resumes what shows. Main thread only.
class NoteVisibility : public QObject
{
    Q_OBJECT

public:
    NoteVisibility(const NoteWindowRoomContext &context, LiveEditorBudget &editors,
                   HiddenNoteWork &hiddenWork, NoteVisibilityPeers &peers);

    static constexpr double minimumVisibleAlpha = 0.05;
    static constexpr double buriedCoverFraction = 0.9;
    bool isEffectivelyVisible(const NoteWindow &window) const;
    // Our note windows on the desktop in view, front first; none without a stacking order.
    using NoteWindowOrder = std::optional<QList<NoteWindow *>>;
    NoteWindowOrder visibleWindowsFrontToBack() const;
    bool isWindowBuried(const NoteWindow &window) const;
    // Passes over many windows read the order once and hand it to every test.
    bool isWindowBuried(const NoteWindow &window, const NoteWindowOrder &frontToBack) const;
    bool isVisibleAndUnburied(const NoteWindow &window, const NoteWindowOrder &frontToBack) const;
    // The window is its note's, not one being torn down.
    bool isNoteWindowRegistered(const NoteWindow &window) const;

    // Window moves, resizes, key changes and reorderings come in bursts: each restarts the
    // wait, so one pass runs after the last. Nothing is scheduled while a note or a stack is
    // dragged, and the pass does nothing while the full picture shows.
    static constexpr double buriedWindowReevaluationDelaySeconds = 0.35;
    void scheduleBuriedWindowReevaluation(double delaySeconds);
    void reevaluateBuriedWindows();
    ScheduledWork pendingBuriedWindowReevaluation;
    // On every activation the seen notes get their editors, players and pictures back, one
    // step per frame so the first frames are not stalled; leaving the program ends the run.
    static constexpr double activationStepSeconds = 1.0 / 60;
    void resumeVisibleNotesOnActivation();
    void runActivationSteps(QList<std::function<void()>> steps, qsizetype index);
    // Media of notes that cannot be seen: players stop and go, decoded pictures and drawn
    // caches are dropped; resuming takes back what shows.
    void suspendNoteWindowMedia(NoteWindow &window, bool immediately);
    void resumeNoteWindowMedia(NoteWindow &window);
    // When the program leaves the front, after all notes were hidden and after a launch that
    // restored hidden notes.
    void trimBackgroundResources(bool unloadHiddenEditors);
    void unloadHiddenEditorsNow();
    // The desktop reports the program inactive for a moment while the focus moves between two
    // of its windows: the trim waits until it has stayed inactive that long.
    static constexpr double inactiveTrimDelaySeconds = 0.2;
    void trimAfterResigningActive();
    ScheduledWork pendingBackgroundTrim;
    // Memory pressure: everything that can be rebuilt goes, the caches of every subsystem
    // first. Warnings within 1.5 s of a relief are ignored; a critical event always relieves.
    // Monitoring starts once and lasts.
    static constexpr double memoryPressureWarningQuietSeconds = 1.5;
    static constexpr double reliefBudgetDelaySeconds = 0.2;
    void startMemoryPressureMonitoring(std::unique_ptr<MemoryPressureMonitor> source);
    void handleMemoryPressure(const MemoryPressureEvents &events);
    void relieveMemoryPressure();
    std::optional<Clock::Instant> lastMemoryPressureHandledAt;
    MemoryPressureMonitor *memoryPressureSource = nullptr;

private:
    // Burial compares levels: glued to the desktop, ordinary, floating.
    int windowLevelRank(const NoteWindow &window) const;

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    const ShellFamilies m_shell;
    LiveEditorBudget &m_editors;
    HiddenNoteWork &m_hiddenWork;
    NoteVisibilityPeers &m_peers;
};
