#pragma once

#include "model/appearance/StickyColor.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

struct NoteRecord;

// The colour state of one note, kept so a colour change can be undone.
struct NotePaletteSnapshot
{
    QUuid id;
    StickyColor color = StickyColor::Yellow;
    std::optional<QString> customColorHex;
    std::optional<QString> customTextColorHex;
    double opacity = 1;
    double textOpacity = 1;
    bool isTextOpacityLinked = true;

    static NotePaletteSnapshot of(const NoteRecord &record);

    bool operator==(const NotePaletteSnapshot &) const = default;
};

// The text opacity a theme brings: Matrix glows at 0.85, every other colour is opaque.
double themeTextOpacity(StickyColor color);

// Gives the note a palette colour: custom colours give way to it, a theme brings its own
// opacities, and text runs in the old text colour follow to the new one.
void applyColorToRecord(StickyColor color, NoteRecord &record);
// Puts back the colours and opacities of the snapshot and re-tints the text to match.
void applyPaletteSnapshotToRecord(const NotePaletteSnapshot &snapshot, NoteRecord &record);
// Drops the custom text colour; text drawn in it takes the colour the note shows without it.
void clearCustomTextColor(NoteRecord &record);
