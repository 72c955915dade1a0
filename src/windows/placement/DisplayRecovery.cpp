/*
 * Turns bursts of screen signals into one recovery pass, and keeps what that pass needs to know of
 * each note: its last frame, its home display and the frame stashed while it is away. The signals
 * only schedule; handleScreenParametersChange compares the present screens with the last ones
 * seen, runs the passes in a fixed order and then stores the new state as the next baseline. The
 * same baseline, with a deadline set by the pass, lets shouldSuppressFramePersistence tell the
 * system's moves from the user's. startDisplayRecovery has to come first, as it takes the first
 * baseline.
 */
#include "windows/placement/DisplayRecovery.h"

#include "model/placement/NotePlacement.h"
#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/placement/CurrentScreens.h"
#include "windows/placement/DisplayGeometry.h"
#include "windows/placement/DisplayRecoveryPeers.h"
#include "windows/placement/LibraryWindowOpener.h"
#include "windows/placement/NoteFrames.h"
#include "windows/services/SpringServices.h"
#include "windows/services/StackServices.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <cmath>

namespace {

// Unnamed screens are left out, so they can never appear among the removed displays. Screens of
// the same name count as one.
QSet<QString> displayNames(const ScreenLayout &layout)
{
    QSet<QString> names;
    for (const ScreenInfo &screen : layout.screens) {
        if (!screen.name.isEmpty())
            names.insert(screen.name);
    }
    return names;
}

// The comparison is strict, so a difference of exactly one point still counts as equal: 100 and
// 101 match, 100 and 101.5 do not. This keeps rounding from passing for a real move.
bool differsByMoreThanAPoint(const Rect &a, const Rect &b)
{
    return std::abs(a.minX() - b.minX()) > 1 || std::abs(a.minY() - b.minY()) > 1 ||
           std::abs(a.width() - b.width()) > 1 || std::abs(a.height() - b.height()) > 1;
}

} // namespace

DisplayRecovery::DisplayRecovery(const NoteWindowRoomContext &context, DisplayRecoveryPeers &peers)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_peers(peers)
{}

void DisplayRecovery::startDisplayRecovery()
{
    const ScreenLayout layout = m_windows.screens();
    // The baseline is taken before the early return below, so the suppression checks have
    // something to compare with even when no screen signals can be watched.
    m_lastConnectedDisplays = displayNames(layout);
    m_noteDisplayGeometryScreens = ::displayFramesByNumber(layout);
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application)
        return;
    const auto watchScreen = [this](QScreen *screen) {
        connect(screen, &QScreen::geometryChanged, this,
                &DisplayRecovery::scheduleScreenParametersChange);
        connect(screen, &QScreen::availableGeometryChanged, this,
                &DisplayRecovery::scheduleScreenParametersChange);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
    // The lambda holds its own copy of watchScreen, because the local one is gone when a screen is
    // added later. Without this call, later changes to the new screen would go unnoticed.
    connect(application, &QGuiApplication::screenAdded, this, [this, watchScreen](QScreen *screen) {
        watchScreen(screen);
        scheduleScreenParametersChange();
    });
    connect(application, &QGuiApplication::screenRemoved, this,
            &DisplayRecovery::scheduleScreenParametersChange);
    connect(application, &QGuiApplication::primaryScreenChanged, this,
            &DisplayRecovery::scheduleScreenParametersChange);
}

// A reconfiguration arrives as a burst of screen signals: one pass, once the burst is over.
void DisplayRecovery::scheduleScreenParametersChange()
{
    // One pending pass covers the signals that follow, since it reads the screens only when it
    // runs.
    if (m_screenParametersPass.isPending())
        return;
    m_screenParametersPass = m_scheduler.post(this, [this] { handleScreenParametersChange(); });
}

void DisplayRecovery::handleScreenParametersChange()
{
    // The method is public and can be called directly; the pass still waiting is then dropped, so
    // the work is not done twice.
    m_screenParametersPass.cancel();
    // Moves the user made before the change are theirs; what follows is the system's doing.
    m_windows.room<NoteFrames>().flushPendingFrames();
    // Set before the first window moves, so the moves below fall within the period. A pass at
    // second 100 suppresses recording until second 102.
    m_suppressFramePersistenceUntil =
        m_scheduler.clock().monotonicNow() + Clock::seconds(displayChangeSuppressionSeconds);
    // The limits are renewed first, so that the frames set by the passes meet the limits of the
    // new arrangement.
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        if (NoteWindow *noteWindow = m_windows.window(noteID))
            m_peers.applyNoteWindowSizeLimits(*noteWindow);
    }
    const ScreenLayout layout = m_windows.screens();
    const QSet<QString> current = displayNames(layout);
    // If A and B were connected and now A and C are, only B is removed. A display that came back
    // needs no list of its own: returnStashedNotes finds it by name.
    const QSet<QString> removed = m_lastConnectedDisplays - current;
    qCInfo(lcWindows).noquote()
        << QStringLiteral("displays changed: %1 connected").arg(layout.screens.size());

    // Relocation comes first because it needs the old arrangement, which it then replaces. The
    // rescue comes after returning and evacuating, so it only takes what those two left out of
    // sight.
    relocateNotesWithDisplays(layout);
    reconcileDisplayHomes(layout, removed);
    rescueOffscreenNotes(layout);
    m_windows.stack().followDisplayChange();
    keepAppWindowsOnScreen(layout);
    m_windows.room<LibraryWindowOpener>().recoverAuxiliaryWindows();
    m_windows.springServices().layoutSpringMirrors();
    m_windows.room<FanBubbleHost>().layoutFanBubble();

    // Replaced only now, after the removed displays were worked out and handled. The frames are
    // then read afresh from the windows, stack members included, so the next shift starts from
    // where this pass left them.
    m_lastConnectedDisplays = current;
    m_noteDisplayGeometryFrames.clear();
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        if (const NoteWindow *noteWindow = m_windows.window(noteID))
            m_noteDisplayGeometryFrames.insert(noteID, noteWindow->frame());
    }
}

