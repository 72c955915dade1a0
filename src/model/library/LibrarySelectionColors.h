#pragma once

#include "model/appearance/ColorMath.h"

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <optional>

enum class StickyColor : quint8;

// The background of a selected library row, taken from the note's own colour.
Rgb librarySelectionTint(QStringView accentHex, bool isDark, std::optional<StickyColor> theme);
// A text colour that stays readable on `tint`, keeping the note's text colour when it does.
Rgb librarySelectionTextColor(const Rgb &tint, const std::optional<QString> &textHex);
