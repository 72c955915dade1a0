/*
 * Keeps a sorted token list for a document and lays it over the blocks as display formats. An edit
 * first passes through followEdit, which shifts the tokens, and then through highlightBlock, which
 * repaints the edited blocks from them. recolorNow tokenizes again if the text or language
 * changed, then compares each block's stored signature with a fresh one to find those to redraw.
 */
#include "objects/code/editor/CodeSyntaxColorizer.h"

#include <QtCore/QHash>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <algorithm>

// The cast picks the base constructor that only sets a parent; the one taking a document would
// attach its own handler before followEdit is connected.
CodeSyntaxColorizer::CodeSyntaxColorizer(QTextDocument *document)
    : QSyntaxHighlighter(static_cast<QObject *>(document))
{
    // Connected before the highlighter's own handler, which reformats the edited blocks with
    // tokens that already follow the edit.
    connect(document, &QTextDocument::contentsChange, this, &CodeSyntaxColorizer::followEdit);
    setDocument(document);
}

void CodeSyntaxColorizer::setColoring(std::optional<HighlightLanguage> language,
                                      const SyntaxTheme &theme)
{
    if (language == m_language && theme == m_theme)
        return;
    // Tokens depend on the language but not on the theme, so a new theme keeps them. No text
    // revision is -1, which makes the next recolorNow tokenize.
    if (language != m_language)
        m_revision = -1;
    m_language = language;
    m_theme = theme;
    ++m_generation;
}

void CodeSyntaxColorizer::recolorNow()
{
    QTextDocument *doc = document();
    if (!doc)
        return;
    if (m_revision != m_textRevision) {
        m_tokens.clear();
        if (m_language) {
            QString text = doc->toRawText();
            // One character replaces one, so token locations remain document positions.
            text.replace(QChar::ParagraphSeparator, u'\n');
            for (const SyntaxSpan &span : SyntaxHighlighter::tokenize(text, *m_language))
                if (span.token != SyntaxToken::plain)
                    m_tokens.append(span);
        }
        m_revision = m_textRevision;
    }
    // The changed blocks take their formats directly and the document is laid out once for
    // all of them: redrawing them one by one lays out every later block each time.
    int dirtyFrom = -1;
    int dirtyTo = -1;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const int signature = blockSignature(block.position(), block.length());
        if (block.userState() == signature)
            continue;
        // A block's length counts its separator, which takes no format: "int" has length 4 and 3
        // characters to colour.
        block.layout()->setFormats(formatsFor(block.position(), block.length() - 1));
        block.setUserState(signature);
        if (dirtyFrom < 0)
            dirtyFrom = block.position();
        dirtyTo = block.position() + block.length();
    }
    if (dirtyFrom >= 0)
        doc->markContentsDirty(dirtyFrom, dirtyTo - dirtyFrom);
}

void CodeSyntaxColorizer::followEdit(int position, int removed, int added)
{
    ++m_textRevision;
    const int delta = added - removed;
    // Inserting 2 characters at 5 drops a token spanning 4 to 7 and moves one at 10 to 12. A token
    // that ends or starts exactly at 5 is kept.
    const auto touched = [&](const SyntaxSpan &span) {
        return span.location < position + removed && span.location + span.length > position;
    };
    m_tokens.removeIf(touched);
    for (SyntaxSpan &span : m_tokens)
        if (span.location >= position + removed)
            span.location += delta;
}

qsizetype CodeSyntaxColorizer::firstTokenEndingAfter(int position) const
{
    // The search relies on token ends ascending. With tokens spanning 0 to 3 and 5 to 9, position
    // 3 yields index 1.
    const auto found = std::upper_bound(m_tokens.cbegin(), m_tokens.cend(), position,
                                        [](int at, const SyntaxSpan &span) {
                                            return at < span.location + span.length;
                                        });
    return found - m_tokens.cbegin();
}

int CodeSyntaxColorizer::blockSignature(int position, int length) const
{
    size_t hash = qHash(m_generation);
    // Locations are hashed relative to the block, so a block merely pushed down by a new line
    // above keeps its signature and is not redrawn.
    for (qsizetype i = firstTokenEndingAfter(position);
         i < m_tokens.size() && m_tokens[i].location < position + length; ++i)
        hash = qHashMulti(hash, m_tokens[i].location - position, m_tokens[i].length,
                          int(m_tokens[i].token));
    // Block states below 0 mean "never set".
    return int(hash & 0x7fffffff);
}

QList<QTextLayout::FormatRange> CodeSyntaxColorizer::formatsFor(int position, int length) const
{
    QList<QTextLayout::FormatRange> formats;
    const int end = position + length;
    for (qsizetype i = firstTokenEndingAfter(position);
         i < m_tokens.size() && m_tokens[i].location < end; ++i) {
        const SyntaxSpan &span = m_tokens[i];
        // A token may span several blocks, so it is cut to this one: for a block at 20, a token
        // spanning 15 to 23 gives start 0 and length 3.
        const int from = std::max<int>(int(span.location), position);
        const int to = std::min<int>(int(span.location + span.length), end);
        if (to <= from)
            continue;
        QTextLayout::FormatRange range;
        range.start = from - position;
        range.length = to - from;
        range.format.setForeground(m_theme.colorOf(span.token).toQColor());
        formats.append(range);
    }
    return formats;
}

void CodeSyntaxColorizer::highlightBlock(const QString &text)
{
    const int position = currentBlock().position();
    for (const QTextLayout::FormatRange &range : formatsFor(position, int(text.size())))
        setFormat(range.start, range.length, range.format);
    // Stores the signature recolorNow compares with, so blocks already painted with the right
    // tokens are skipped there.
    setCurrentBlockState(blockSignature(position, currentBlock().length()));
}
