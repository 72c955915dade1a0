#pragma once

#include "model/keywords/KeywordNotePaper.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <optional>
#include <stop_token>

struct KeywordSource;

// An immutable snapshot of every keyword the user marked with a pill in any note: the notes
// that carry or mention each keyword, and how keywords relate through shared paragraphs and
// shared notes. Built from one KeywordSource per note (build, KeywordIndex+Build.cpp) off the
// main thread, published by KeywordIndexService and only read after that: a plain value that
// may cross threads.
//
// Orders, all deterministic:
// - keywords by term under the current locale's case-insensitive collation, ties by id;
// - notes and mention lists newest-modified first, ties by the note id's upper-case text;
// - relations by `a`, then `b`.
// "String order" compares the NFC forms by Unicode scalar (precedesInStringOrder), never by
// UTF-16 unit.
//
// The text rules that decide what a keyword is live here too (KeywordIndex+TextRules.cpp,
// KeywordIndex+TypedMarker.cpp): the editor, the popover, the shelves and the graph look a
// keyword up by the same id.
struct KeywordIndex
{
    struct Keyword
    {
        QString id;   // keywordID of the term
        QString term; // the earliest pill's term, collapsed; its own case and diacritics stay
        QUuid definitionNoteID;
        QUuid definitionPillID;
        QString definition; // the paragraph of the earliest pill; empty when none holds it
        // Notes with a pill of the keyword, by their oldest pill; the definition note first.
        QList<QUuid> anchorNoteIDs;
        // Notes without a pill that hold the term's words in sequence in their title or in one
        // paragraph; disjoint from anchorNoteIDs.
        QList<QUuid> mentionNoteIDs;

        bool operator==(const Keyword &) const = default;
    };

    // A note that carries or mentions a keyword, with its paper as its source gave it.
    struct NoteSummary : KeywordNotePaper
    {
        QUuid id;
        QString title;
        std::optional<QUuid> folderID;
        // Every keyword occurring in the note, as pill or mention, in the order of `keywords`.
        QStringList keywordIDs;

        bool operator==(const NoteSummary &) const = default;
    };

    // Paragraph: the two keywords share at least one paragraph; note: they share notes only.
    enum class RelationKind { Paragraph, Note };

    struct Relation
    {
        QString a; // precedes b in string order
        QString b;
        RelationKind kind = RelationKind::Note;
        // Paragraph: paragraphs, over all notes, holding both; note: the shared notes.
        qsizetype weight = 0;
        // Per note, its paragraphs holding both; only notes with at least one. Empty for a
        // note relation.
        QMap<QUuid, qsizetype> paragraphWeights;
        // Notes holding both (title or any paragraph), in id text order; never empty.
        QList<QUuid> sharedNoteIDs;

        bool operator==(const Relation &) const = default;
    };

    struct RelatedKeyword
    {
        Keyword keyword; // the other end
        Relation relation;
    };

    // The result of typedKeywordMarker: what to replace by a pill of `term`.
    struct TypedMarker
    {
        TextRange range; // both marks included, in UTF-16 units of the examined text
        QString term;    // normalised

        bool operator==(const TypedMarker &) const = default;
    };

    // A keyword keeps its strongest relations of each kind, this many at most, and those of
    // the keywords that keep it among theirs; what readers show of related keywords is at most
    // this long.
    static constexpr qsizetype relationsKeptPerKeyword = 8;

    QList<Keyword> keywords;
    QList<Relation> relations;
    QList<NoteSummary> notes;

    bool operator==(const KeywordIndex &) const = default;

    static const KeywordIndex &empty();

    // --- Building (KeywordIndex+Build.cpp) ---

    // The index of the sources; the order of the sources and of their pills does not matter.
    // A stop requested before the last check gives the empty index, never a partial one.
    static KeywordIndex build(const QList<KeywordSource> &sources, std::stop_token stop = {});

    // --- Queries (KeywordIndex.cpp) ---

    // The keyword whose id equals `id` exactly: callers fold a term with keywordID first.
    std::optional<Keyword> keyword(QStringView id) const;
    // The index restricted to the notes in `noteIDs`; nothing restricts nothing. A keyword
    // stays while one of its anchor or mention notes does (its definition may then name a note
    // outside); a relation whose shared paragraphs all left becomes a note relation.
    KeywordIndex scoped(const std::optional<QSet<QUuid>> &noteIDs) const;
    // The relations touching keyword `id` with their other keyword, strongest first (at equal
    // weight paragraph before note, then by a and b); only paragraph relations unless
    // `includeNoteRelations`.
    QList<RelatedKeyword> related(QStringView id, bool includeNoteRelations) const;

    // --- Text rules (KeywordIndex+TextRules.cpp) ---

    static constexpr qsizetype maximumTermCharacters = 48; // user-perceived characters
    static constexpr qsizetype maximumTermTokens = 5;

    // Every run of white space (Unicode White_Space) and line breaks as one space, trimmed.
    static QString collapsedTerm(QStringView text);
    // The collapsed term folded for case and diacritics, the same on every machine: two pills
    // whose ids are equal are one keyword. Never shown.
    static QString keywordID(QStringView term);
    // Collapsed: at most 48 characters and at most 5 tokens.
    static bool isAcceptableTermSize(QStringView text);
    // The collapsed term when it may name a keyword: an acceptable size, no control or format
    // character (Cc, Cf) and at least one letter or number; else nothing.
    static std::optional<QString> normalizedTerm(QStringView text);
    // Folded word tokens. Letters, numbers, "+" and "#" make words; ".", "'" (or "’") and "_"
    // join two word characters ("1.5", "don't", "snake_case") and are trimmed from a token's
    // ends; everything else breaks.
    static QStringList tokens(QStringView text);
    // The non-blank lines of a body, each trimmed of white space other than line breaks. Once
    // `stop` is requested the walk ends at the line it reached: a long note's text can keep a
    // quit waiting.
    static QStringList paragraphs(QStringView text, const std::stop_token &stop = {});
    // Into paragraphs(text): the paragraph holding UTF-16 offset `location` (the text's end
    // counts as its last line), or nothing for a blank line or an offset outside the text.
    static std::optional<qsizetype> paragraphIndex(qsizetype location, QStringView text);
    // The same for many offsets, the text's lines walked once (not at all for no offset); ends
    // early, with nothing found, once `stop` is requested.
    static QList<std::optional<qsizetype>> paragraphIndexes(const QList<qsizetype> &locations,
                                                            QStringView text,
                                                            const std::stop_token &stop = {});
    // Whether `a` precedes `b` in string order.
    static bool precedesInStringOrder(QStringView a, QStringView b);

    // --- Typing (KeywordIndex+TypedMarker.cpp) ---

    // A keyword typed between two "!" just closed: `line` runs from the start of the current
    // line to the insertion point. The opening "!" is at most 50 characters back, at the start
    // or after white space or an opening bracket or quote, and the text between the marks is
    // a valid term with no white space at its ends.
    static std::optional<TypedMarker> typedKeywordMarker(QStringView line);
};
