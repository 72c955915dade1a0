#pragma once

#include "model/codeblocks/SyntaxTheme.h"

#include <QtGui/QColor>
#include <optional>

enum class CodeThemePreset;

// The colours the block editor draws with: from the theme's palette, or, for the theme that
// follows its note, from the note's text colour (selections then keep the system's colours).
struct CodeEditorColors
{
    QColor base; // plain code text
    SyntaxTheme tokens;
    QColor lineNumbers;
    std::optional<QColor> selectionBackground;
    std::optional<QColor> selectionForeground;

    static CodeEditorColors of(CodeThemePreset preset, const QColor &textColor);
};
