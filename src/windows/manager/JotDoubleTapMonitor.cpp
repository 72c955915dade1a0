#include "windows/manager/JotDoubleTapMonitor.h"

#include "platform/desktop/windows/ActiveDesktopWindow.h"
#include "platform/input/GlobalPressMonitor.h"
#include "platform/input/ModifierTapHold.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>

namespace {

// X key symbols of the modifier keys.
constexpr quint32 keysymShiftL = 0xffe1;
constexpr quint32 keysymShiftR = 0xffe2;
constexpr quint32 keysymControlL = 0xffe3;
constexpr quint32 keysymControlR = 0xffe4;
constexpr quint32 keysymMetaL = 0xffe7;
constexpr quint32 keysymMetaR = 0xffe8;
constexpr quint32 keysymAltL = 0xffe9;
constexpr quint32 keysymAltR = 0xffea;
constexpr quint32 keysymSuperL = 0xffeb;
constexpr quint32 keysymSuperR = 0xffec;

constexpr int gapMs = int(ModifierDoubleTap::maximumGapSeconds * 1000);
constexpr int tapMs = int(ModifierDoubleTap::maximumTapSeconds * 1000);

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

JotDoubleTapMonitor::JotDoubleTapMonitor(QObject *parent, GlobalPressMonitor *rawKeys,
                                         ActiveDesktopWindow *desktop, ModifierTapHold *tapHold)
    : QObject(parent), m_rawKeys(rawKeys && rawKeys->hasRawKeys() ? rawKeys : nullptr),
      m_tapHold(m_rawKeys ? tapHold : nullptr), m_desktop(desktop)
{
}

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
    if (m_rawKeys) {
        startRawKeys();
        return;
    }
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
    if (m_rawConnection) {
        disconnect(m_rawConnection);
        m_rawKeys->stopKeys();
    }
    if (m_tapHold) {
        m_tapHold->unwatchTaps();
        m_tapHold->letTapGo();
    }
    m_lastRawTime.reset();
    m_keysDown.clear();
    m_activeWindow.reset();
    m_tap.reset();
    m_action = {};
    m_modifier = JotDoubleTapModifier::Off;
}

void JotDoubleTapMonitor::startRawKeys()
{
    // Control is the Meta key here, as in every stored shortcut.
    const QList<quint32> shift{keysymShiftL, keysymShiftR};
    const QList<quint32> control{keysymSuperL, keysymSuperR, keysymMetaL, keysymMetaR,
                                 keysymControlL, keysymControlR};
    const QList<quint32> option{keysymAltL, keysymAltR};
    QList<quint32> watchedSymbols;
    switch (m_modifier) {
    case JotDoubleTapModifier::Option:
        watchedSymbols = {keysymAltL, keysymAltR};
        break;
    case JotDoubleTapModifier::Control:
        watchedSymbols = {keysymSuperL, keysymSuperR};
        break;
    case JotDoubleTapModifier::Shift:
        watchedSymbols = shift;
        break;
    case JotDoubleTapModifier::Off:
        return;
    }
    m_watchedCodes.clear();
    for (quint32 symbol : std::as_const(watchedSymbols))
        m_watchedCodes += m_rawKeys->keycodesFor(symbol);
    m_modifierCodes.clear();
    for (const QList<quint32> &group : {shift, control, option})
        for (quint32 symbol : group)
            m_modifierCodes += m_rawKeys->keycodesFor(symbol);
    m_rawConnection = connect(m_rawKeys, &GlobalPressMonitor::rawKey, this,
                              &JotDoubleTapMonitor::handleRawKey);
    m_rawKeys->startKeys();
}

void JotDoubleTapMonitor::resetOnActiveWindowChange()
{
    if (!m_desktop)
        return;
    const std::optional<quint64> active = m_desktop->activeWindow();
    if (active != m_activeWindow)
        m_tap.reset();
    m_activeWindow = active;
}

void JotDoubleTapMonitor::handleRawKey(quint32 keycode, quint32 timeMs, bool pressed)
{
    // A release of a key already up is none: xdotool sends a modifier's release twice, and the
    // server stamps the two a millisecond apart when it is busy.
    if (!pressed && !m_keysDown.remove(keycode))
        return;
    if (pressed)
        m_keysDown.insert(keycode);
    if (m_lastRawTime)
        m_rawMilliseconds += quint32(timeMs - *m_lastRawTime);
    m_lastRawTime = timeMs;
    const double at = double(m_rawMilliseconds) / 1000;
    if (m_watchedCodes.contains(keycode)) {
        if (pressed) {
            resetOnActiveWindowChange();
            m_tap.press(at);
        } else {
            handleRawRelease(at);
        }
        return;
    }
    // Another key going down, or another modifier going either way, cancels.
    if (pressed || m_modifierCodes.contains(keycode))
        cancelRawTap();
}

void JotDoubleTapMonitor::handleRawRelease(double at)
{
    if (m_tap.release(at) && m_action) {
        // A copy: the action may restart the monitor.
        const std::function<void()> action = m_action;
        action();
    }
    if (!m_tapHold)
        return;
    // A second press was taken so that the keys after its release wait for this verdict.
    m_tapHold->letTapGo();
    if (m_tap.awaitsSecondTap())
        m_tapHold->watchTaps(m_watchedCodes, gapMs, tapMs);
}

void JotDoubleTapMonitor::cancelRawTap()
{
    m_tap.reset();
    // A chord after a taken press goes on at once, with the press before it.
    if (m_tapHold)
        m_tapHold->letTapGo();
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
