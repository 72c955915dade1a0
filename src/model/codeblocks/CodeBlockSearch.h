#pragma once

#include "model/codeblocks/CodeSnippet.h"
#include "model/values/TextRange.h"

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

// A note's blocks prepared for the search across all of them. Each block's folded text and
// lines are kept until its code changes, so a keystroke costs only the scans.
class CodeBlockSearchIndex final
{
public:
    CodeBlockSearchIndex();
    ~CodeBlockSearchIndex();

    void setSnippets(const QList<CodeSnippet> &snippets);
    const QList<CodeSnippet> &snippets() const { return m_snippets; }
    // By block, then line; at most one a line. A query with a line break finds nothing.
    QList<CodeBlockSearchMatch> matches(const QString &query) const;

private:
    struct Block;
    QList<CodeSnippet> m_snippets;
    QList<std::shared_ptr<const Block>> m_blocks;
    // Resolved when the blocks are set: detection hashes the whole code.
    QList<std::optional<QString>> m_languages;
};
