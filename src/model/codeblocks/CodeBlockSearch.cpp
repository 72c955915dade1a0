/*
 * Searches the code of a list of blocks and reports at most one match per line. setSnippets builds
 * a new corpus, reusing what it can from the last one; matches folds the query, scans the blocks
 * and returns small hits together with a shared pointer to the corpus. The details of a match are
 * worked out from these only when asked for. Hits are stored in block and line order, and indexOf
 * depends on that order for its binary search.
 */
#include "model/codeblocks/CodeBlockSearch.h"

#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/codeblocks/CodeTextLineMetrics.h"
#include "model/codeblocks/CodeTextSearch.h"

#include <QtCore/QStringMatcher>
#include <algorithm>

namespace {

// The searchable form of one code text and its lines, both made from the same string so that their
// offsets agree. Corpora share it by pointer and do not change it.
struct Block
{
    explicit Block(const QString &code)
        : search(code)
        , lines(CodeTextLineMetrics::logicalLines(code))
    {
    }

    CodeTextSearch search;
    QList<CodeTextLineMetrics::LogicalLine> lines;
};

bool hasLineBreak(QStringView term)
{
    return std::any_of(term.cbegin(), term.cend(), [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
    });
}

} // namespace

// One set of blocks as searched: never changed once made, so matches made from it stay valid
// after the index moves on to newer blocks.
struct CodeBlockSearchCorpus
{
    // The four lists run parallel: the same index in each means the same block.
    QList<CodeSnippet> snippets;
    QList<std::shared_ptr<const Block>> blocks;
    // Resolved when the blocks are set: detection hashes the whole code.
    QList<std::optional<QString>> languages;
    // Each block's upper-case UUID and a colon, the start of its matches' ids.
    QList<QString> idPrefixes;
};

CodeBlockSearchMatches::CodeBlockSearchMatches() = default;
CodeBlockSearchMatches::~CodeBlockSearchMatches() = default;
CodeBlockSearchMatches::CodeBlockSearchMatches(const CodeBlockSearchMatches &) = default;
CodeBlockSearchMatches &CodeBlockSearchMatches::operator=(const CodeBlockSearchMatches &) = default;

TextRange CodeBlockSearchMatches::contentOf(const Hit &hit) const
{
    return m_corpus->blocks.at(hit.block)->lines.at(hit.line).contentRange;
}

// The line counts from 1 and the column from 0: a hit 5 units into the third line ends in "3:5".
QString CodeBlockSearchMatches::id(qsizetype index) const
{
    const Hit &hit = m_hits.at(index);
    return m_corpus->idPrefixes.at(hit.block) + QString::number(hit.line + 1) + u':' +
           QString::number(hit.range.location - contentOf(hit).location);
}

const std::optional<QString> &CodeBlockSearchMatches::language(qsizetype index) const
{
    return m_corpus->languages.at(m_hits.at(index).block);
}

QString CodeBlockSearchMatches::line(qsizetype index) const
{
    const Hit &hit = m_hits.at(index);
    const TextRange content = contentOf(hit);
    return m_corpus->snippets.at(hit.block).code.mid(content.location, content.length);
}

CodeBlockSearchMatch CodeBlockSearchMatches::at(qsizetype index) const
{
    const Hit &hit = m_hits.at(index);
    const TextRange content = contentOf(hit);
    CodeBlockSearchMatch match;
    match.id = id(index);
    match.snippetIndex = hit.block + 1;
    match.snippetID = m_corpus->snippets.at(hit.block).id;
    match.language = language(index);
    match.lineNumber = hit.line + 1;
    match.line = line(index);
    // A hit at 25 in a line starting at 20 is at 5 within the line.
    match.matchRangeInLine = {hit.range.location - content.location, hit.range.length};
    match.matchRangeInSnippet = hit.range;
    return match;
}

