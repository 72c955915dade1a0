#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

// The note's block colours, which a block themed mirvoDefault follows: its header and text
// colours (six hex digits), the opacities of its surface and text, the note's base font size
// and, when the note writes in rainbow colours, their hexes.
struct CodeBlockTheme
{
    QString headerHex;
    QString textHex;
    double opacity = 1;
    double textOpacity = 1;
    double baseFontSize = 13;
    std::optional<QStringList> rainbowTextHexes;

    // Field by field; a NaN number equals nothing.
    bool operator==(const CodeBlockTheme &other) const;
};
