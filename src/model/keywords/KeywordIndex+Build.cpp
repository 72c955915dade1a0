#include "model/keywords/KeywordIndex.h"

#include "model/keywords/KeywordSource.h"
#include "model/keywords/KeywordTokenScan.h"
#include "model/values/Identifier.h"

#include <QtCore/QCollator>
#include <QtCore/QHash>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <span>
#include <vector>

// Every token is interned once into a number, so the later passes compare numbers and find the
// keywords starting at a word by a table look-up. Hash maps here are only looked up; every list
// that leaves the build is sorted by a total order first, so no per-run hash seed reaches the
// index.

namespace {

using Token = qint32;
using Tokens = std::vector<Token>;
using TokenSpan = std::span<const Token>;

// Token numbers of one build. The keys are views into `m_texts`, which it keeps.
class TokenDictionary
{
public:
    void intern(QStringView text, Tokens &into)
    {
        m_texts.push_back(KeywordTokenScan::folded(text));
        KeywordTokenScan::forEachToken(m_texts.back(), [&](QStringView token) {
            auto entry = m_ids.find(token);
            if (entry == m_ids.end())
                entry = m_ids.insert(token, Token(m_ids.size()));
            into.push_back(*entry);
        });
    }

    // The tokens of a term; nothing when one of them occurs in no text of the build.
    std::optional<Tokens> known(QStringView text) const
    {
        const QString folded = KeywordTokenScan::folded(text);
        Tokens tokens;
        bool complete = true;
        KeywordTokenScan::forEachToken(folded, [&](QStringView token) {
            const auto entry = m_ids.constFind(token);
            complete = complete && entry != m_ids.cend();
            if (complete)
                tokens.push_back(*entry);
        });
        return complete && !tokens.empty() ? std::optional(tokens) : std::nullopt;
    }

    size_t size() const { return size_t(m_ids.size()); }

private:
    std::vector<QString> m_texts; // a QString's buffer stays put when the vector grows
    QHash<QStringView, Token> m_ids;
};

// One note in tokens: the title's, then each paragraph's, in one list.
struct Tokenized
{
    Tokens tokens;
    std::vector<size_t> ends; // of the title, then of each paragraph
    Tokens vocabulary;        // each token once

    TokenSpan title() const { return TokenSpan(tokens).first(ends.front()); }
    size_t paragraphCount() const { return ends.size() - 1; }
    TokenSpan paragraph(size_t i) const
    {
        return TokenSpan(tokens).subspan(ends[i], ends[i + 1] - ends[i]);
    }
};

bool occursIn(TokenSpan list, const Tokens &term)
{
    return !term.empty() && term.size() <= list.size() &&
           std::search(list.begin(), list.end(), term.cbegin(), term.cend()) != list.end();
}

bool matchesAt(TokenSpan list, size_t at, const Tokens &term)
{
    return term.size() <= list.size() - at &&
           std::equal(term.cbegin(), term.cend(), list.begin() + qsizetype(at));
}

struct Anchor
{
    QUuid noteID;
    KeywordSource::Pill pill;
    QString paragraph;
};

// A keyword while it is made: its record and the tokens of its term.
struct Draft
{
    KeywordIndex::Keyword keyword;
    Tokens tokens;
};

// Two keywords met in a source: the pair's key and the source's position.
using Meeting = std::pair<quint64, size_t>;

// Newest first; a stamp that is not a number sorts as the oldest, so the order stays total.
double orderedSeconds(const Date &date)
{
    const double seconds = date.secondsSinceReference();
    return std::isnan(seconds) ? -std::numeric_limits<double>::infinity() : seconds;
}

bool isNewerNote(const KeywordSource &a, const KeywordSource &b)
{
    const double x = orderedSeconds(a.modifiedAt);
    const double y = orderedSeconds(b.modifiedAt);
    if (x != y)
        return x > y;
    return Identifier::lessByText(a.noteID, b.noteID);
}

bool isOlderPill(const KeywordSource::Pill &a, const KeywordSource::Pill &b)
{
    const double x = orderedSeconds(a.createdAt);
    const double y = orderedSeconds(b.createdAt);
    if (x != y)
        return x < y;
    return Identifier::lessByText(a.id, b.id);
}

// Two keywords by their ranks in string order of ids: keys sort as their relations do.
quint64 pairKey(qsizetype firstRank, qsizetype secondRank)
{
    const auto low = quint64(std::min(firstRank, secondRank));
    const auto high = quint64(std::max(firstRank, secondRank));
    return (low << 32) | high;
}

// Everything one build works on, pass by pass. Each pass asks for a stop at every source (or
// keyword) it takes up; a stopped build gives the empty index.
class IndexBuild
{
public:
    IndexBuild(const QList<KeywordSource> &sources, std::stop_token stop)
        : m_sources(sources), m_stop(std::move(stop))
    {}

