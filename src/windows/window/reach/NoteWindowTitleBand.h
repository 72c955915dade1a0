#pragma once

#include <QtCore/QPoint>
#include <optional>

class NoteWindow;

// Set on a control in the note window's title band with a menu of its own (a title badge): its
// right clicks are its own.
inline constexpr auto noteWindowOwnsRightClickProperty = "mirvoOwnsRightClick";

// The height of the window's title band as the title strip last reported it, and its setter
// (which leaves the frame alone); none until it has. For code that needs nothing more of the class.
std::optional<double> noteWindowTitleBandHeight(const NoteWindow &window);
void setNoteWindowTitleBandHeight(NoteWindow &window, std::optional<double> height);
// Whether `position`, in window coordinates, lies in the title band, as isInTitleBand.
bool isInNoteWindowTitleBand(const NoteWindow &window, const QPointF &position);
// The title's menu at the global point, wherever it lies, and a secondary click in the band at
// the global point, as showTitleMenuAt and handleTitleBandRightClick.
void showNoteWindowTitleMenuAt(NoteWindow &window, const QPoint &globalPosition);
void handleNoteWindowTitleBandRightClick(NoteWindow &window, const QPointF &globalPosition);
