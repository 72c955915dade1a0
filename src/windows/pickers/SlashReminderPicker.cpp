/*
 * Drives the reminder dropdown from keys that are still being sent to the note window. The base
 * class's event filter hands each key to handleKey, which claims the five it knows and acts on
 * SlashReminderNav.
 */
#include "windows/pickers/SlashReminderPicker.h"

#include "widgets/pickers/SlashReminderNav.h"

#include <QtGui/QKeyEvent>

SlashReminderPicker::SlashReminderPicker(QWidget &noteWindow, GlobalPressMonitor *presses)
    : SlashPicker(noteWindow, nullptr, presses, Keyboard::Leaves)
{}

bool SlashReminderPicker::handleKey(QKeyEvent &key)
{
    const int code = key.key();
    if (code != Qt::Key_Return && code != Qt::Key_Enter && code != Qt::Key_Escape &&
        code != Qt::Key_Up && code != Qt::Key_Down)
        return false;
    // Claimed before any shortcut sees it; the press that follows acts.
    key.accept();
    // A shortcut override is only claimed; acting on it too would move the highlight twice for one
    // key.
    if (key.type() != QEvent::KeyPress || !isShown())
        return true;
    if (code == Qt::Key_Escape) {
        dismiss(false);
        return true;
    }
    SlashReminderNav *nav = m_nav.data();
    // Without a navigation the keys are still swallowed.
    if (!nav)
        return true;
    const int count = nav->count;
    const int selected = nav->selectedIndex();
    if (code == Qt::Key_Return || code == Qt::Key_Enter) {
        if (count >= 1 && selected >= 0 && selected < count)
            nav->activate(selected);
    } else if (count > 0) {
        // Up steps forward by count - 1, which avoids a negative remainder: of five rows, 0 goes
        // to (0 + 4) % 5 = 4.
        const int step = code == Qt::Key_Down ? 1 : count - 1;
        nav->setSelectedIndex((selected + step) % count);
    }
    return true;
}