    KeywordIndex run()
    {
        if (!tokenize() || !gatherAnchors() || m_anchors.empty() || !mapCandidateNotes() ||
            !makeKeywords())
            return KeywordIndex::empty();
        orderKeywords();
        if (!countCooccurrences())
            return KeywordIndex::empty();
        KeywordIndex index;
        if (!summarizeNotes(index.notes))
            return KeywordIndex::empty();
        index.relations = relations();
        for (Draft &draft : m_drafts)
            index.keywords.append(std::move(draft.keyword));
        return index;
    }

private:
    bool stopped() const { return m_stop.stop_requested(); }
    const KeywordSource &source(size_t position) const { return m_sources.at(qsizetype(position)); }

    bool tokenize()
    {
        m_tokenized.reserve(size_t(m_sources.size()));
        std::vector<Token> seenIn; // per token, the last note that listed it
        for (const KeywordSource &from : m_sources) {
            if (stopped())
                return false;
            Tokenized note;
            m_dictionary.intern(from.title, note.tokens);
            note.ends.push_back(note.tokens.size());
            for (const QString &paragraph : from.paragraphs) {
                m_dictionary.intern(paragraph, note.tokens);
                note.ends.push_back(note.tokens.size());
            }
            seenIn.resize(m_dictionary.size(), -1);
            const auto number = Token(m_tokenized.size());
            for (const Token token : note.tokens) {
                if (std::exchange(seenIn[size_t(token)], number) != number)
                    note.vocabulary.push_back(token);
            }
            m_tokenized.push_back(std::move(note));
        }
        return true;
    }

    QString paragraphOf(size_t position, const KeywordSource::Pill &pill, const QString &term) const
    {
        const KeywordSource &note = source(position);
        if (pill.paragraphIndex && *pill.paragraphIndex >= 0 &&
            *pill.paragraphIndex < note.paragraphs.size())
            return note.paragraphs.at(*pill.paragraphIndex);
        const std::optional<Tokens> tokens = m_dictionary.known(term);
        if (!tokens)
            return {};
        const Tokenized &tokenized = m_tokenized[position];
        for (size_t i = 0; i < tokenized.paragraphCount(); ++i) {
            if (occursIn(tokenized.paragraph(i), *tokens))
                return note.paragraphs.at(qsizetype(i));
        }
        return {};
    }

    bool gatherAnchors()
    {
        for (size_t position = 0; position < m_tokenized.size(); ++position) {
            if (stopped())
                return false;
            const KeywordSource &note = source(position);
            for (const KeywordSource::Pill &pill : note.pills) {
                const std::optional<QString> term = KeywordIndex::normalizedTerm(pill.term);
                if (!term)
                    continue;
                m_anchors[KeywordIndex::keywordID(*term)].push_back(
                    Anchor{note.noteID, pill, paragraphOf(position, pill, *term)});
            }
        }
        return true;
    }

    bool mapCandidateNotes()
    {
        std::vector<bool> isFirstToken(m_dictionary.size(), false);
        for (const auto &entry : m_anchors) {
            // A term with a word no text holds is mentioned nowhere.
            if (const std::optional<Tokens> tokens = m_dictionary.known(entry.first))
                isFirstToken[size_t(tokens->front())] = true;
        }
        m_notesByFirstToken.resize(m_dictionary.size());
        for (size_t position = 0; position < m_tokenized.size(); ++position) {
            if (stopped())
                return false;
            for (const Token token : m_tokenized[position].vocabulary) {
                if (isFirstToken[size_t(token)])
                    m_notesByFirstToken[size_t(token)].push_back(position);
            }
        }
        return true;
    }

    // Of a note whose vocabulary holds the term's first token.
    bool mentions(size_t position, const Tokens &term) const
    {
        if (term.size() == 1)
            return true;
        const Tokenized &note = m_tokenized[position];
        if (occursIn(note.title(), term))
            return true;
        for (size_t i = 0; i < note.paragraphCount(); ++i) {
            if (occursIn(note.paragraph(i), term))
                return true;
        }
        return false;
    }

