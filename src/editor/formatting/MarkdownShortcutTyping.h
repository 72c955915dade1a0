#pragma once

#include <QtCore/QtGlobal>

class MirvoTextView;
namespace MarkdownShortcuts {
struct InlineEmphasisMatch;
struct ListShortcut;
} // namespace MarkdownShortcuts

// Markdown typed at the caret of one text view: after typed text, an emphasis closed at the
// caret, a list token or "#"s at the start of the line become formatting, and a term typed
// between two "!" becomes a keyword pill, each an undo step of its own. Owned by the view; the
// note's setting (markdownShortcutsEnabled) switches the markdown off, never the pills.
class MarkdownShortcutTyping
{
public:
    explicit MarkdownShortcutTyping(MirvoTextView &view);
    MarkdownShortcutTyping(const MarkdownShortcutTyping &) = delete;
    MarkdownShortcutTyping &operator=(const MarkdownShortcutTyping &) = delete;

    // True when one shortcut was applied.
    bool applyMarkdownShortcuts();

private:
    bool applyInlineEmphasis(const MarkdownShortcuts::InlineEmphasisMatch &match,
                             qsizetype lineStart);
    void applyListShortcut(const MarkdownShortcuts::ListShortcut &shortcut, qsizetype lineStart,
                           qsizetype restLength);
    void applyHeadingShortcut(int level, qsizetype lineStart, qsizetype prefixLength);

    MirvoTextView &m_view;
};
