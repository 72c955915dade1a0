#pragma once

#include "model/values/Geometry.h"

#include <optional>

class NoteFlightWindow;
class QWidget;

// Frames of any window as flights read and set them: a note window's own, else its geometry.
namespace FlightWindowFrames {
NoteFlightWindow *noteWindow(QWidget *window);
Rect frameOf(const QWidget &window);
void setFrame(QWidget &window, const Rect &frame);
// The visible frame of the window's screen; none when it is on no screen.
std::optional<Rect> visibleScreenFrame(const QWidget &window);
} // namespace FlightWindowFrames
