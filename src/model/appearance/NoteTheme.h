#pragma once

#include <QtCore/QString>

// The surface colours a custom hex colour yields.
struct NoteTheme
{
    QString topHex;
    QString bottomHex;
    QString headerHex;
    QString borderHex;
    QString textHex;       // the custom colour raised to a readable contrast on the surfaces
    QString legacyTextHex; // light on a dark top, dark on a light one

    bool operator==(const NoteTheme &) const = default;

    // Never fails: a hex without six characters after dropping every "#" derives from black.
    static NoteTheme fromCustomHex(QStringView hex);
};
