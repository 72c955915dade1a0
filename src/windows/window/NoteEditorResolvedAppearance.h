#pragma once

#include "model/appearance/NoteChromeAccentPalette.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

struct NoteRecord;

// Every colour of one note that its editor and embedded title use, resolved once per redraw
// from the record and the application's dark mode. Hex strings, six digits without "#".
struct NoteEditorResolvedAppearance
{
    bool noteThemeIsDark = false;
    QString topHex;
    QString bottomHex;
    QString headerHex;
    QString textHex;
    std::optional<QString> legacyAutomaticTextHex;
    NoteChromeAccentPalette chromeAccents;
    std::optional<QStringList> rainbowTextHexes;
    std::optional<QString> titleDividerHex;

    bool operator==(const NoteEditorResolvedAppearance &) const = default;

    // `noteThemeIsDark` is stored as given; the colours follow the app-wide dark mode.
    static NoteEditorResolvedAppearance resolve(const NoteRecord &note, bool noteThemeIsDark);
};
