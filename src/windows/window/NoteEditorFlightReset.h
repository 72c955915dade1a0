#pragma once

class QWidget;
class Scheduler;

// After a flight the note's text comes to rest at its start, scrolled to the top: scrolling
// to the caret is held off for a while, the caret and scroll go back now and on the next turn,
// and the scroll is checked again while the frame settles. A window without a note scroll
// view is left alone. Every step does nothing once its views have gone.
void resetNoteEditorAfterFlight(QWidget &content, Scheduler &scheduler);
