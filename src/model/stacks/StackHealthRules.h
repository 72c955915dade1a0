#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QtGlobal>

// How far a member window may lie from its layout frame, and a strip from its expected frame,
// before the stack counts as drifted.
inline constexpr double memberFrameTolerance = 1.5;
inline constexpr double catcherFrameTolerance = 2.0;

// Whether the windows of `expected` that are on screen appear in that order in `onScreen`
// (front first, a repeated number counting where it first appears). Numbers not on screen are
// skipped, so an empty or single list is in order.
bool windowNumbersAreInFrontToBackOrder(const QList<quint64> &expected,
                                        const QList<quint64> &onScreen);

// Whether the left, bottom, width and height of the two frames each differ by at most the
// tolerance. A frame that is not finite cannot be compared and counts as matching, so it never
// reads as drift.
bool framesMatch(const Rect &a, const Rect &b, double tolerance);
