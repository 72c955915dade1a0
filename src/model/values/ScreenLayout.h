#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

// One connected display, in the design's y-up screen space.
struct ScreenInfo
{
    Rect frame;
    // The frame less panels and docks.
    Rect visibleFrame;
    // What the system calls the display; it survives a reordering of the screen list.
    QString name;

    bool operator==(const ScreenInfo &) const = default;
};

// A snapshot of the displays and the pointer, so placement rules are pure functions of it.
// The UI side reads the live one (`currentScreenLayout`, windows/placement/CurrentScreens.h).
struct ScreenLayout
{
    QList<ScreenInfo> screens; // the system's order
    std::optional<qsizetype> mainIndex;
    Point pointer;

    std::optional<ScreenInfo> mainScreen() const;
    // The first screen whose frame holds the pointer, else the main screen, else the first.
    std::optional<ScreenInfo> screenUnderPointer() const;
    QList<Rect> frames() const;
    QList<Rect> visibleFrames() const;
};
