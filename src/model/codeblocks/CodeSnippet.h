#pragma once

#include "model/codeblocks/CodeThemePreset.h"
#include "model/values/Json.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QUuid>

// A code or text block inside the note text, or a block as its editor window shows it. A text
// block is one whose language is exactly "Text".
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
    // A text block's rich text, as RTF.
    std::optional<QByteArray> richTextData;
    // The text colour that counted as uncoloured when the rich text was saved (six hex digits).
    std::optional<QString> richTextBaseColorHex;
    // Members written by a newer version, kept and written back; not part of equality.
    QJsonObject unknownMembers;

    bool isTextBlock() const { return language == QLatin1StringView("Text"); }

    bool operator==(const CodeSnippet &other) const;
};

// Every key is read on its own and falls back to its default; only a value that is not an
// object fails.
MIRVO_DECLARE_JSON(CodeSnippet)
