#pragma once

#include "model/appearance/ColorMath.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

// The pure rules of the colour picker: reading hex text into hue, saturation and brightness,
// the hex field's entries and the accessibility steps. Values run 0...1 throughout.
namespace ColorPickerRules {

// Trimmed, every "#" dropped, upper case: the form the picker compares hexes in.
QString comparableHex(QStringView text);
// The colour of six hex digits (after trimming and dropping every "#"), or nothing.
std::optional<ColorMath::Hsv> hsvFromHex(QStringView text);
// What a typed entry commits: six hex digits, or three that each stand doubled; upper case,
// white space around and every "#" dropped. Nothing for any other entry.
std::optional<QString> committedEntry(QStringView draft);

enum class Step { Increment, Decrement };
// One hundredth up or down, kept within 0...1; a value that is not a number steps from 0.
double stepped(double value, Step step);
// Rounded half away from zero.
int wholePercent(double value);
int wholeDegrees(double hue);
// The hues of the strip's gradient: 0 to 1 in sixths.
QList<double> hueStops();

} // namespace ColorPickerRules
