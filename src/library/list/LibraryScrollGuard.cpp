#include "library/list/LibraryScrollGuard.h"

#include "library/list/LibraryPointerEventState.h"
#include "model/values/AssignIfChanged.h"
#include "platform/time/Scheduler.h"
#include "widgets/input/ApplicationEventMonitor.h"

namespace {

// How long the wheel must rest before scrolling counts as over.
constexpr double scrollGuardRestSeconds = 0.12;

} // namespace

LibraryScrollGuard::LibraryScrollGuard(Scheduler &scheduler) : m_scheduler(scheduler) {}

LibraryScrollGuard::~LibraryScrollGuard()
{
    if (m_monitor)
        ApplicationEventMonitor::shared().remove(*m_monitor);
}

LibraryScrollGuard &LibraryScrollGuard::shared()
{
    // Lives as long as the program, and its monitor with it.
    static auto *guard = new LibraryScrollGuard(Scheduler::main());
    return *guard;
}

void LibraryScrollGuard::install()
{
    LibraryPointerEventState::shared().installMonitor();
    shared().installMonitor();
}

void LibraryScrollGuard::installMonitor()
{
    if (m_monitor)
        return;
    // Every window's wheel events: scrolling anywhere holds back hover effects.
    m_monitor = ApplicationEventMonitor::shared().add({QEvent::Wheel}, [this](QEvent &, QObject *) {
        noteWheel();
        return false;
    });
}

void LibraryScrollGuard::noteWheel()
{
    setScrolling(true);
    m_clearWork.cancel();
    m_clearWork = m_scheduler.schedule(Clock::seconds(scrollGuardRestSeconds), this,
                                       [this] { setScrolling(false); });
}

void LibraryScrollGuard::setScrolling(bool isScrolling)
{
    if (assignIfChanged(m_isScrolling, isScrolling))
        Q_EMIT changed(isScrolling);
}
