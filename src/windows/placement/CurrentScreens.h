#pragma once

#include "model/values/ScreenLayout.h"

#include <QtCore/QHash>

// A display arrangement: each display's whole frame under its display number.
using DisplayFrames = QHash<quint32, Rect>;

// The displays Qt knows of and the pointer, in screen space; the primary is the main one.
ScreenLayout currentScreenLayout();

// None for a display the system gives no name.
std::optional<quint32> displayNumberOf(const ScreenInfo &screen);
// The visible frame of the screen `frame` mostly lies on, else the main screen's; none without
// either.
std::optional<Rect> visibleFrameHolding(const ScreenLayout &layout, const Rect &frame);
// The screens that have a display number; of two with the same number, the first counts.
DisplayFrames displayFramesByNumber(const ScreenLayout &layout);
