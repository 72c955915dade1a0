/*
 * Turns key and mouse events into one final outcome, a captured shortcut or a cancel, and reports
 * combinations that seem to have gone elsewhere. The constructor pauses the global shortcuts and
 * starts listening; the destructor stops listening and posts their return. eventFilter picks the
 * outcome and finish posts it, after which m_finished silences all later events and reports.
 * noteKeyEvent and handleRawKey pair up the two sightings of one key press, whichever comes first.
 */
#include "settings/controls/ShortcutCaptureMonitor.h"

#include "model/values/Logging.h"
#include "platform/input/GlobalPressMonitor.h"
#include "platform/input/KeyEventCode.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/services/PreferencesServices.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

ShortcutCaptureMonitor::ShortcutCaptureMonitor(PreferencesServices &services, Outcomes outcomes,
                                               QObject *parent)
    : QObject(parent), m_services(services), m_outcomes(std::move(outcomes))
{
    services.pauseShortcutsForCapture();
    qApp->installEventFilter(this);
    GlobalPressMonitor &rawKeys = services.preferencesPressMonitor();
    // m_rawKeys stays null without raw events, and that null is what selects the held-modifiers
    // timer in noteKeyEvent.
    if (rawKeys.hasRawKeys()) {
        m_rawKeys = &rawKeys;
        m_rawKeys->startKeys();
        connect(m_rawKeys, &GlobalPressMonitor::rawKey, this,
                [this](quint32 keycode, quint32, bool pressed) { handleRawKey(keycode, pressed); });
    }
    qCInfo(lcWindows) << "global shortcuts paused for capture";
}

ShortcutCaptureMonitor::~ShortcutCaptureMonitor()
{
    qApp->removeEventFilter(this);
    if (m_rawKeys)
        m_rawKeys->stopKeys();
    // Tied to the store, which outlives the preferences window: closing the window while it
    // records must not leave the global keys paused.
    PreferencesServices *services = &m_services;
    // The work captures the services and not this, because the monitor is gone by the time it
    // runs.
    services->preferencesScheduler().post(&services->preferencesStore(),
                                          [services] { services->applyShortcutPreferences(); });
}
// Ctrl+N gives the stored key code, the Ctrl bit and "n", although the event's own text is a
// control character. Ctrl+F5 gives nothing, since it has no printable character.
std::optional<CapturedShortcut> ShortcutCaptureMonitor::recorded(const QKeyEvent &event)
{
    constexpr Qt::KeyboardModifiers counted =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Masked twice: first down to the four Qt modifiers, then to the bits a stored shortcut may
    // hold. If none is left, the key is not a shortcut.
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
    // Key events also pass through window objects that are not widgets; skipping those avoids
    // handling one press there as well.
    if (m_finished || !watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::KeyRelease: {
        const auto &key = static_cast<QKeyEvent &>(*event);
        // An auto-repeat release is not a real one: the key is still down.
        if (KeyCodeMap::isModifierKey(key.key()) && !key.isAutoRepeat())
            m_modifiersHeld.removeOne(key.key());
        return false;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto &key = static_cast<QKeyEvent &>(*event);
        // A press travels from the focus widget up to its window: it is noted once, at the first.
        QWidget *first = QApplication::focusWidget();
        if (event->type() == QEvent::KeyPress &&
            (first ? watched == first : static_cast<QWidget *>(watched)->isWindow()))
            noteKeyEvent(key);
        // Escape is tested before recorded(), so it cancels with modifiers held too and can never
        // be recorded itself.
        const bool escape = key.key() == Qt::Key_Escape;
        const std::optional<CapturedShortcut> shortcut = escape ? std::nullopt : recorded(key);
        if (!escape && !shortcut)
            return false;
        // Taking the override keeps the program's own shortcuts from firing on the press.
        event->accept();
        // Only the key press finishes. Ending at the override would set m_finished, and the press
        // that follows it would slip through to the focus widget. The shortcut is copied into the
        // work because the event is gone when that runs.
        if (event->type() == QEvent::KeyPress)
            finish(escape ? m_outcomes.cancel : [capture = m_outcomes.capture, value = *shortcut] {
                capture(value);
            });
        return true;
    }
    case QEvent::MouseButtonPress: {
        const Qt::MouseButton button = static_cast<QMouseEvent &>(*event).button();
        if (button == Qt::LeftButton || button == Qt::RightButton)
            finish(m_outcomes.cancel);
        return false;
    }
    default:
        return false;
    }
}

void ShortcutCaptureMonitor::noteKeyEvent(const QKeyEvent &key)
{
    if (KeyCodeMap::isModifierKey(key.key())) {
        if (!m_modifiersHeld.contains(key.key()))
            m_modifiersHeld.append(key.key());
        // The timer starts with the first modifier and is not restarted by further ones. When it
        // fires, it reports only if a modifier is still held.
        if (!m_rawKeys && !m_modifiersAlone.isPending())
            m_modifiersAlone = m_services.preferencesScheduler().schedule(
                Clock::seconds(modifiersAloneSeconds), this, [this] {
                    if (!m_modifiersHeld.isEmpty())
                        reportTaken();
                });
    } else {
        // A key other than a modifier did arrive, so the combination was not swallowed.
        m_modifiersAlone.cancel();
    }
    const quint32 keycode = key.nativeScanCode();
    // Taking the code out of m_rawOnly is what keeps the waiting check in handleRawKey from
    // reporting it.
    if (m_rawOnly.removeOne(keycode) || !m_rawKeys)
        return;
    // A raw event may come after the key event; one that never comes (a repeat) is forgotten.
    m_eventsOnly.append(keycode);
    // The seventeenth unmatched code pushes out the oldest, so the list stays short.
    if (m_eventsOnly.size() > rememberedKeyEvents)
        m_eventsOnly.removeFirst();
}

void ShortcutCaptureMonitor::handleRawKey(quint32 keycode, bool pressed)
{
    // A key that goes to another program's window is no sign of a grab.
    if (!pressed || m_finished || !QGuiApplication::focusWindow())
        return;
    if (m_eventsOnly.removeOne(keycode))
        return;
    // If code 57 is seen raw first, it waits here. A key event with 57 within 0.3 seconds removes
    // it; otherwise the check below finds it and reports the combination taken.
    m_rawOnly.append(keycode);
    m_services.preferencesScheduler().schedule(Clock::seconds(rawKeyGraceSeconds), this,
                                               [this, keycode] {
                                                   if (m_rawOnly.removeOne(keycode))
                                                       reportTaken();
                                               });
}

void ShortcutCaptureMonitor::reportTaken()
{
    // Grace checks scheduled before the end may still run after it.
    if (m_finished)
        return;
    qCInfo(lcWindows) << "shortcut recorder: the combination is in use by another program";
    // This callback may be left empty, but capture and cancel are called without a test and must
    // be set.
    if (m_outcomes.taken)
        m_outcomes.taken();
}

void ShortcutCaptureMonitor::finish(std::function<void()> outcome)
{
    // Set before posting, so that events arriving ahead of the posted work cannot produce a second
    // outcome.
    m_finished = true;
    m_modifiersAlone.cancel();
    m_services.preferencesScheduler().post(this, std::move(outcome));
}
