#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QList>

// The hues from `from` towards `through` in steps of `by` (none for a step of zero). Each hue is
// computed from its index with one fused multiply-add, so rounding never accumulates along the
// sequence; `through` is included only when a hue equals it exactly.
QList<double> hueSequence(double from, double through, double by);

// One fully saturated, fully bright colour per hue of the sequence.
QList<Rgb> hueStops(double from, double through, double by);
