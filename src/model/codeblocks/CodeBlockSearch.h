#pragma once

#include "model/codeblocks/CodeSnippet.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <memory>
#include <optional>

// One line of a block that holds the query, at its first hit in that line.
struct CodeBlockSearchMatch
{
    // The block's upper-case UUID, the line number and the column, joined by colons: a hit
    // keeps it while the query grows and it stays where it is.
    QString id;
    int snippetIndex = 0; // from 1, in the searched list
    QUuid snippetID;
    std::optional<QString> language;
    int lineNumber = 0; // from 1
    QString line;       // without its terminator
    TextRange matchRangeInLine;
    TextRange matchRangeInSnippet;

    bool operator==(const CodeBlockSearchMatch &) const = default;
};

struct CodeBlockSearchCorpus;

// The matches of one query over one set of blocks, by block, then line. A search with tens of
// thousands of hits keeps only where each one is; a match's record and its line's text are
// made when asked for, so a list shows the few rows on screen at the cost of those alone.
class CodeBlockSearchMatches final
{
public:
    CodeBlockSearchMatches();
    ~CodeBlockSearchMatches();
    CodeBlockSearchMatches(const CodeBlockSearchMatches &);
    CodeBlockSearchMatches &operator=(const CodeBlockSearchMatches &);

    qsizetype size() const { return m_hits.size(); }
    bool isEmpty() const { return m_hits.isEmpty(); }
    CodeBlockSearchMatch at(qsizetype index) const;
    CodeBlockSearchMatch operator[](qsizetype index) const { return at(index); }

    // Parts of a match without making its record.
    QString id(qsizetype index) const;
    int snippetIndex(qsizetype index) const { return m_hits.at(index).block + 1; }
    int lineNumber(qsizetype index) const { return m_hits.at(index).line + 1; }
    const std::optional<QString> &language(qsizetype index) const;
    QString line(qsizetype index) const;
    // Where the match with this id stands; none when no match has it.
    std::optional<qsizetype> indexOf(const QString &id) const;

private:
    friend class CodeBlockSearchIndex;
    struct Hit
    {
        int block;
        int line;
        TextRange range; // in the block's code
    };
    TextRange contentOf(const Hit &hit) const;

    std::shared_ptr<const CodeBlockSearchCorpus> m_corpus;
    QList<Hit> m_hits;
};

// A note's blocks prepared for the search across all of them. Each block's folded text and
// lines are kept until its code changes, and the last query's matches until the blocks or the
// query change, so a keystroke costs only one scan of each block.
class CodeBlockSearchIndex final
{
public:
    CodeBlockSearchIndex();
    ~CodeBlockSearchIndex();

    void setSnippets(const QList<CodeSnippet> &snippets);
    const QList<CodeSnippet> &snippets() const;
    // At most one a line, at its first hit. A query with a line break finds nothing.
    CodeBlockSearchMatches matches(const QString &query) const;

private:
    std::shared_ptr<const CodeBlockSearchCorpus> m_corpus;
    mutable QString m_lastTerm;
    mutable CodeBlockSearchMatches m_lastMatches;
};
