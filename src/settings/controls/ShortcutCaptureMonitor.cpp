#include "settings/controls/ShortcutCaptureMonitor.h"

#include "model/values/Logging.h"
#include "platform/input/KeyEventCode.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/services/PreferencesServices.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

ShortcutCaptureMonitor::ShortcutCaptureMonitor(
    PreferencesServices &services, std::function<void(const CapturedShortcut &)> onCapture,
    std::function<void()> onCancel, QObject *parent)
    : QObject(parent), m_services(services), m_onCapture(std::move(onCapture)),
      m_onCancel(std::move(onCancel))
{
    services.pauseShortcutsForCapture();
    qApp->installEventFilter(this);
    qCInfo(lcWindows) << "global shortcuts paused for capture";
}

ShortcutCaptureMonitor::~ShortcutCaptureMonitor()
{
    qApp->removeEventFilter(this);
    // Tied to the store, which outlives the preferences window: closing the window while it
    // records must not leave the global keys paused.
    PreferencesServices *services = &m_services;
    services->preferencesScheduler().post(&services->preferencesStore(),
                                          [services] { services->applyShortcutPreferences(); });
}

std::optional<CapturedShortcut> ShortcutCaptureMonitor::recorded(const QKeyEvent &event)
{
    constexpr Qt::KeyboardModifiers counted =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const quint64 modifiers = KeyCodeMap::fromQtModifiers(event.modifiers() & counted) &
                              CapturedShortcut::recordedModifiers;
    if (modifiers == 0)
        return std::nullopt;
    // What the key types without modifiers: Qt names printable keys by their upper-case
    // character, whatever Ctrl or Shift do to the event's text.
    QString characters;
    if (event.key() >= Qt::Key_Space && event.key() <= Qt::Key_AsciiTilde)
        characters = QString(QChar(event.key())).toLower();
    else if (!event.text().isEmpty() && event.text().at(0).isPrint())
        characters = event.text().toLower();
    const std::optional<quint16> keyCode = KeyCodeMap::storedKeyCode(event);
    if (characters.isEmpty() || !keyCode)
        return std::nullopt;
    return CapturedShortcut{*keyCode, modifiers, characters};
}

bool ShortcutCaptureMonitor::eventFilter(QObject *watched, QEvent *event)
{
    if (m_finished || !watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto &key = static_cast<QKeyEvent &>(*event);
        const bool escape = key.key() == Qt::Key_Escape;
        const std::optional<CapturedShortcut> shortcut = escape ? std::nullopt : recorded(key);
        if (!escape && !shortcut)
            return false;
        // Taking the override keeps the program's own shortcuts from firing on the press.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            finish(escape ? m_onCancel : [capture = m_onCapture, value = *shortcut] {
                capture(value);
            });
        return true;
    }
    case QEvent::MouseButtonPress: {
        const Qt::MouseButton button = static_cast<QMouseEvent &>(*event).button();
        if (button == Qt::LeftButton || button == Qt::RightButton)
            finish(m_onCancel);
        return false;
    }
    default:
        return false;
    }
}

void ShortcutCaptureMonitor::finish(std::function<void()> outcome)
{
    m_finished = true;
    m_services.preferencesScheduler().post(this, std::move(outcome));
}
