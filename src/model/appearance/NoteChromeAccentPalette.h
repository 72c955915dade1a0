#pragma once

#include <QtCore/QString>

// The colours of the four controls in a note's title area.
struct NoteChromeAccentPalette
{
    QString resizeHex;
    QString closeHex;
    QString settingsHex;
    QString radioHex;

    bool operator==(const NoteChromeAccentPalette &) const = default;
};
