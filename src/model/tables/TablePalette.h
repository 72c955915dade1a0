#pragma once

#include "model/values/Rgb.h"

#include <optional>

enum class StickyColor : quint8;

// The colours a table, its toolbar and its selection draw with, derived from the note it
// sits on. The table's own colour choice is no input.
struct TablePalette
{
    Rgb surfaceFill;
    Rgb surfaceStroke;
    Rgb headerFill;
    Rgb headerText;
    Rgb bodyText;
    Rgb placeholderText;
    Rgb gridLine;
    Rgb selectionRing;
    Rgb selectionTint;
    Rgb totalRowTint;
    Rgb toolbarFill;
    Rgb toolbarStroke;
    Rgb shadowColor;
    double shadowOpacity = 0;

    bool operator==(const TablePalette &) const = default;

    // The note's text colour, its paper colour and its colour (paper or theme), when known.
    static TablePalette make(const Rgb &textColor, const std::optional<Rgb> &paperColor,
                             const std::optional<StickyColor> &noteColor);
};
