#include "stacks/flight/StackFlights.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/flight/QtFrameAnimator.h"
#include "windows/services/NoteFlightWindow.h"

#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

StackFlights::StackFlights() : reduceMotion(&AccessibilitySettings::reduceMotion) {}

StackFlights::~StackFlights() = default;

FrameAnimator &StackFlights::animator()
{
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
    return window.property(claimProperty).toULongLong() == claim;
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
    if (!note || freezes < 1)
        return;
    window.setProperty(freezeProperty, freezes - 1);
    if (freezes == 1)
        note->setContentFrozen(false);
}

namespace FlightWindowFrames {

NoteFlightWindow *noteWindow(QWidget *window)
{
    return qobject_cast<NoteFlightWindow *>(window);
}

Rect frameOf(const QWidget &window)
{
    if (const auto *note = qobject_cast<const NoteFlightWindow *>(&window))
        return note->frame();
    return ScreenSpace::fromQt(QRectF(window.geometry()));
}

void setFrame(QWidget &window, const Rect &frame)
{
    if (NoteFlightWindow *note = noteWindow(&window)) {
        note->setFlightFrame(frame);
        return;
    }
    window.setGeometry(ScreenSpace::toQt(frame).toRect());
}

std::optional<Rect> visibleScreenFrame(const QWidget &window)
{
    const QScreen *screen = window.screen();
    return screen ? std::optional(ScreenSpace::visibleFrameOf(*screen)) : std::nullopt;
}

} // namespace FlightWindowFrames
