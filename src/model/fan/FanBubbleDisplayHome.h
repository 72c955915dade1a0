#pragma once

#include "model/values/ScreenLayout.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <optional>

// Where a bubble panel last sat and on which display, so its owner can put it back after
// displays are unplugged, plugged in again or rearranged. The display number is the screen's
// name; a display without one never matches.
struct FanBubbleDisplayHome
{
    std::optional<Point> origin;
    // Set together with the frame when a display held the panel's centre; the number stays
    // absent when that display has none.
    std::optional<QString> screenNumber;
    std::optional<Rect> screenFrame;

    bool operator==(const FanBubbleDisplayHome &) const = default;

    // The panel's origin, and the first screen whose frame holds the panel's centre.
    void record(const Rect &panelFrame, const QList<ScreenInfo> &screens);
    // A recorded display number that no current screen carries (also with no screen at all).
    bool screenIsMissing(const QList<ScreenInfo> &screens) const;
    // Follows a move of the home display's origin (a change of size alone does not count):
    // the new home keeps its offset from the display's bottom-left corner and is stored with
    // the display's new frame. None, changing nothing, when there is nothing to follow.
    std::optional<Point> translatedOrigin(const QHash<QString, Rect> &framesByNumber);
};
