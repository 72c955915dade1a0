#pragma once

#include <QtCore/QString>

struct NoteRecord;

// The paper of a note: its custom theme's surfaces, else its palette colour's, all dark paper in
// dark mode where the colour has one. The border is the accent in light mode; in dark mode it
// is the dark header colour (or the dark paper without one).
struct NotePaperColors
{
    QString topHex;
    QString bottomHex;
    QString headerHex;
    QString properBorderHex;   // the border in light mode
    QString resolvedBorderHex; // the border in the given mode

    bool operator==(const NotePaperColors &) const = default;

    static NotePaperColors of(const NoteRecord &note, bool darkMode);
};
