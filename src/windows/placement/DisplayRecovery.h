#pragma once

#include "model/values/Geometry.h"
#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class DisplayRecoveryPeers;
class NoteStore;
class NoteWindow;
class NoteWindowRegistry;
class Scheduler;
struct NoteWindowRoomContext;
struct ScreenInfo;
struct ScreenLayout;

// Note windows across display changes. While the display set changes, and for a while after,
// the moves it forces on windows are not the user's and are not recorded. One pass after the
// screens changed: notes follow a display that moved, return to a display that came back,
// leave one that went and are rescued when no screen shows them; then the stacks, bubbles and
// other windows follow. Recovery moves are never written into the records, so a note reopens
// on its own display. A display is known by its name; what is kept of displays lives in memory
// only. Also the notes per display, and gathering them onto one. Main thread only.
class DisplayRecovery : public QObject
{
    Q_OBJECT

public:
    DisplayRecovery(const NoteWindowRoomContext &context, DisplayRecoveryPeers &peers);

    static constexpr double displayChangeSuppressionSeconds = 2;
    // Watches the screens from here on, the arrangement as it is now the last one seen.
    void startDisplayRecovery();
    bool shouldSuppressFramePersistence();
    // The same for a window's reported frame, saying in the log when the frame goes unrecorded.
    bool isFrameChangeTheSystems(const Rect &frame);
    void handleScreenParametersChange();
    QSet<QString> connectedDisplayNumbers() const;
    std::optional<QString> displayNumberForFrame(const Rect &frame) const;
    // The display a note belongs to, and the frame it had there while it is away from it.
    std::optional<QString> homeDisplay(const QUuid &noteID) const;
    std::optional<Rect> stashedHomeFrame(const QUuid &noteID) const;
    void recordHomeDisplay(const QUuid &noteID, const Rect &frame);
    void recordOpenedNoteGeometry(const QUuid &noteID, const Rect &placedFrame);
    // Where the note's window stood as the displays were last seen.
    void rememberNoteGeometry(const QUuid &noteID, const Rect &frame);
    // What is kept of the displays for a note whose window goes.
    void forgetNote(const QUuid &noteID);

    // The shown notes and the bubbles whose midpoint lies on the screen, and moving every shown
    // note, then the stacks and the bubbles, onto it. A note collapsed to a bubble counts and
    // moves as a bubble.
    struct NoteCounts
    {
        int notes = 0;
        int bubbles = 0;
        bool operator==(const NoteCounts &) const = default;
    };
    NoteCounts noteCountsOnScreen(const ScreenInfo &screen);
    void gatherNotes(const ScreenInfo &screen);

private:
    void scheduleScreenParametersChange();
    // The passes of a display change (DisplayRecovery+Passes.cpp).
    void relocateNotesWithDisplays(const ScreenLayout &layout);
    void reconcileDisplayHomes(const ScreenLayout &layout, const QSet<QString> &removed);
    void returnStashedNotes(const ScreenLayout &layout);
    void evacuateNotes(const ScreenLayout &layout, const QSet<QString> &removed);
    void rescueOffscreenNotes(const ScreenLayout &layout);
    void keepAppWindowsOnScreen(const ScreenLayout &layout);
    // Visible note windows outside stacks, in registry order.
    QList<QPair<QUuid, NoteWindow *>> shownLooseNoteWindows();

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    DisplayRecoveryPeers &m_peers;
    std::optional<Clock::Instant> m_suppressFramePersistenceUntil;
    // The display arrangement as last seen, by display number, and the displays then connected.
    QHash<quint32, Rect> m_noteDisplayGeometryScreens;
    QSet<QString> m_lastConnectedDisplays;
    QHash<QUuid, Rect> m_noteDisplayGeometryFrames;
    ScheduledWork m_screenParametersPass;
    QHash<QUuid, QString> m_noteHomeDisplay;
    QHash<QUuid, Rect> m_stashedHomeFrames;
};
