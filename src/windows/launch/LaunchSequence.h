#pragma once

#include "windows/manager/rooms/shell/ShellFamilies.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class Date;
class LastViewedNote;
class LaunchSequencePeers;
class LaunchVisibility;
class NoteStore;
class NoteWindowRegistry;
class Scheduler;
class ShellPresence;
class UserDefaults;
struct NoteWindowRoomContext;

// The launch: reopens the notes that were open and applies the shell preferences, then queues
// the rest. The welcome note opens in front, or clear and click-through while it waits behind
// the welcome picker. The first few windows of reopened notes open before the event loop runs,
// the note used last among them; the rest open back to back on the next turn, with no paint
// between them: a window's first paint waits for the X server's exposure, so painting between
// windows only held the later ones back. Once the last is open the notes come forward and the
// launch visibility is applied. Also holds what the launch's prompts wait for: a screen with
// nothing modal or overlaid on it. Main thread only.
class LaunchSequence : public QObject
{
    Q_OBJECT

public:
    LaunchSequence(const NoteWindowRoomContext &context, LastViewedNote &lastViewed,
                   LaunchVisibility &visibility, ShellPresence &shellPresence,
                   LaunchSequencePeers &peers);

    static constexpr qsizetype launchWindowsOpenedAtOnce = 8;
    static constexpr double screenClearRetrySeconds = 0.5;

    // Once.
    void start();
    // Also while the last of them is being opened: it leaves the list before its window is made.
    bool isReopeningAtLaunch() const
    {
        return m_openingLaunchWindow || !m_launchNotesToOpen.isEmpty();
    }
    // The notes the launch has yet to open, in the order it opens them.
    const QList<QUuid> &launchNotesToOpen() const { return m_launchNotesToOpen; }

    // Runs the action once nothing modal or overlaid is on screen, now or on a later retry;
    // dropped with the manager.
    void performWhenScreenIsClear(std::function<void()> action);
    // When a stack was last looked at: the latest last-viewed date of its members, the distant
    // past for a stack without any.
    Date stackLastViewedDate(const QList<QUuid> &orderedNoteIDs) const;

Q_SIGNALS:
    // Every note that was open at quit has its window again, and they have had a turn to show.
    void launchFinished();
    // Then every one of those windows on screen has painted once (LaunchPaintWatch).
    void launchWindowsPainted();

private:
    void openWelcomeNote(const QUuid &noteID);
    void openWelcomeNoteVeiled(const QUuid &noteID);
    void reopenNotesAtLaunch(const std::optional<QUuid> &welcomeNoteID);
    void openPinnedNotes();
    // The note used last, opened ahead of the others with the keyboard; false when it is not
    // among them or comes back out of sight.
    bool openLaunchKeyNote();
    // Opens up to `count` of the windows the launch still owes; true once none is left.
    bool openLaunchWindows(qsizetype count);
    void continueReopeningAtLaunch(bool bringForward);
    // `onLaterTurn`: the last windows opened on a turn of the event loop, not before it.
    void finishReopeningAtLaunch(bool bringForward, bool onLaterTurn);
    void keepActiveWindowInFront();
    void bringReopenedNotesForward();
    void restoreStacksAndFanBubble();
    // Then the frames repaired and the launch visibility applied: the launch is finished.
    void finishLaunch();
    // Waits for the first paint of the launch's windows, then says launchWindowsPainted.
    void watchLaunchPaint();
    bool isScreenClear() const;

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    UserDefaults &m_defaults;
    const ShellFamilies m_shell;
    LastViewedNote &m_lastViewed;
    LaunchVisibility &m_visibility;
    ShellPresence &m_shellPresence;
    LaunchSequencePeers &m_peers;
    bool m_started = false;
    QList<QUuid> m_launchNotesToOpen;
    bool m_openingLaunchWindow = false;
};