bool DisplayRecovery::shouldSuppressFramePersistence()
{
    // The screen list can change before the change is announced: windows move first.
    const ScreenLayout layout = m_windows.screens();
    // Catches displays that were added or removed, even before the scheduled pass has run.
    if (displayNames(layout) != m_lastConnectedDisplays)
        return true;
    // Catches displays that moved or changed size under the same names. An empty baseline gives
    // nothing to compare with and is passed over.
    if (!m_noteDisplayGeometryScreens.isEmpty() &&
        ::displayFramesByNumber(layout) != m_noteDisplayGeometryScreens)
        return true;
    if (!m_suppressFramePersistenceUntil)
        return false;
    if (m_scheduler.clock().monotonicNow() < *m_suppressFramePersistenceUntil)
        return true;
    // The deadline itself no longer counts as suppressed. Clearing it lets later calls end at the
    // check for an empty value.
    m_suppressFramePersistenceUntil.reset();
    return false;
}

// The answer depends on the present moment alone; the frame serves only the log line.
bool DisplayRecovery::isFrameChangeTheSystems(const Rect &frame)
{
    if (!shouldSuppressFramePersistence())
        return false;
    qCInfo(lcWindows).noquote() << QStringLiteral(
                                       "frame at %1, %2 not recorded: the displays changed")
                                       .arg(frame.origin.x)
                                       .arg(frame.origin.y);
    return true;
}

QSet<QString> DisplayRecovery::connectedDisplayNumbers() const
{
    return displayNames(m_windows.screens());
}

// The result is the name of the display, the same key that the home displays and the removed set
// use.
std::optional<QString> DisplayRecovery::displayNumberForFrame(const Rect &frame) const
{
    return DisplayGeometry::displayNameForFrame(m_windows.screens(), frame);
}

// A frame on no display changes nothing, so the old home stays. A note stashed without a home
// compares as an empty name, so the first named display recorded for it ends the stash.
void DisplayRecovery::recordHomeDisplay(const QUuid &noteID, const Rect &frame)
{
    const std::optional<QString> display = displayNumberForFrame(frame);
    if (!display)
        return;
    // Put on another display by the user, the note no longer goes back to its old one.
    if (m_stashedHomeFrames.contains(noteID) && m_noteHomeDisplay.value(noteID) != *display)
        m_stashedHomeFrames.remove(noteID);
    m_noteHomeDisplay.insert(noteID, *display);
}

void DisplayRecovery::rememberNoteGeometry(const QUuid &noteID, const Rect &frame)
{
    m_noteDisplayGeometryFrames.insert(noteID, frame);
}

// The stash must go too: recordOpenedNoteGeometry does not clear an old one when the note opens in
// its proper place, and a leftover would move the reopened window at a later display change.
void DisplayRecovery::forgetNote(const QUuid &noteID)
{
    m_noteDisplayGeometryFrames.remove(noteID);
    m_noteHomeDisplay.remove(noteID);
    m_stashedHomeFrames.remove(noteID);
}

void DisplayRecovery::recordOpenedNoteGeometry(const QUuid &noteID, const Rect &placedFrame)
{
    m_noteDisplayGeometryFrames.insert(noteID, placedFrame);
    const std::optional<Rect> saved = m_windows.room<NoteFrames>().savedNoteFrame(noteID);
    // Opened away from a display that is missing: the note goes back once a screen shows
    // its saved frame again.
    if (saved &&
        !NotePlacement::frameIsOnScreens(m_windows.screens().visibleFrames(), *saved, 80, 40) &&
        differsByMoreThanAPoint(placedFrame, *saved)) {
        m_stashedHomeFrames.insert(noteID, *saved);
        // The name of the missing display is not known here. Without a home, returnStashedNotes
        // looks for a screen that shows the stashed frame instead of waiting for a name.
        m_noteHomeDisplay.remove(noteID);
        return;
    }
    // Unlike recordHomeDisplay, this drops the old home when the frame lies on no display, because
    // a newly opened window starts afresh.
    if (const std::optional<QString> display = displayNumberForFrame(placedFrame))
        m_noteHomeDisplay.insert(noteID, *display);
    else
        m_noteHomeDisplay.remove(noteID);
}

std::optional<QString> DisplayRecovery::homeDisplay(const QUuid &noteID) const
{
    if (const auto found = m_noteHomeDisplay.constFind(noteID); found != m_noteHomeDisplay.cend())
        return *found;
    return {};
}

std::optional<Rect> DisplayRecovery::stashedHomeFrame(const QUuid &noteID) const
{
    if (const auto found = m_stashedHomeFrames.constFind(noteID);
        found != m_stashedHomeFrames.cend())
        return *found;
    return {};
}
