/*
 * Watches all events of the application for two fixed key combinations and runs the matching menu
 * command. commandFor() maps a key event to a command and the method that runs it; eventFilter()
 * passes on whatever has no match or is not provided by m_commands.
 */
#include "app/WindowCommandKeys.h"

#include "app/menus/StatusMenuSource.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <functional>
#include <optional>

namespace {

struct Command
{
    StatusMenuCommand command;
    // A pointer to a virtual method, so the call reaches the override of the actual source.
    void (StatusMenuSource::*run)();
};

std::optional<Command> commandFor(const QKeyEvent &event)
{
    // Keypad and group-switch bits are dropped because the comparison is exact: they must not
    // spoil a match, while an added Alt does.
    const QKeyCombination pressed = event.keyCombination();
    const Qt::KeyboardModifiers modifiers =
        pressed.keyboardModifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (pressed.key() == Qt::Key_L && modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return Command{StatusMenuCommand::Library, &StatusMenuSource::openLibrary};
    if (pressed.key() == Qt::Key_Comma && modifiers == Qt::ControlModifier)
        return Command{StatusMenuCommand::Settings, &StatusMenuSource::openSettings};
    return std::nullopt;
}

} // namespace

WindowCommandKeys::WindowCommandKeys(StatusMenuSource &commands, QObject *parent)
    : QObject(parent), m_commands(commands)
{
    qApp->installEventFilter(this);
}

WindowCommandKeys::~WindowCommandKeys()
{
    qApp->removeEventFilter(this);
}

bool WindowCommandKeys::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    // Qt delivers both remaining event types as QKeyEvent, which makes the cast valid.
    auto *key = static_cast<QKeyEvent *>(event);
    const auto command = commandFor(*key);
    if (!command || !m_commands.provides(command->command))
        return QObject::eventFilter(watched, event);
    // Claimed before a window's own shortcut can take it; run on the press, once.
    if (type == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    // Repeats from a held key are consumed without running the command again.
    if (!key->isAutoRepeat())
        std::invoke(command->run, m_commands);
    return true;
}
