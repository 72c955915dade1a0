#pragma once

#include <QtCore/QString>

// One face of an installed font family as fontconfig lists it. The weight is on the OpenType
// scale that QFont::Weight uses (regular 400, bold 700); the width on fontconfig's (normal 100).
struct InstalledFontFace
{
    QString family;
    QString styleName;
    QString postScriptName; // empty when the face has none
    int weight = 400;
    bool italic = false; // italic or oblique
    int width = 100;
    QString file;
    int index = 0;

    bool operator==(const InstalledFontFace &) const = default;

    // Semibold and heavier, as the bold trait counts it.
    bool isBold() const { return weight >= 600; }
};
