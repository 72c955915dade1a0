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

// Stored text runs drawn in the old text colour (each channel within 3/255) take the new one,
// keeping their own alpha; runs in any other colour keep theirs. A hex that does not parse is
// read as mid grey. A stored text that cannot be read or written again stays as it was.
void recolorTextRuns(NoteRecord &record, const QString &oldHex, const QString &newHex);

// What the note's opacity sliders and link toggle change. The note's opacity carries the text
// opacity along while the two are linked; linking or unlinking starts the text at the note's.
void applyOpacity(NoteRecord &record, double opacity);
void applyTextOpacity(NoteRecord &record, double textOpacity);
void setTextOpacityLinked(NoteRecord &record, bool linked);
