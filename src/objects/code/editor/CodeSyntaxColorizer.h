#pragma once

#include "model/codeblocks/SyntaxHighlighter.h"
#include "model/codeblocks/SyntaxTheme.h"

#include <QtGui/QSyntaxHighlighter>
#include <QtGui/QTextLayout>
#include <optional>

// Colours a code editor's document without touching it: tokens of the whole text, kept for the
// text revision they were made from (the document's own revision also moves with recolouring), are laid over each block as display formats, so
// colouring is no undo step and no content change. Between an edit and the next recolouring the
// tokens after the edit move with the text and those it touched are dropped. A recolouring
// tokenizes once and redraws only the blocks whose tokens or colours changed.
class CodeSyntaxColorizer final : public QSyntaxHighlighter
{
public:
    explicit CodeSyntaxColorizer(QTextDocument *document);

    // The language to colour as (none: nothing is coloured) and the token colours.
    void setColoring(std::optional<HighlightLanguage> language, const SyntaxTheme &theme);
    // Tokenizes the text when it changed since the last time, then redraws what differs.
    void recolorNow();

protected:
    void highlightBlock(const QString &text) override;

private:
    void followEdit(int position, int removed, int added);
    int blockSignature(int position, int length) const;
    // The token colours of a block's text, relative to its start.
    QList<QTextLayout::FormatRange> formatsFor(int position, int length) const;
    // The first token ending after the position.
    qsizetype firstTokenEndingAfter(int position) const;

    std::optional<HighlightLanguage> m_language;
    SyntaxTheme m_theme;
    // Bumped when the colours change, so that every block's signature changes with them.
    int m_generation = 0;
    // Counts the edits of the text; the tokens are those of edit `m_revision` (-1: none yet).
    int m_textRevision = 0;
    int m_revision = -1;
    QList<SyntaxSpan> m_tokens; // not plain, ascending
};
