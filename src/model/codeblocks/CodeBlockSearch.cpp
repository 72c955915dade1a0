#include "model/codeblocks/CodeBlockSearch.h"

#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/codeblocks/CodeTextLineMetrics.h"
#include "model/codeblocks/CodeTextSearch.h"

#include <algorithm>

struct CodeBlockSearchIndex::Block
{
    explicit Block(const QString &code)
        : search(code)
        , lines(CodeTextLineMetrics::logicalLines(code))
    {
    }

    CodeTextSearch search;
    QList<CodeTextLineMetrics::LogicalLine> lines;
};

CodeBlockSearchIndex::CodeBlockSearchIndex() = default;
CodeBlockSearchIndex::~CodeBlockSearchIndex() = default;

void CodeBlockSearchIndex::setSnippets(const QList<CodeSnippet> &snippets)
{
    QList<std::shared_ptr<const Block>> blocks;
    blocks.reserve(snippets.size());
    m_languages.clear();
    for (const CodeSnippet &snippet : snippets) {
        const auto kept = std::find_if(m_blocks.cbegin(), m_blocks.cend(), [&](const auto &b) {
            return b->search.text() == snippet.code;
        });
        blocks.append(kept != m_blocks.cend() ? *kept : std::make_shared<const Block>(snippet.code));
        m_languages.append(CodeBlockLanguages::resolvedLanguage(snippet.language, snippet.code));
    }
    m_snippets = snippets;
    m_blocks = std::move(blocks);
}

QList<CodeBlockSearchMatch> CodeBlockSearchIndex::matches(const QString &query) const
{
    QList<CodeBlockSearchMatch> found;
    for (qsizetype index = 0; index < m_snippets.size(); ++index) {
        const CodeSnippet &snippet = m_snippets.at(index);
        const Block &block = *m_blocks.at(index);
        const QList<TextRange> hits = block.search.findAll(query);
        if (hits.isEmpty())
            continue;
        const std::optional<QString> &language = m_languages.at(index);
        const QString blockID = snippet.id.toString(QUuid::WithoutBraces).toUpper() + u':';
        qsizetype lastLine = -1;
        for (const TextRange &hit : hits) {
            const auto line = std::upper_bound(
                block.lines.cbegin(), block.lines.cend(), hit.location,
                [](qsizetype location, const auto &l) { return location < l.contentRange.location; });
            const qsizetype lineIndex = std::distance(block.lines.cbegin(), line) - 1;
            const TextRange content = block.lines.at(lineIndex).contentRange;
            if (lineIndex == lastLine || hit.end() > content.end())
                continue;
            lastLine = lineIndex;
            CodeBlockSearchMatch match;
            match.snippetIndex = int(index + 1);
            match.snippetID = snippet.id;
            match.language = language;
            match.lineNumber = int(lineIndex + 1);
            match.line = snippet.code.mid(content.location, content.length);
            match.matchRangeInLine = {hit.location - content.location, hit.length};
            match.matchRangeInSnippet = hit;
            match.id = blockID + QString::number(match.lineNumber) + u':' +
                       QString::number(match.matchRangeInLine.location);
            found.append(match);
        }
    }
    return found;
}
