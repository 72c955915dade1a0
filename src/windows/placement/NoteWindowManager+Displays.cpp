/*
 * Separates frame changes made by the user from those that follow a change of displays, and
 * remembers which display each note lies on. Screen signals lead to displaysDidChange, which
 * flushes pending frames, starts a suppression period and takes a new snapshot of the display
 * frames. During that period, or while the live screens differ from the snapshot,
 * isFrameChangeTheSystems answers true and the frame handlers drop the change.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "windows/placement/ScreenLayout.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace {

double overlapArea(const Rect &a, const Rect &b)
{
    // Rectangles that do not overlap intersect in an empty one, which gives an area of 0.
    const QRectF overlap = a.standardized().toQRectF().intersected(b.standardized().toQRectF());
    return overlap.width() * overlap.height();
}

} // namespace

void NoteWindowManager::watchDisplays()
{
    // The first snapshot is needed even without a GUI application, since
    // shouldSuppressFramePersistence compares the live screens with it.
    rememberDisplays();
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application)
        return;
    const auto watchScreen = [this](QScreen *screen) {
        connect(screen, &QScreen::geometryChanged, this, &NoteWindowManager::displaysDidChange);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(application, &QGuiApplication::screenAdded, this, [this, watchScreen](QScreen *screen) {
        watchScreen(screen);
        displaysDidChange();
    });
    connect(application, &QGuiApplication::screenRemoved, this,
            &NoteWindowManager::displaysDidChange);
    connect(application, &QGuiApplication::primaryScreenChanged, this,
            &NoteWindowManager::displaysDidChange);
}

void NoteWindowManager::rememberDisplays()
{
    m_lastDisplayFrames = screens().displayFramesByNumber();
}

void NoteWindowManager::displaysDidChange()
{
    // Moves the user made before the change are theirs; what follows is the system's doing.
    flushPendingFrames();
    // Each further change sets the deadline anew, so a burst of signals is suppressed until the
    // full period after the last one.
    m_suppressFramePersistenceUntil =
        m_scheduler.clock().monotonicNow() + Clock::seconds(displayChangeSuppressionSeconds);
    rememberDisplays();
    qCInfo(lcWindows).noquote()
        << QStringLiteral("displays changed: %1 connected").arg(m_lastDisplayFrames.size());
}

bool NoteWindowManager::shouldSuppressFramePersistence()
{
    // The screen list can change before the change is announced: windows move first.
    if (screens().displayFramesByNumber() != m_lastDisplayFrames)
        return true;
    if (!m_suppressFramePersistenceUntil)
        return false;
    if (m_scheduler.clock().monotonicNow() < *m_suppressFramePersistenceUntil)
        return true;
    // The first query after the deadline clears it, so asking can change state, and later queries
    // skip the clock.
    m_suppressFramePersistenceUntil.reset();
    return false;
}

bool NoteWindowManager::isFrameChangeTheSystems(const Rect &frame)
{
    if (!shouldSuppressFramePersistence())
        return false;
    qCInfo(lcWindows).noquote()
        << QStringLiteral("frame at %1, %2 not recorded: the displays changed")
               .arg(frame.origin.x)
               .arg(frame.origin.y);
    return true;
}

void NoteWindowManager::recordHomeDisplay(const QUuid &noteID, const Rect &frame)
{
    const ScreenLayout layout = screens();
    const ScreenInfo *home = nullptr;
    double largestOverlap = 0;
    for (const ScreenInfo &screen : layout.screens) {
        const double overlap = overlapArea(screen.frame, frame);
        // Starting from 0 with a strict comparison, a screen without overlap is never chosen, and
        // on a tie the screen listed first wins.
        if (overlap > largestOverlap) {
            largestOverlap = overlap;
            home = &screen;
        }
    }
    // A frame that lies on no screen leaves the note's earlier home entry in place.
    if (home)
        m_noteHomeDisplay.insert(noteID, {home->name, frame});
}

std::optional<NoteWindowManager::HomeDisplay>
NoteWindowManager::homeDisplay(const QUuid &noteID) const
{
    if (const auto found = m_noteHomeDisplay.constFind(noteID); found != m_noteHomeDisplay.cend())
        return *found;
    return {};
}
