/*
 * Turns a yes or no into the event's accepted state.
 */
#include "widgets/input/DropAnswer.h"

#include <QtGui/QDropEvent>

void answerDrop(QDropEvent &event, bool taken)
{
    if (taken)
        event.acceptProposedAction();
    else
        event.ignore();
}
