#pragma once

#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <optional>

// A drag of a note's chrome, as the text view reports it to the view that hosts it. The
// offset of `moved` runs from the event that began the drag: its width is the pointer's x
// now minus its x then; its height is the y then minus the y now in y-up window
// coordinates, so a positive height means the pointer moved down.
struct ChromeDragPhase
{
    enum class Kind : quint8 { Began, Moved, Ended };

    Kind kind = Kind::Began;
    QSizeF offset;
    // Where the press was in Qt's global coordinates, for `began`; null when the sender does
    // not tell (the pointer then stands for it).
    std::optional<QPointF> press;

    static ChromeDragPhase began(std::optional<QPointF> press = std::nullopt)
    {
        return {Kind::Began, {}, press};
    }
    static ChromeDragPhase moved(QSizeF offset) { return {Kind::Moved, offset, std::nullopt}; }
    static ChromeDragPhase ended() { return {Kind::Ended, {}, std::nullopt}; }
    bool operator==(const ChromeDragPhase &) const = default;
};
