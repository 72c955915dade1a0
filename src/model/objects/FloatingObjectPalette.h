#pragma once

#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/objects/ObjectColorCache.h"

#include <QtCore/QList>
#include <initializer_list>

enum class StickyColor : quint8;

// A dark ink, or white when white reads strictly better on every background.
Rgb contrastingTextColor(const QList<Rgb> &backgrounds);
// The key of a colour cache entry: the prefix, then each colour as "|RRGGBBAA" ("|-" when
// absent), then "|" and the note colour's stored value ("|-" when none).
QString colorCacheKey(QStringView prefix, std::initializer_list<std::optional<Rgb>> colors,
                      std::optional<StickyColor> noteColor);

// What an object view knows as it draws: its own colour, the accent it follows otherwise, and
// the note text it sits in, when it sits directly in one.
struct ObjectViewColors
{
    struct NoteText
    {
        std::optional<Rgb> paper;
        std::optional<StickyColor> noteColor;
    };

    std::optional<Rgb> objectColorOverride;
    Rgb accent;
    std::optional<NoteText> host;
};

// The colours an object view draws itself with, derived from its colour, the note's paper and
// the note's colour under minimum contrast ratios. Lookups are cached and may run on any
// thread.
struct FloatingObjectPalette
{
    Rgb accent;
    EmbeddedObjectSurface surface;
    Rgb control;
    Rgb accessory;
    Rgb selection;

    bool operator==(const FloatingObjectPalette &) const = default;

    // Uncached: the note colour's chrome colours when there is one, else the accent for all.
    static FloatingObjectPalette derive(const Rgb &accent, const std::optional<Rgb> &paper,
                                        const std::optional<StickyColor> &noteColor);
    static FloatingObjectPalette forRole(const Rgb &accent, const std::optional<Rgb> &paper,
                                         const std::optional<StickyColor> &noteColor);
    // An object with a colour of its own: built from that colour alone, never the note's.
    static FloatingObjectPalette forObjectOverride(const Rgb &objectColor,
                                                   const std::optional<Rgb> &paper);
    static FloatingObjectPalette forView(const ObjectViewColors &view);

    // Text and control glyphs on the surface: the accent (control) colour mixed into the
    // surface by the strength, raised to a readable contrast; higher with Increase Contrast.
    Rgb textColor(double strength) const;
    Rgb controlColor(double strength) const;

    static ObjectColorCache<FloatingObjectPalette> &paletteCache();
    static ObjectColorCache<Rgb> &textColorCache();
};
