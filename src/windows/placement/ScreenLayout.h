#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

// A display arrangement: each display's whole frame under its display number.
using DisplayFrames = QHash<quint32, Rect>;

// One connected display, in the design's y-up screen space.
struct ScreenInfo
{
    Rect frame;
    // The frame less panels and docks.
    Rect visibleFrame;
    // What the system calls the display; it survives a reordering of the screen list.
    QString name;

    // None for a display the system gives no name.
    std::optional<quint32> displayNumber() const;

    bool operator==(const ScreenInfo &) const = default;
};

// A snapshot of the displays and the pointer, so placement rules are pure functions of it.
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
    // The visible frame of the screen `frame` mostly lies on, else the main screen's; none
    // without either.
    std::optional<Rect> visibleFrameHolding(const Rect &frame) const;
    // The screens that have a display number; of two with the same number, the first counts.
    DisplayFrames displayFramesByNumber() const;

    // The displays Qt knows of and the pointer, in screen space; the primary is the main one.
    static ScreenLayout current();
};
