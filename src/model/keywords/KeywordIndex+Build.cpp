#include "model/keywords/KeywordIndex.h"

#include "model/keywords/KeywordSource.h"
#include "model/keywords/KeywordTokenScan.h"
#include "model/values/Identifier.h"

#include <QtCore/QCollator>
#include <QtCore/QHash>
#include <algorithm>
#include <cmath>
#include <iterator>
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

// The places two or more keywords meet: every paragraph and every note that holds at least
// two. Pairs are counted from the places each keyword is in, never listed one by one, so a note
// listing thousands of keywords costs counters, not every pair of them.
class MeetingPlaces
{
public:
    explicit MeetingPlaces(size_t keywords) : m_placesOf(keywords) {}

    void add(const std::vector<size_t> &keywords, size_t source)
    {
        if (keywords.size() < 2)
            return;
        const size_t place = m_sourceOf.size();
        m_members.insert(m_members.end(), keywords.cbegin(), keywords.cend());
        m_ends.push_back(m_members.size());
        m_sourceOf.push_back(source);
        for (const size_t keyword : keywords)
            m_placesOf[keyword].push_back(place);
    }

    std::span<const size_t> members(size_t place) const
    {
        const size_t start = place == 0 ? 0 : m_ends[place - 1];
        return std::span(m_members).subspan(start, m_ends[place] - start);
    }
    // Each place's members in ascending `rank`, the order in which equal weights rank.
    void orderMembers(const std::vector<qsizetype> &rank)
    {
        for (size_t place = 0, start = 0; place < m_ends.size(); start = m_ends[place++]) {
            std::sort(m_members.begin() + qsizetype(start),
                      m_members.begin() + qsizetype(m_ends[place]),
                      [&rank](size_t x, size_t y) { return rank[x] < rank[y]; });
        }
    }
    bool holds(size_t place, size_t keyword) const
    {
        return std::ranges::binary_search(m_placesOf[keyword], place);
    }
    // Ascending.
    const std::vector<size_t> &placesOf(size_t keyword) const { return m_placesOf[keyword]; }
    size_t sourceOf(size_t place) const { return m_sourceOf[place]; }

    // Adds one to `counts` of every keyword `keyword` meets here, once per place, listing each
    // newly met one in `met`.
    void count(size_t keyword, std::vector<qint32> &counts, std::vector<size_t> &met,
               std::vector<size_t> &metBy) const
    {
        for (const size_t place : m_placesOf[keyword]) {
            for (const size_t other : members(place)) {
                if (other == keyword)
                    continue;
                if (metBy[other] != keyword) {
                    metBy[other] = keyword;
                    met.push_back(other);
                }
                ++counts[other];
            }
        }
    }

