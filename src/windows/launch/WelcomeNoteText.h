#pragma once

#include "model/values/Geometry.h"
#include "model/values/Rgb.h"

#include <QtCore/QString>

struct NoteRecord;

// The pure rules of the first launch's welcome note: where it stands and the colour its
// text takes.
namespace WelcomeNoteText {

// 24 points in from the top-left corner of the visible frame, before fitting.
Rect frame(const Rect &visibleFrame, Size size);

// The hex of the note's text: its own text colour, else the text colour of its custom paper,
// else its colour's dark accent in dark mode (its text colour without one), else its text
// colour.
QString noteTextHex(const NoteRecord &record, bool darkMode);
// Any "#" removed; six hex digits give the colour, anything else 50 % grey.
Rgb parsedTextColor(QStringView hex);
Rgb noteTextColor(const NoteRecord &record, bool darkMode);

} // namespace WelcomeNoteText
