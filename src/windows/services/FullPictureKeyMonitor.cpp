#include "windows/services/FullPictureKeyMonitor.h"

#include "platform/input/KeyEventCode.h"
#include "widgets/input/ApplicationEventMonitor.h"

#include <QtGui/QKeyEvent>

namespace {

constexpr quint16 fKeyCode = 3;

// Caps Lock, the keypad and the like do not count: only the four modifiers a shortcut records.
bool isAltF(const QKeyEvent &event)
{
    constexpr Qt::KeyboardModifiers counted =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return (event.modifiers() & counted) == Qt::AltModifier &&
           KeyCodeMap::storedKeyCode(event) == fKeyCode;
}

} // namespace

FullPictureKeyMonitor::FullPictureKeyMonitor(std::function<bool()> standsAside,
                                             std::function<void()> toggle, QObject *parent)
    : QObject(parent), m_standsAside(std::move(standsAside)), m_toggle(std::move(toggle))
{
    m_monitor = ApplicationEventMonitor::shared().addKeyDown(
        [this](const QKeyEvent &event, QObject *) { return handleKeyDown(event); });
}

FullPictureKeyMonitor::~FullPictureKeyMonitor()
{
    ApplicationEventMonitor::shared().remove(m_monitor);
}

bool FullPictureKeyMonitor::handleKeyDown(const QKeyEvent &event)
{
    if (event.isAutoRepeat() || !isAltF(event) || (m_standsAside && m_standsAside()))
        return false;
    // A copy: the toggle may replace this monitor.
    const std::function<void()> toggle = m_toggle;
    toggle();
    return true;
}
