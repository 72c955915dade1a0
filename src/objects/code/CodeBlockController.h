#pragma once

#include "model/codeblocks/CodeSnippet.h"
#include "objects/code/CodeBlockTheme.h"

#include <QtCore/QObject>

class FloatingObjectHost;
class MirvoTextView;

// What a note's text view knows of its code blocks besides the floating ones: the note's
// block colours, which the editor bridge gives on every update, and the blocks inside the
// text (none until such blocks exist). One per text view, made on first use.
class CodeBlockController final : public QObject
{
    Q_OBJECT

public:
    static CodeBlockController &of(FloatingObjectHost &host);

    const std::optional<CodeBlockTheme> &theme() const { return m_theme; }
    // A different theme reaches the blocks' open editor windows; none clears it.
    void setTheme(const std::optional<CodeBlockTheme> &theme);
    const QList<CodeSnippet> &codeBlocks() const { return m_codeBlocks; }

Q_SIGNALS:
    void themeChanged();

private:
    explicit CodeBlockController(FloatingObjectHost &host);

    std::optional<CodeBlockTheme> m_theme;
    QList<CodeSnippet> m_codeBlocks;
};

// The code blocks' notifications across the program: "mirvoCodeBlocksChanged", with the text
// view whose blocks changed, tells a note's code search to read its snippets again.
class CodeBlocksHub final : public QObject
{
    Q_OBJECT

public:
    static constexpr auto codeBlocksChangedName = "mirvoCodeBlocksChanged";

    static CodeBlocksHub &shared();

Q_SIGNALS:
    void codeBlocksChanged(MirvoTextView *textView);
};
