#include "windows/manager/JotDoubleTapMonitor.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>

namespace {

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

} // namespace

JotDoubleTapMonitor::JotDoubleTapMonitor(QObject *parent) : QObject(parent) {}

JotDoubleTapMonitor::~JotDoubleTapMonitor()
{
    stop();
}

void JotDoubleTapMonitor::start(JotDoubleTapModifier modifier, std::function<void()> action)
{
    stop();
    m_modifier = modifier;
    m_action = std::move(action);
    if (modifier == JotDoubleTapModifier::Off)
        return;
    qApp->installEventFilter(this);
    m_filtering = true;
    m_activation = connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                           [this] { m_tap.reset(); });
}

void JotDoubleTapMonitor::stop()
{
    if (m_filtering && qApp)
        qApp->removeEventFilter(this);
    m_filtering = false;
    disconnect(m_activation);
    m_tap.reset();
    m_action = {};
    m_modifier = JotDoubleTapModifier::Off;
}

// Control is the Meta key here, as in every stored shortcut.
bool JotDoubleTapMonitor::isWatchedKey(int key) const
{
    switch (m_modifier) {
    case JotDoubleTapModifier::Option:
        return key == Qt::Key_Alt;
    case JotDoubleTapModifier::Control:
        return key == Qt::Key_Meta || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
    case JotDoubleTapModifier::Shift:
        return key == Qt::Key_Shift;
    case JotDoubleTapModifier::Off:
        return false;
    }
    return false;
}

bool JotDoubleTapMonitor::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // A key event reaches its window first, then the widgets it propagates to: count it once.
    if (!watched->isWindowType() || key->isAutoRepeat())
        return QObject::eventFilter(watched, event);
    const double at = double(key->timestamp()) / 1000;
    if (isWatchedKey(key->key())) {
        if (type == QEvent::KeyPress)
            m_tap.press(at);
        else if (m_tap.release(at) && m_action) {
            // A copy: the action may restart the monitor.
            const std::function<void()> action = m_action;
            action();
        }
    } else if (isModifierKey(key->key()) || type == QEvent::KeyPress) {
        m_tap.reset();
    }
    return QObject::eventFilter(watched, event);
}
