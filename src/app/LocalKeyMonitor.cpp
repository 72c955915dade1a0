/*
 * Watches key presses across the program and turns three shortcuts into callbacks: new note,
 * dictation and jot. The constructor registers handleKeyDown with the shared event monitor, and
 * its result tells the monitor whether the key was taken. The new note and jot shortcuts are asked
 * for again at each press, so a changed shortcut applies at once.
 */
#include "app/LocalKeyMonitor.h"

#include "app/instance/ApplicationActivation.h"
#include "model/values/Logging.h"
#include "widgets/input/ApplicationEventMonitor.h"

#include <QtGui/QKeyEvent>

namespace {

constexpr Qt::KeyboardModifiers countedModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

LocalKeyMonitor::LocalKeyMonitor(QObject *parent) : QObject(parent)
{
    m_monitor = ApplicationEventMonitor::shared().addKeyDown(
        [this](const QKeyEvent &event, QObject *) { return handleKeyDown(event); });
}

LocalKeyMonitor::~LocalKeyMonitor()
{
    // The registered lambda holds this object, so it must be gone before the object is.
    ApplicationEventMonitor::shared().remove(m_monitor);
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

void LocalKeyMonitor::setJotShortcut(std::function<CapturedShortcut()> shortcut)
{
    m_jotShortcut = std::move(shortcut);
}

void LocalKeyMonitor::setJotToggle(std::function<void()> toggle)
{
    m_toggleJot = std::move(toggle);
}

bool LocalKeyMonitor::matchesJot(const QKeyEvent &event) const
{
    return m_jotShortcut && m_jotShortcut().isPressedBy(event);
}

bool LocalKeyMonitor::matchesNewNote(const QKeyEvent &event) const
{
    const auto shortcut = m_newNoteShortcut ? m_newNoteShortcut() : std::nullopt;
    return shortcut && shortcut->isPressedBy(event);
}

bool LocalKeyMonitor::matchesDictation(const QKeyEvent &event)
{
    // The mask drops flags such as the keypad's. The rest must be equal, so Ctrl+Shift+Alt+D does
    // not match.
    return (event.modifiers() & countedModifiers) == (Qt::ShiftModifier | Qt::ControlModifier) &&
           event.key() == Qt::Key_D;
}

bool LocalKeyMonitor::handleKeyDown(const QKeyEvent &event)
{
    // Taken before a window's own shortcut can have it.
    if (matchesNewNote(event)) {
        // A held key makes one note: its repeats are taken without running the command or reaching
        // the window.
        if (event.isAutoRepeat()) {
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
    if (matchesDictation(event)) {
        if (event.isAutoRepeat())
            return true;
        if (!m_toggleDictation)
            return false;
        m_toggleDictation();
        return true;
    }
    // Without a toggle the key goes on to the window. Tested last, so a jot shortcut equal to the
    // new note one never gets here.
    if (m_toggleJot && matchesJot(event)) {
        if (!event.isAutoRepeat())
            m_toggleJot();
        return true;
    }
    return false;
}
