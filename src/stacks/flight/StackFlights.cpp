/*
 * Keeps the records that frame flights share and gives them one way to read and set a window's
 * frame. Claim numbers and freeze counts sit on the window as dynamic properties, while landings
 * wait in a map keyed by a rising number, which landAll empties from the lowest key up. Note
 * windows are read and moved through NoteFlightWindow, other widgets through their Qt geometry.
 */
#include "stacks/flight/StackFlights.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/flight/QtFrameAnimator.h"
#include "windows/services/NoteFlightWindow.h"

#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

StackFlights::StackFlights() : reduceMotion(&AccessibilitySettings::reduceMotion) {}

StackFlights::~StackFlights() = default;

FrameAnimator &StackFlights::animator()
{
    // Built on first use, so an animator set earlier is kept; after setting null, the next call
    // builds the default again.
    if (!m_animator)
        m_animator = std::make_unique<QtFrameAnimator>(&FlightWindowFrames::setFrame);
    return *m_animator;
}

void StackFlights::setAnimator(std::unique_ptr<FrameAnimator> animator)
{
    m_animator = std::move(animator);
}

namespace {
constexpr auto claimProperty = "mirvoFlightClaim";
constexpr auto freezeProperty = "mirvoFlightFreezes";
} // namespace

quint64 StackFlights::claim(QWidget &window)
{
    window.setProperty(claimProperty, ++m_lastClaim);
    return m_lastClaim;
}

bool StackFlights::ownsWindow(quint64 claim, const QWidget &window)
{
    // An unclaimed window reads as 0, which no claim equals because the numbers start at 1.
    return window.property(claimProperty).toULongLong() == claim;
}

quint64 StackFlights::keepLanding(std::function<void()> land)
{
    m_landings.emplace(++m_lastLanding, std::move(land));
    return m_lastLanding;
}

void StackFlights::forgetLanding(quint64 landing)
{
    m_landings.erase(landing);
}

void StackFlights::landAll()
{
    // Oldest first, so a window two flights claimed ends at the newer one's frame. Landing a
    // flight forgets it; what its end starts joins the queue.
    while (!m_landings.empty()) {
        // Taken out of the map before it runs, because a landing may itself add or forget entries.
        std::function<void()> land = std::move(m_landings.begin()->second);
        m_landings.erase(m_landings.begin());
        land();
    }
}

void StackFlights::freezeContent(QWidget &window)
{
    NoteFlightWindow *note = FlightWindowFrames::noteWindow(&window);
    if (!note)
        return;
    const int freezes = window.property(freezeProperty).toInt();
    window.setProperty(freezeProperty, freezes + 1);
    if (freezes == 0)
        note->setContentFrozen(true);
}

void StackFlights::releaseContent(QWidget &window)
{
    NoteFlightWindow *note = FlightWindowFrames::noteWindow(&window);
    const int freezes = window.property(freezeProperty).toInt();
    // A release without a matching freeze stops here, so the count never goes below zero.
    if (!note || freezes < 1)
        return;
    window.setProperty(freezeProperty, freezes - 1);
    if (freezes == 1)
        note->setContentFrozen(false);
}

namespace FlightWindowFrames {

NoteFlightWindow *noteWindow(QWidget *window)
{
    return NoteFlightWindow::of(window);
}

Rect frameOf(const QWidget &window)
{
    if (const NoteFlightWindow *note = NoteFlightWindow::of(&window))
        return note->frame();
    return ScreenSpace::fromQt(QRectF(window.geometry()));
}

void setFrame(QWidget &window, const Rect &frame)
{
    if (NoteFlightWindow *note = noteWindow(&window)) {
        note->setFlightFrame(frame);
        return;
    }
    // Widget geometry holds whole numbers, so a fractional frame is rounded here.
    window.setGeometry(ScreenSpace::toQt(frame).toRect());
}

std::optional<Rect> visibleScreenFrame(const QWidget &window)
{
    const QScreen *screen = window.screen();
    return screen ? std::optional(ScreenSpace::visibleFrameOf(*screen)) : std::nullopt;
}

} // namespace FlightWindowFrames
