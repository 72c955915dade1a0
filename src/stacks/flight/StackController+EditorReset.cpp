/*
 * Asks a note window to reset its editor and leaves any other widget alone.
 */
#include "stacks/StackController.h"
#include "windows/services/NoteFlightWindow.h"

void StackController::resetNoteEditorAfterFlight(QWidget &window)
{
    if (NoteFlightWindow *note = FlightWindowFrames::noteWindow(&window))
        note->resetEditorAfterFlight();
}
