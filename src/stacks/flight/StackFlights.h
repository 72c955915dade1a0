#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class FrameAnimator;
class NoteStack;
class QWidget;

// Makes the finish of one flight run once, whichever of the animation's end, the watchdog or
// the reduced-motion timer comes first.
struct StackFrameFlightCompletionGate
{
    bool finished = false;
    // The flight's entry among those a quit lands (StackFlights::keepLanding).
    quint64 landing = 0;
};

// One window of a multi-window flight.
struct FrameFlight
{
    QPointer<QWidget> window;
    Rect frame;
    Rect recoilFrame;
    // The stack whose flight count this holds; none for the controller's loose count.
    QPointer<NoteStack> owner;
    // Whether the count is the stack's, which stays true once the stack has gone.
    bool ownedByStack = false;
    bool sizeChanges = false;
    bool rasterized = false;
    // This flight's claim on the window (StackFlights::claim).
    quint64 claim = 0;
};

enum class FlightFinishReason { AnimationEnded, Watchdog, ReduceMotion };

// What the stack controller's frame flights share: the animator, the Reduce Motion switch,
// which flight last claimed each window, the content freezes held on each window and the
// ordering pass a stack gets once its flights end. Main thread only.
class StackFlights
{
public:
    StackFlights();
    ~StackFlights();

    // The program's animator unless a test lends its own.
    FrameAnimator &animator();
    void setAnimator(std::unique_ptr<FrameAnimator> animator);
    std::function<bool()> reduceMotion;
    // Re-orders the stack's windows after its flights; set by the controller.
    std::function<void(NoteStack &)> orderStackWindows;

    // The newest flight of a window owns it: an older one that ends leaves it alone. Kept on
    // the window, so it goes with it.
    quint64 claim(QWidget &window);
    static bool ownsWindow(quint64 claim, const QWidget &window);

    // Freezes of a note window's content nest: the first freezes it, the last releases it.
    static void freezeContent(QWidget &window);
    static void releaseContent(QWidget &window);

    // How a running flight ends at once with its windows where they are going; forgotten when
    // the flight ends by itself.
    quint64 keepLanding(std::function<void()> land);
    void forgetLanding(quint64 landing);
    // Every running flight ends now, and so do the flights their ends start: a quit records
    // where the windows go, never a passing frame.
    void landAll();

private:
    std::unique_ptr<FrameAnimator> m_animator;
    quint64 m_lastClaim = 0;
    quint64 m_lastLanding = 0;
    std::map<quint64, std::function<void()>> m_landings;
};
