#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>

// The area a set of rectangles covers together, each point counted once: the overlap of two
// covers must not make a window look more hidden than it is.
double unionArea(const QList<Rect> &rects);

// Whether the covers in front of a frame hide at least `fraction` of it. A frame of 1 square
// point or less is never hidden.
bool isFrameCovered(const Rect &frame, const QList<Rect> &covers, double fraction);
