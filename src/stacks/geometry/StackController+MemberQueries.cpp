#include "stacks/StackController.h"

#include "stacks/NoteStack.h"
#include "windows/services/StackWindowServices.h"

QList<quint64> StackController::noteWindowNumbers() const
{
    QList<quint64> numbers;
    for (const QUuid &noteID : windows.noteWindowIDs())
        numbers.append(windows.noteWindowNumber(noteID));
    return numbers;
}

// The manager publishes a title flag only when it changes.
void StackController::forceTitlesVisible(const QList<QUuid> &noteIDs)
{
    for (const QUuid &noteID : noteIDs)
        windows.setForceTitleVisible(true, noteID);
}