std::optional<qsizetype> CodeBlockSearchMatches::indexOf(const QString &id) const
{
    // "UUID:line:column": the block and line lead to the one hit that can have it.
    const qsizetype columnColon = id.lastIndexOf(u':');
    // A colon at 0 is excluded because a start of -1 would make lastIndexOf search from the end of
    // the text.
    const qsizetype lineColon = columnColon > 0 ? id.lastIndexOf(u':', columnColon - 1) : -1;
    if (!m_corpus || lineColon < 0)
        return std::nullopt;
    const QStringView prefix = QStringView(id).first(lineColon + 1);
    bool lineOK = false;
    bool columnOK = false;
    const int line = QStringView(id).sliced(lineColon + 1, columnColon - lineColon - 1).toInt(&lineOK) - 1;
    const qsizetype column = QStringView(id).sliced(columnColon + 1).toLongLong(&columnOK);
    if (!lineOK || !columnOK)
        return std::nullopt;
    // The loop goes on after a block without the hit, so blocks that share a UUID are each tried.
    for (int block = 0; block < m_corpus->idPrefixes.size(); ++block) {
        if (m_corpus->idPrefixes.at(block) != prefix)
            continue;
        const auto found = std::lower_bound(
            m_hits.cbegin(), m_hits.cend(), std::pair(block, line), [](const Hit &h, auto key) {
                return std::pair(h.block, h.line) < key;
            });
        // The line's hit may stand at another column after a change of query, so the column has to
        // agree as well.
        if (found != m_hits.cend() && found->block == block && found->line == line &&
            found->range.location - contentOf(*found).location == column)
            return std::distance(m_hits.cbegin(), found);
    }
    return std::nullopt;
}

CodeBlockSearchIndex::CodeBlockSearchIndex()
    : m_corpus(std::make_shared<const CodeBlockSearchCorpus>())
{
}

CodeBlockSearchIndex::~CodeBlockSearchIndex() = default;

const QList<CodeSnippet> &CodeBlockSearchIndex::snippets() const
{
    return m_corpus->snippets;
}

void CodeBlockSearchIndex::setSnippets(const QList<CodeSnippet> &snippets)
{
    // An equal list keeps the corpus and with it the last result.
    if (snippets == m_corpus->snippets)
        return;
    // Refers into the current corpus, which must stay in place until the loop below has taken over
    // everything reusable.
    const CodeBlockSearchCorpus &old = *m_corpus;
    auto corpus = std::make_shared<CodeBlockSearchCorpus>();
    corpus->snippets = snippets;
    for (const CodeSnippet &snippet : snippets) {
        const auto kept = std::find_if(old.snippets.cbegin(), old.snippets.cend(),
                                       [&](const CodeSnippet &s) { return s.code == snippet.code; });
        const qsizetype keptIndex = std::distance(old.snippets.cbegin(), kept);
        if (kept == old.snippets.cend()) {
            corpus->blocks.append(std::make_shared<const Block>(snippet.code));
            corpus->languages.append(
                CodeBlockLanguages::resolvedLanguage(snippet.language, snippet.code));
        } else {
            corpus->blocks.append(old.blocks.at(keptIndex));
            // The answer depends on the stored language as well as the code, so the old one serves
            // only if both are equal.
            corpus->languages.append(
                kept->language == snippet.language
                    ? old.languages.at(keptIndex)
                    : CodeBlockLanguages::resolvedLanguage(snippet.language, snippet.code));
        }
        corpus->idPrefixes.append(snippet.id.toString(QUuid::WithoutBraces).toUpper() + u':');
    }
    // Swaps the pointer and leaves the old corpus untouched for matches still holding it.
    m_corpus = std::move(corpus);
    m_lastTerm.clear();
    m_lastMatches = {};
}

CodeBlockSearchMatches CodeBlockSearchIndex::matches(const QString &query) const
{
    const QString term = CodeTextSearch::foldedQuery(query);
    // The term alone is not enough: an empty query equals the cleared m_lastTerm, while
    // m_lastMatches then belongs to no corpus.
    if (term == m_lastTerm && m_lastMatches.m_corpus == m_corpus)
        return m_lastMatches;
    CodeBlockSearchMatches found;
    found.m_corpus = m_corpus;
    // Every line is searched on its own, so a term spanning a line break can never be found.
    if (!term.isEmpty() && !hasLineBreak(term)) {
        const QStringMatcher matcher(term);
        for (int index = 0; index < m_corpus->blocks.size(); ++index) {
            const Block &block = *m_corpus->blocks.at(index);
            auto line = block.lines.cbegin();
            CodeTextSearch::Scan scan;
            qsizetype from = 0;
            while (const std::optional<TextRange> hit = block.search.findNext(matcher, from, scan)) {
                // Finds the first line starting after the hit and steps back one: with lines at 0,
                // 10 and 20, a hit at 14 gives the one at 10. Hits only move forward, so the
                // search starts from the last line found.
                line = std::upper_bound(line, block.lines.cend(), hit->location,
                                        [](qsizetype location, const auto &l) {
                                            return location < l.contentRange.location;
                                        }) - 1;
                found.m_hits.append({index, int(std::distance(block.lines.cbegin(), line)), *hit});
                // The first hit of a line stands for it: go on from the next line.
                from = line->end();
            }
        }
    }
    m_lastTerm = term;
    m_lastMatches = found;
    return found;
}
