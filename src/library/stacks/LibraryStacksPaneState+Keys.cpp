/*
 * Turns a key press into the action to run, or an empty function when the pane leaves the key
 * alone. Escape is handled first because it must also end a rename while the text field has focus;
 * the other keys are given up to the field.
 */
#include "library/stacks/LibraryStacksPaneState.h"

std::function<void()> LibraryStacksPaneState::keyAction(int key, Qt::KeyboardModifiers modifiers,
                                                        bool textHasFocus)
{
    // Drops bits such as the keypad modifier, which would otherwise spoil the exact comparison
    // with Ctrl.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier);
    const auto renameSelection = [this]() -> std::function<void()> {
        if (!m_selection || !listedEntry(*m_selection))
            return {};
        // The selection is looked up again when the action runs, as it may have changed since the
        // key was matched.
        return [this] {
            if (m_selection) {
                if (const std::optional<Entry> entry = listedEntry(*m_selection))
                    beginRename(*entry);
            }
        };
    };
    if (key == Qt::Key_Escape) {
        if (m_editing) {
            return [this] {
                abandonRename();
                Q_EMIT gridFocusRequested();
            };
        }
        if (textHasFocus || !m_selection)
            return {};
        return [this] {
            clearStackSelection();
        };
    }
    if (textHasFocus)
        return {};
    // Ctrl+A selects nothing here, and nothing behind the pane either.
    if (held == Qt::ControlModifier && key == Qt::Key_A)
        return [] {
        };
    if (key == Qt::Key_F2)
        return renameSelection();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !m_editing)
        return renameSelection();
    return {};
}
