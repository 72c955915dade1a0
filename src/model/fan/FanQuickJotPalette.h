#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QHash>
#include <QtCore/QString>

class QColor;

// The colours of the fan's quick-jot box, worked out from the note's paper and text: a dark,
// saturated fill on a light paper and a pale one on a dark paper, its hue the saturation-weighted
// mean of the paper's two hues; ink that reads on it at a WCAG ratio of 4.5; an accent between
// the two for the reminder underline, the alarm and the bar's primary button.
struct FanQuickJotPalette
{
    Rgb bg;
    Rgb ink;
    Rgb accent;
    bool noteIsLight = false;

    bool operator==(const FanQuickJotPalette &) const = default;

    // Hex strings as notes store them; "#" is dropped and anything else but six hex digits
    // reads as mid grey.
    static FanQuickJotPalette derived(QStringView topHex, QStringView bottomHex,
                                      QStringView textHex);
    // Each channel a + (b − a) × t, opaque.
    static Rgb mix(const Rgb &a, const Rgb &b, double t);
    // One of the palette's colours drawn at that share of its own opacity.
    static QColor faded(const Rgb &color, double opacity);
};

// Palettes already worked out, by their three hex strings. Emptied before it would take a
// 98th entry: boxes come and go with the overview, and few papers repeat. Main thread only.
class FanQuickJotPaletteCache
{
public:
    static constexpr qsizetype entryLimit = 97;

    // The program's cache, shared by every box.
    static FanQuickJotPaletteCache &shared();

    FanQuickJotPalette palette(const QString &topHex, const QString &bottomHex,
                               const QString &textHex);
    qsizetype size() const { return m_entries.size(); }
    bool contains(const QString &topHex, const QString &bottomHex, const QString &textHex) const;

private:
    QHash<QString, FanQuickJotPalette> m_entries;
};
