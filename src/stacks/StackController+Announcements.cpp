#include "stacks/StackController.h"

#include "windows/services/StackWindowServices.h"

// The one announcer of stacks, the Spring and peek, spoken on the note's window when it has one.
void StackController::announceForAccessibility(const QString &text,
                                               const std::optional<QUuid> &noteID)
{
    QWidget *window = noteID ? windows.noteWindowWidget(*noteID) : nullptr;
    windows.announce(text, window);
    Q_EMIT announced(text, window);
}
