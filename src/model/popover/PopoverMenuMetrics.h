#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QStringView>
#include <optional>

// The figures of the note popover's tinted menu rows (TintedMenuItemView, TintedMenus): their
// widths, their highlight colours and the tint read from the note's accent hex. Points, y down.
namespace PopoverMenuMetrics {

inline constexpr double rowHeight = 24;
inline constexpr double sideInset = 14;
inline constexpr double imageSide = 16;
inline constexpr double labelXWithImage = 36;
// Room between the label's own width and the space it is given, so rounding never clips it.
inline constexpr double labelSlack = 4;
inline constexpr double highlightInset = 1;
inline constexpr double highlightRadius = 5;
// How long a clicked row shows its pressed look before the menu closes and the row acts.
inline constexpr double clickDelaySeconds = 0.045;

double labelX(bool hasImage);
// ⌈label width⌉ + slack + the label's x + the right inset.
double naturalWidth(double labelWidth, bool hasImage);
// The width a row takes: its natural width, or the menu's common width when that is larger.
double itemWidth(double naturalWidth, std::optional<double> explicitWidth);

// The fill of a pressed row: the tint 14 % of the way to black.
Rgb pressedFill(const Rgb &tint);
// The fill of a hovered row.
Rgb hoverFill(const Rgb &tint);
// Black at 0.85 on a light tint (luminance of the plain channels above 0.55), else white at 0.96.
Rgb contrastingForeground(const Rgb &tint);

// The menus' tint from a note's accent hex: every "#" dropped, then exactly six hex digits; any
// other text gives mid grey. Unlike the popover's accent tint it is not brightened or muted.
Rgb menuTint(QStringView accentHex);

// A note, folder or file name as a menu action's text: "&" would otherwise mark a mnemonic
// (and hide itself), so it is doubled.
QString escapedMenuText(const QString &text);

} // namespace PopoverMenuMetrics
