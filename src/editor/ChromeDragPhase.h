#pragma once

#include <QtCore/QSizeF>

// A drag of a note's chrome, as the text view reports it to the view that hosts it. The
// offset of `moved` runs from the event that began the drag: its width is the pointer's x
// now minus its x then; its height is the y then minus the y now in y-up window
// coordinates, so a positive height means the pointer moved down.
struct ChromeDragPhase
{
    enum class Kind : quint8 { Began, Moved, Ended };

    Kind kind = Kind::Began;
    QSizeF offset;

    static ChromeDragPhase began() { return {Kind::Began, {}}; }
    static ChromeDragPhase moved(QSizeF offset) { return {Kind::Moved, offset}; }
    static ChromeDragPhase ended() { return {Kind::Ended, {}}; }
    bool operator==(const ChromeDragPhase &) const = default;
};
