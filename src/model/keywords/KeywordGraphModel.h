#pragma once

#include "model/keywords/KeywordNotePaper.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

struct KeywordIndex;

// The keyword graph to draw: keyword nodes, then the note nodes when notes are shown, and the
// edges between them. A plain value built from a keyword index and the graph's three display
// switches each time the graph is shown; it holds no positions (the layout and the canvas own
// those, and the saved layout keys them by `persistenceID`). Its order is the index's order,
// and the canvas places, hit-tests and tabs through the nodes in it.
struct KeywordGraphModel
{
    // A note node's paper, to paint it as its note; empty for a keyword.
    struct Node : KeywordNotePaper
    {
        enum class Kind { keyword, note };

        QString id; // the keyword's id, or "note:" and the note's id text
        Kind kind = Kind::keyword;
        QString label; // the keyword's term, or the note's title
        // A keyword's anchor and mention notes counted, at least 1; 1 for a note.
        qsizetype weight = 1;
        std::optional<QString> keywordID;
        std::optional<QUuid> noteID;
        // Where the node's position is saved: "keyword:" and the defining pill's id text for a
        // keyword, so a new definition starts afresh; the node's id for a note.
        std::optional<QString> persistenceID;

        bool operator==(const Node &) const = default;
    };

    struct Edge
    {
        QString a; // always a keyword node
        QString b; // a keyword node or a note node
        qsizetype weight = 1;
        bool isWeak = false; // made from a same-note relation

        bool operator==(const Edge &) const = default;
    };

    QList<Node> nodes;
    QList<Edge> edges;

    bool operator==(const KeywordGraphModel &) const = default;

    static const KeywordGraphModel &empty();

    // Keyword edges come from paragraph relations, and from same-note relations while
    // `showsSameNoteLinks`; with `hidesLoners` a keyword without a keyword edge is left out,
    // and with it every note edge it had. With `showsNotes` each note that keeps a keyword
    // follows as a node, with an edge to each of its kept keywords.
    static KeywordGraphModel build(const KeywordIndex &index, bool showsNotes,
                                   bool showsSameNoteLinks, bool hidesLoners);

    qsizetype keywordNodeCount() const;
};
