#include "windows/services/FullPictureKeyMonitor.h"

#include "platform/input/KeyEventCode.h"

#include <QtCore/QCoreApplication>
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
    QCoreApplication::instance()->installEventFilter(this);
}

FullPictureKeyMonitor::~FullPictureKeyMonitor()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool FullPictureKeyMonitor::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->isAutoRepeat() || !isAltF(*key) || (m_standsAside && m_standsAside()))
        return QObject::eventFilter(watched, event);
    // Claimed before a window's own shortcut can take it; acted on at the key press itself.
    if (type == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    // A copy: the toggle may replace this monitor.
    const std::function<void()> toggle = m_toggle;
    toggle();
    return true;
}
