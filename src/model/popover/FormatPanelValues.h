#pragma once

#include <QtCore/QStringView>
#include <optional>

// The values the popover's opacity and font panels show and store. Whole numbers shown to the
// user round halves away from zero; every value is clamped as a double before it becomes an
// integer, so no out-of-range or non-finite value reaches the conversion.
namespace FormatPanelValues {

inline constexpr double lowestOpacity = 0.1;
inline constexpr double lowestNoteSliderOpacity = 0.5;
inline constexpr double lowestTextSize = 8;
inline constexpr double highestTextSize = 50;
inline constexpr double fallbackTextSize = 18;

// What an opacity commit stores: 0.1 to 1, and 1 for a value that is not finite.
double committedOpacity(double value);
// The percentage a slider row shows for a value of 0 to 1; 100 for one that is not finite.
int percent(double fraction);
// The whole point size the size slider shows: 8 to 50, 18 for a size that is not finite.
int wholePointSize(double points);
// The size the selection field applies: a C-locale decimal number with nothing around it,
// finite, rounded and clamped to 8 to 50; none when the text is not such a number.
std::optional<int> selectionSize(QStringView input);

} // namespace FormatPanelValues