    bool makeKeywords()
    {
        for (auto &[id, anchors] : m_anchors) {
            if (stopped())
                return false;
            std::sort(anchors.begin(), anchors.end(),
                      [](const Anchor &a, const Anchor &b) { return isOlderPill(a.pill, b.pill); });
            const Anchor &earliest = anchors.front();
            Draft draft;
            KeywordIndex::Keyword &keyword = draft.keyword;
            keyword.id = id;
            keyword.term = KeywordIndex::collapsedTerm(earliest.pill.term);
            keyword.definitionNoteID = earliest.noteID;
            keyword.definitionPillID = earliest.pill.id;
            keyword.definition = earliest.paragraph;
            QSet<QUuid> anchorNotes;
            for (const Anchor &anchor : anchors) {
                if (!anchorNotes.contains(anchor.noteID)) {
                    anchorNotes.insert(anchor.noteID);
                    keyword.anchorNoteIDs.append(anchor.noteID);
                }
            }
            draft.tokens = m_dictionary.known(keyword.term).value_or(Tokens{});
            std::vector<size_t> mentioning;
            if (!draft.tokens.empty()) {
                for (const size_t position : m_notesByFirstToken[size_t(draft.tokens.front())]) {
                    if (!anchorNotes.contains(source(position).noteID) &&
                        mentions(position, draft.tokens))
                        mentioning.push_back(position);
                }
            }
            std::sort(mentioning.begin(), mentioning.end(),
                      [this](size_t x, size_t y) { return isNewerNote(source(x), source(y)); });
            for (const size_t position : mentioning)
                keyword.mentionNoteIDs.append(source(position).noteID);
            m_drafts.push_back(std::move(draft));
        }
        return true;
    }

    void orderKeywords()
    {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::sort(m_drafts.begin(), m_drafts.end(), [&collator](const Draft &x, const Draft &y) {
            const int order = collator.compare(x.keyword.term, y.keyword.term);
            if (order != 0)
                return order < 0;
            return KeywordIndex::precedesInStringOrder(x.keyword.id, y.keyword.id);
        });
        m_keywordOfRank.resize(m_drafts.size());
        for (size_t position = 0; position < m_drafts.size(); ++position)
            m_keywordOfRank[position] = position;
        std::sort(m_keywordOfRank.begin(), m_keywordOfRank.end(), [this](size_t x, size_t y) {
            return KeywordIndex::precedesInStringOrder(m_drafts[x].keyword.id,
                                                       m_drafts[y].keyword.id);
        });
        m_rankOfKeyword.resize(m_drafts.size());
        for (size_t rank = 0; rank < m_keywordOfRank.size(); ++rank)
            m_rankOfKeyword[m_keywordOfRank[rank]] = qsizetype(rank);
        m_keywordsStartingWith.resize(m_dictionary.size());
        for (size_t position = 0; position < m_drafts.size(); ++position) {
            const Draft &draft = m_drafts[position];
            if (!draft.tokens.empty())
                m_keywordsStartingWith[size_t(draft.tokens.front())].push_back(position);
            for (const QUuid &note : draft.keyword.anchorNoteIDs)
                m_keywordsByNote[note].push_back(position);
            for (const QUuid &note : draft.keyword.mentionNoteIDs)
                m_keywordsByNote[note].push_back(position);
        }
    }

    // The keywords whose words occur in `tokens`, each once: `stamp` marks them with `mark`.
    void findKeywords(TokenSpan tokens, std::vector<qsizetype> &stamp, qsizetype mark,
                      std::vector<size_t> &found) const
    {
        for (size_t at = 0; at < tokens.size(); ++at) {
            for (const size_t keyword : m_keywordsStartingWith[size_t(tokens[at])]) {
                if (stamp[keyword] != mark && matchesAt(tokens, at, m_drafts[keyword].tokens)) {
                    stamp[keyword] = mark;
                    found.push_back(keyword);
                }
            }
        }
    }

    quint64 rankedPair(size_t first, size_t second) const
    {
        return pairKey(m_rankOfKeyword[first], m_rankOfKeyword[second]);
    }

    bool countCooccurrences()
    {
        std::vector<qsizetype> inParagraph(m_drafts.size(), -1);
        std::vector<qsizetype> inNote(m_drafts.size(), -1);
        std::vector<size_t> present;
        std::vector<size_t> keywordsOfNote;
        qsizetype paragraphNumber = 0;
        for (size_t position = 0; position < m_tokenized.size(); ++position) {
            if (stopped())
                return false;
            const Tokenized &note = m_tokenized[position];
            const auto noteNumber = qsizetype(position);
            keywordsOfNote.clear();
            for (size_t i = 0; i < note.paragraphCount(); ++i) {
                present.clear();
                findKeywords(note.paragraph(i), inParagraph, paragraphNumber++, present);
                for (size_t a = 0; a < present.size(); ++a) {
                    if (std::exchange(inNote[present[a]], noteNumber) != noteNumber)
                        keywordsOfNote.push_back(present[a]);
                    for (size_t b = a + 1; b < present.size(); ++b)
                        m_inParagraph.emplace_back(rankedPair(present[a], present[b]), position);
                }
            }
            findKeywords(note.title(), inNote, noteNumber, keywordsOfNote);
            for (size_t a = 0; a < keywordsOfNote.size(); ++a) {
                for (size_t b = a + 1; b < keywordsOfNote.size(); ++b)
                    m_inNote.emplace_back(rankedPair(keywordsOfNote[a], keywordsOfNote[b]),
                                          position);
            }
        }
        return true;
    }

