#include "stacks/StackController.h"

#include "windows/services/StackWindowServices.h"

#include <QtCore/QLoggingCategory>

Q_LOGGING_CATEGORY(lcStacks, "com.mirvo.app.Stacks")

// The one announcer of stacks, the Spring and peek, spoken on the note's window when it has one.
// The log keeps every announcement, heard or not, for whatever follows the program's steps.
void StackController::announceForAccessibility(const QString &text,
                                               const std::optional<QUuid> &noteID)
{
    qCInfo(lcStacks).noquote() << "Announced:" << text
                               << (noteID ? noteID->toString(QUuid::WithoutBraces) : QString());
    QWidget *window = noteID ? windows.noteWindowWidget(*noteID) : nullptr;
    windows.announce(text, window);
    Q_EMIT announced(text, window);
}
