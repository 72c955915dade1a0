#pragma once

#include "model/codeblocks/CodeSnippet.h"
#include "model/codeblocks/CodeThemePreset.h"
#include "model/objects/FloatingObjectBase.h"

#include <QtCore/QByteArray>
#include <QtCore/QUuid>

// A block of code over the note, or a block of rich text when its language is "Text".
struct FloatingCodeBlock : PlacedFloatingObject
{
    static constexpr int minimumTabSize = CodeSnippet::minimumTabSize;
    static constexpr int maximumTabSize = CodeSnippet::maximumTabSize;

    std::optional<QString> title;
    QString code;
    std::optional<QString> language;
    double width = 320;
    double height = 200;
    std::optional<QString> caption;
    std::optional<QUuid> footnoteID;
    bool isOutlined = false;
    bool wrapLines = true;
    bool showLineNumbers = true;
    int tabSize = 4;
    CodeThemePreset codeTheme = CodeThemePreset::mirvoDefault;
    // A text block's rich text, as RTF.
    std::optional<QByteArray> richTextData;
    // Stored as the code block views wrote it, not normalised.
    std::optional<QString> richTextBaseColorHex;

    bool isTextBlock() const { return language == QLatin1StringView("Text"); }

    bool operator==(const FloatingCodeBlock &other) const;
};

// Every key is read on its own and falls back to its default; only a value that is not an
// object fails.
template<> struct Json<FloatingCodeBlock> : FloatingObjectRecord<FloatingCodeBlock>
{};