    // One relation per pair that met in a note, in key order; a pair that met in a paragraph
    // also met in its note, so the paragraph meetings are swept along.
    QList<KeywordIndex::Relation> relations()
    {
        std::sort(m_inNote.begin(), m_inNote.end());
        std::sort(m_inParagraph.begin(), m_inParagraph.end());
        QList<KeywordIndex::Relation> found;
        auto paragraph = m_inParagraph.cbegin();
        for (auto meeting = m_inNote.cbegin(); meeting != m_inNote.cend();) {
            const quint64 key = meeting->first;
            KeywordIndex::Relation relation;
            relation.a = m_drafts[m_keywordOfRank[size_t(key >> 32)]].keyword.id;
            relation.b = m_drafts[m_keywordOfRank[size_t(key & 0xFFFFFFFFu)]].keyword.id;
            for (; meeting != m_inNote.cend() && meeting->first == key; ++meeting)
                relation.sharedNoteIDs.append(source(meeting->second).noteID);
            std::sort(relation.sharedNoteIDs.begin(), relation.sharedNoteIDs.end(),
                      Identifier::lessByText);
            relation.sharedNoteIDs.erase(
                std::unique(relation.sharedNoteIDs.begin(), relation.sharedNoteIDs.end()),
                relation.sharedNoteIDs.end());
            qsizetype paragraphs = 0;
            while (paragraph != m_inParagraph.cend() && paragraph->first < key)
                ++paragraph;
            for (; paragraph != m_inParagraph.cend() && paragraph->first == key; ++paragraph) {
                ++relation.paragraphWeights[source(paragraph->second).noteID];
                ++paragraphs;
            }
            relation.kind = paragraphs >= 1 ? KeywordIndex::RelationKind::Paragraph
                                            : KeywordIndex::RelationKind::Note;
            relation.weight = paragraphs >= 1 ? paragraphs : relation.sharedNoteIDs.size();
            found.append(std::move(relation));
        }
        return found;
    }

    bool summarizeNotes(QList<KeywordIndex::NoteSummary> &summaries) const
    {
        std::vector<size_t> order(m_tokenized.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(),
                  [this](size_t x, size_t y) { return isNewerNote(source(x), source(y)); });
        for (const size_t position : order) {
            if (stopped())
                return false;
            const KeywordSource &note = source(position);
            std::vector<size_t> keywords = m_keywordsByNote.value(note.noteID);
            if (keywords.empty())
                continue;
            std::sort(keywords.begin(), keywords.end());
            keywords.erase(std::unique(keywords.begin(), keywords.end()), keywords.end());
            KeywordIndex::NoteSummary summary{note.noteID,     note.title,     note.colorHex,
                                              note.topHex,     note.borderHex, note.textHex,
                                              note.fontChoice, note.folderID,  {}};
            for (const size_t keyword : keywords)
                summary.keywordIDs.append(m_drafts[keyword].keyword.id);
            summaries.append(std::move(summary));
        }
        return true;
    }

    const QList<KeywordSource> &m_sources;
    std::stop_token m_stop;
    TokenDictionary m_dictionary;
    std::vector<Tokenized> m_tokenized;
    // Ordered by id, so the keywords are made in the same order every run.
    std::map<QString, std::vector<Anchor>> m_anchors;
    std::vector<std::vector<size_t>> m_notesByFirstToken;    // by token
    std::vector<Draft> m_drafts;                             // in keyword order once ordered
    std::vector<std::vector<size_t>> m_keywordsStartingWith; // by token
    std::vector<size_t> m_keywordOfRank;                     // in string order of ids
    std::vector<qsizetype> m_rankOfKeyword;
    QHash<QUuid, std::vector<size_t>> m_keywordsByNote;
    std::vector<Meeting> m_inNote;      // one per note holding both
    std::vector<Meeting> m_inParagraph; // one per paragraph holding both
};

} // namespace

KeywordIndex KeywordIndex::build(const QList<KeywordSource> &sources, std::stop_token stop)
{
    return IndexBuild(sources, std::move(stop)).run();
}
