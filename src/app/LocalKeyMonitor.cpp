#include "app/LocalKeyMonitor.h"

#include "app/instance/ApplicationActivation.h"
#include "model/values/Logging.h"
#include "platform/input/KeyCodeMap.h"
#include "platform/input/KeyEventCode.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

namespace {

constexpr Qt::KeyboardModifiers countedModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

LocalKeyMonitor::LocalKeyMonitor(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

LocalKeyMonitor::~LocalKeyMonitor()
{
    qApp->removeEventFilter(this);
}

void LocalKeyMonitor::setNewNoteShortcut(std::function<std::optional<CapturedShortcut>()> shortcut)
{
    m_newNoteShortcut = std::move(shortcut);
}

void LocalKeyMonitor::setNewNoteCommand(std::function<void()> command)
{
    m_newNote = std::move(command);
}

void LocalKeyMonitor::setDictationToggle(std::function<void()> toggle)
{
    m_toggleDictation = std::move(toggle);
}

bool LocalKeyMonitor::matchesNewNote(const QKeyEvent &event) const
{
    const auto shortcut = m_newNoteShortcut ? m_newNoteShortcut() : std::nullopt;
    if (!shortcut || shortcut->keyCode == CapturedShortcut::noKey)
        return false;
    const quint64 modifiers = KeyCodeMap::fromQtModifiers(event.modifiers() & countedModifiers);
    return modifiers == (shortcut->modifierRawValue & CapturedShortcut::recordedModifiers) &&
           KeyCodeMap::storedKeyCode(event) == shortcut->keyCode;
}

bool LocalKeyMonitor::matchesDictation(const QKeyEvent &event)
{
    return (event.modifiers() & countedModifiers) == (Qt::ShiftModifier | Qt::ControlModifier) &&
           event.key() == Qt::Key_D;
}

bool LocalKeyMonitor::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);

    if (matchesNewNote(*key)) {
        // Claimed before a window's own shortcut can take it; handled on the key press.
        if (type == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (key->isAutoRepeat()) {
            qCInfo(lcNewNote) << "monitor: swallowed key-repeat";
            return true;
        }
        qCInfo(lcNewNote).nospace()
            << "monitor: Cmd+N delivered (app active=" << isApplicationActive() << ")";
        activateApplication();
        if (m_newNote)
            m_newNote();
        return true;
    }

    if (matchesDictation(*key)) {
        if (!key->isAutoRepeat() && !m_toggleDictation)
            return false;
        if (type == QEvent::ShortcutOverride || key->isAutoRepeat()) {
            event->accept();
            return true;
        }
        m_toggleDictation();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
