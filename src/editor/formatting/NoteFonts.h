#pragma once

#include "model/appearance/fonts/NoteFontChoice.h"

#include <QtGui/QFont>
#include <optional>

// The typefaces of note text. Sizes are points; the fonts carry point sizes, which the note
// editors lay out one point to a pixel.
namespace NoteFonts {

// The system font of a preset style; the rounded style falls back to the system font where
// the desktop has no rounded face.
QFont systemFont(NoteFontStyle style, double points, QFont::Weight weight = QFont::Normal);
// The installed face the choice names (its PostScript name, then its family's preferred face,
// then the family); nothing when none is installed.
std::optional<QFont> resolveInstalledFont(const NoteFontChoice &choice, double points);
// The choice's font: its preset, else its installed face (made bold or italic as asked), else
// its preset or fallback style.
QFont fontForChoice(const NoteFontChoice &choice, double points, QFont::Weight weight, bool italic);

} // namespace NoteFonts