    // The places both keywords are in, in ascending order.
    std::vector<size_t> shared(size_t first, size_t second) const
    {
        std::vector<size_t> both;
        std::ranges::set_intersection(m_placesOf[first], m_placesOf[second],
                                      std::back_inserter(both));
        return both;
    }

private:
    std::vector<size_t> m_members; // place after place
    std::vector<size_t> m_ends;    // of each place in m_members
    std::vector<size_t> m_sourceOf;
    std::vector<std::vector<size_t>> m_placesOf; // by keyword
};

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
// keyword, or paragraph while tokenizing) it takes up; a stopped build gives the empty index.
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
        if (!gatherMeetings())
            return KeywordIndex::empty();
        KeywordIndex index;
        if (!summarizeNotes(index.notes) || !relations(index.relations))
            return KeywordIndex::empty();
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
                // A long note's paragraphs alone can keep a quit waiting.
                if (stopped())
                    return false;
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

    bool gatherMeetings()
    {
        m_paragraphs.emplace(m_drafts.size());
        m_notes.emplace(m_drafts.size());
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
                for (const size_t keyword : present) {
                    if (std::exchange(inNote[keyword], noteNumber) != noteNumber)
                        keywordsOfNote.push_back(keyword);
                }
                m_paragraphs->add(present, position);
            }
            findKeywords(note.title(), inNote, noteNumber, keywordsOfNote);
            m_notes->add(keywordsOfNote, position);
        }
        m_paragraphs->orderMembers(m_rankOfKeyword);
        m_notes->orderMembers(m_rankOfKeyword);
        return true;
    }

    // Whether `x` relates more strongly to a keyword than `y` by these counts: the heavier
    // first, then the one earlier in string order, as related() orders them.
    bool isStronger(size_t x, size_t y, const std::vector<qint32> &weights) const
    {
        if (weights[x] != weights[y])
            return weights[x] > weights[y];
        return m_rankOfKeyword[x] < m_rankOfKeyword[y];
    }

    // Of `candidates`, the strongest relationsKeptPerKeyword to `keyword` join `kept`.
    void keepStrongest(size_t keyword, std::vector<size_t> &candidates,
                       const std::vector<qint32> &weights, std::vector<quint64> &kept) const
    {
        const auto limit =
            std::min(candidates.size(), size_t(KeywordIndex::relationsKeptPerKeyword));
        std::partial_sort(candidates.begin(), candidates.begin() + qsizetype(limit),
                          candidates.end(),
                          [&](size_t x, size_t y) { return isStronger(x, y, weights); });
        for (size_t i = 0; i < limit; ++i)
            kept.push_back(rankedPair(keyword, candidates[i]));
    }

    // A keyword in one paragraph and one note that hold two or more (a long list in one note,
    // most often) weighs 1 with each keyword it meets: the strongest are the first of the
    // members, those of the paragraph for paragraph relations, the others of the note for note
    // relations.
    bool keepFirstMet(size_t keyword, std::vector<quint64> &kept) const
    {
        const std::vector<size_t> &paragraphs = m_paragraphs->placesOf(keyword);
        const std::vector<size_t> &notes = m_notes->placesOf(keyword);
        if (paragraphs.size() > 1 || notes.size() > 1)
            return false;
        const auto keepFirst = [&](std::span<const size_t> members, auto skips) {
            qsizetype taken = 0;
            for (auto other = members.begin();
                 other != members.end() && taken < KeywordIndex::relationsKeptPerKeyword; ++other) {
                if (*other == keyword || skips(*other))
                    continue;
                kept.push_back(rankedPair(keyword, *other));
                ++taken;
            }
        };
        const std::optional<size_t> paragraph =
            paragraphs.empty() ? std::nullopt : std::optional(paragraphs.front());
        if (paragraph)
            keepFirst(m_paragraphs->members(*paragraph), [](size_t) { return false; });
        // The note's keywords all in the paragraph: none meets it in the note alone.
        if (notes.empty() || (paragraph && m_paragraphs->members(*paragraph).size() ==
                                               m_notes->members(notes.front()).size()))
            return true;
        keepFirst(m_notes->members(notes.front()), [&](size_t other) {
            return paragraph && m_paragraphs->holds(*paragraph, other);
        });
        return true;
    }

    // The pairs kept: for every keyword its strongest paragraph relations and its strongest
    // note relations, so that what a keyword's related list starts with is as it would be
    // with every pair.
    bool strongestPairs(std::vector<quint64> &kept) const
    {
        const size_t count = m_drafts.size();
        std::vector<qint32> inParagraphs(count, 0);
        std::vector<qint32> inNotes(count, 0);
        std::vector<size_t> metBy(count, count);
        std::vector<size_t> met;
        std::vector<size_t> paragraphKind;
        std::vector<size_t> noteKind;
        for (size_t keyword = 0; keyword < count; ++keyword) {
            if (stopped())
                return false;
            if (keepFirstMet(keyword, kept))
                continue;
            met.clear();
            m_paragraphs->count(keyword, inParagraphs, met, metBy);
            m_notes->count(keyword, inNotes, met, metBy);
            paragraphKind.clear();
            noteKind.clear();
            for (const size_t other : met)
                (inParagraphs[other] > 0 ? paragraphKind : noteKind).push_back(other);
            keepStrongest(keyword, paragraphKind, inParagraphs, kept);
            keepStrongest(keyword, noteKind, inNotes, kept);
            for (const size_t other : met) {
                inParagraphs[other] = 0;
                inNotes[other] = 0;
            }
        }
        std::ranges::sort(kept);
        kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
        return true;
    }

    // One relation per pair kept, in key order, with the notes and paragraphs the pair shares.
    bool relations(QList<KeywordIndex::Relation> &found) const
    {
        std::vector<quint64> kept;
        if (!strongestPairs(kept))
            return false;
        found.reserve(qsizetype(kept.size()));
        for (const quint64 key : kept) {
            const size_t first = m_keywordOfRank[size_t(key >> 32)];
            const size_t second = m_keywordOfRank[size_t(key & 0xFFFFFFFFu)];
            KeywordIndex::Relation relation;
            relation.a = m_drafts[first].keyword.id;
            relation.b = m_drafts[second].keyword.id;
            for (const size_t place : m_notes->shared(first, second))
                relation.sharedNoteIDs.append(source(m_notes->sourceOf(place)).noteID);
            std::sort(relation.sharedNoteIDs.begin(), relation.sharedNoteIDs.end(),
                      Identifier::lessByText);
            qsizetype paragraphs = 0;
            for (const size_t place : m_paragraphs->shared(first, second)) {
                ++relation.paragraphWeights[source(m_paragraphs->sourceOf(place)).noteID];
                ++paragraphs;
            }
            relation.kind = paragraphs >= 1 ? KeywordIndex::RelationKind::Paragraph
                                            : KeywordIndex::RelationKind::Note;
            relation.weight = paragraphs >= 1 ? paragraphs : relation.sharedNoteIDs.size();
            found.append(std::move(relation));
        }
        return true;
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
            KeywordIndex::NoteSummary summary{note, note.noteID, note.title, note.folderID, {}};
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
    std::optional<MeetingPlaces> m_paragraphs;
    std::optional<MeetingPlaces> m_notes;
};

} // namespace

KeywordIndex KeywordIndex::build(const QList<KeywordSource> &sources, std::stop_token stop)
{
    return IndexBuild(sources, std::move(stop)).run();
}
