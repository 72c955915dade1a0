#pragma once

#include "model/values/Rgb.h"

#include <optional>

enum class StickyColor : quint8;
template<class Value> class ObjectColorCache;

// Every colour a floating checklist panel draws with, derived from its accent, the note's
// paper and, when the panel follows the note, the note's colour theme. Text and controls keep
// their contrast on both the panel and the paper; dark paper softens the accent.
struct ChecklistPanelPalette
{
    Rgb panelFill;
    Rgb panelBorder;
    Rgb rowDivider;
    Rgb shadowColor;
    double shadowOpacity = 0;
    Rgb footerFill;
    Rgb boxOutline;
    // Also the footer's press flash.
    Rgb boxFill;
    Rgb checkmark;
    Rgb ringTint;
    // Item text, stepper glyphs, caption and footnote badge tint.
    Rgb bodyText;
    Rgb completedText;
    Rgb strikethrough;
    Rgb placeholderText;
    Rgb footerPlus;
    Rgb glow;
    Rgb titleText;
    // Header controls and the background of the progress steppers.
    Rgb headerControl;
    Rgb settingsControl;

    bool operator==(const ChecklistPanelPalette &) const = default;

    // Cached for the process; may run on any thread. No paper counts as white.
    static ChecklistPanelPalette resolved(const Rgb &accent, const std::optional<Rgb> &paper,
                                          const std::optional<StickyColor> &noteColor);
    // Uncached.
    static ChecklistPanelPalette make(const Rgb &accent, const std::optional<Rgb> &paper,
                                      const std::optional<StickyColor> &noteColor);
    // The same hue with the saturation capped and the brightness raised, opaque.
    static Rgb softenedAccent(const Rgb &color, double minimumBrightness, double maximumSaturation);
    // Dark paper takes the softened accent and the dark column of alphas. The luminance weighs
    // the channels as they are, without linearising.
    static bool isDarkPaper(const Rgb &paper);

    static ObjectColorCache<ChecklistPanelPalette> &cache();
};
