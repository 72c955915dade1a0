/*
 * Weighs the key note against two sets: being chosen outweighs having been visible, and a note in
 * neither keeps the keyboard.
 */
#include "model/fan/FanKeyboardLoan.h"

bool FanKeyboardLoan::shouldReleaseKeyboard(const std::optional<QUuid> &keyNoteID,
                                            bool anotherWindowIsKey) const
{
    if (!keyNoteID)
        return !anotherWindowIsKey && selectedNoteIDs.isEmpty();
    if (selectedNoteIDs.contains(*keyNoteID))
        return false;
    return visibleNoteIDs.contains(*keyNoteID);
}
