#pragma once

#include "model/objects/code/CodeThemePreset.h"
#include "model/values/RetainedJson.h"

#include <QtCore/QByteArray>
#include <QtCore/QUuid>

// A code or text block inside the note text, or a block as its editor window shows it. Its
// own rules come with the code blocks; until then the members below are modelled and the rest
// of its object is kept as read.
struct CodeSnippet
{
    // The spaces a Tab inserts; a stored width outside these is held to them when read.
    static constexpr int minimumTabSize = 1;
    static constexpr int maximumTabSize = 16;

    QUuid id;
    std::optional<QString> title;
    QString code;
    std::optional<QString> language;
    bool wrapLines = true;
    bool showLineNumbers = true;
    int tabSize = 4;
    CodeThemePreset codeTheme = CodeThemePreset::mirvoDefault;
    std::optional<QByteArray> richTextData;
    std::optional<QString> richTextBaseColorHex;
    RetainedJson retained;

    bool operator==(const CodeSnippet &other) const;
};

MIRVO_DECLARE_JSON(CodeSnippet)
