#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QString>
#include <optional>

// Markdown typed at the caret: pure recognisers over the caret line's text before the caret
// (the prefix) and after it (the following text, line breaks trimmed). Offsets and lengths
// count UTF-16 units of the prefix.
namespace MarkdownShortcuts {

enum class InlineEmphasisKind : quint8 {
    Bold = 0,
    Italic = 1,
    BoldItalic = 2,
    Strikethrough = 3,
    None = 4
};

struct InlineEmphasisMatch
{
    TextRange wholeRange;   // the opening marker run to the end of the prefix
    TextRange contentRange; // between the marker runs
    InlineEmphasisKind kind = InlineEmphasisKind::None;

    bool operator==(const InlineEmphasisMatch &) const = default;
};

enum class ChecklistShortcut : quint8 { Unchecked = 0, Checked = 1, None = 2 };

// A word closed by "*", "**", "***", "_" or "~~" at the end of the prefix.
InlineEmphasisMatch detectInlineEmphasis(QStringView prefix, QStringView following);
// "[] ", "[ ] ", "[x] " or "[X] ", alone or after "- ", "* ", "+ " or a bullet; the text is the
// prefix after its leading tabs.
ChecklistShortcut detectChecklistShortcut(QStringView text);
// "# ", "## " or "### " as the whole prefix: the heading level.
std::optional<int> detectHeadingShortcut(QStringView prefix);

// What a list shortcut at the start of a line becomes.
struct ListShortcut
{
    enum class Kind : quint8 { Checklist = 0, Bullet = 1, Numbered = 2 };

    Kind kind = Kind::Bullet;
    QString marker;           // the list marker that replaces the typed token
    qsizetype tokenStart = 0; // after the leading tabs
    qsizetype tokenLength = 0;

    bool operator==(const ListShortcut &) const = default;
};

// "- ", "* " or "+ " (a bullet), a checklist shortcut, or one to three digits followed by
// ". " or ") " (a numbered item), as all of the prefix after its leading tabs.
std::optional<ListShortcut> detectListShortcut(QStringView prefix);

} // namespace MarkdownShortcuts
