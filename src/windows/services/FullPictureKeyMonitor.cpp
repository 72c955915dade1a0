/*
 * Keeps a key-down handler in the shared application event monitor for as long as the object
 * lives, and answers a fresh Alt+F press by running the toggle and consuming the key.
 */
#include "windows/services/FullPictureKeyMonitor.h"

#include "model/preferences/CapturedShortcut.h"
#include "widgets/input/ApplicationEventMonitor.h"

#include <QtGui/QKeyEvent>

namespace {

// Alt+F: the stored key number of F with the option bit.
const CapturedShortcut fullPictureAltF{3, CapturedShortcut::optionBit, QStringLiteral("f")};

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
    // The handler captures `this`, so it has to leave the shared monitor before the members it
    // reads are destroyed.
    ApplicationEventMonitor::shared().remove(m_monitor);
}

bool FullPictureKeyMonitor::handleKeyDown(const QKeyEvent &event)
{
    // `standsAside` is asked last, so only for a fresh Alt+F press; when it is empty, nothing
    // holds the toggle back.
    if (event.isAutoRepeat() || !fullPictureAltF.isPressedBy(event) ||
        (m_standsAside && m_standsAside()))
        return false;
    // A copy: the toggle may replace this monitor.
    const std::function<void()> toggle = m_toggle;
    toggle();
    return true;
}
