/*
 * Passes an editor reset on to the window's note, skipping windows without one.
 */
#include "stacks/flight/FrameFlights.h"

#include "stacks/flight/FlightWindowFrames.h"
#include "windows/services/NoteFlightWindow.h"

void FrameFlights::resetNoteEditorAfterFlight(QWidget &window)
{
    if (NoteFlightWindow *note = FlightWindowFrames::noteWindow(&window))
        note->resetEditorAfterFlight();
}
