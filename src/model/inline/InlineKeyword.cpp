/*
 * Derives keyword records from the keyword attribute of rich text, checks stored records against a
 * text, and keeps the attribute sound through copy and paste. ranges() joins the runs of each id
 * into one stretch, on which collect() and dropPartialKeywords() both build. collect() takes terms
 * and positions from the text and just the creation dates from earlier records. validKeywords()
 * goes the other way, testing records in list order while the ids and stretches already accepted
 * block later ones.
 */
#include "model/inline/InlineKeyword.h"

#include "model/keywords/KeywordIndex.h"
#include "model/richtext/AttributedText.h"
#include "model/values/Identifier.h"
#include "model/values/JsonTry.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// An attribute value that is not a string, or is a string that is not an identifier, gives none,
// and ranges() then skips the run.
std::optional<QUuid> keywordIdentifier(const AttributeValue &value)
{
    const auto *text = std::get_if<QString>(&value);
    return text ? Identifier::parse(*text) : std::nullopt;
}

bool overlapsAny(const QList<TextRange> &covered, const TextRange &range)
{
    return std::any_of(covered.cbegin(), covered.cend(), [&](const TextRange &taken) {
        // Ranges are half-open, so neighbours that merely touch do not overlap: 0 to 5 and 5 to 8
        // are both allowed.
        return taken.location < range.end() && range.location < taken.end();
    });
}

} // namespace

QList<InlineKeywordRange> InlineKeyword::ranges(const QList<ValueRun> &keywordRuns)
{
    QList<InlineKeywordRange> found;
    // Holds list positions rather than pointers, because appending to the list may move its
    // elements.
    QHash<QUuid, qsizetype> indexOf;
    for (const ValueRun &run : keywordRuns) {
        const std::optional<QUuid> id = keywordIdentifier(run.value);
        if (!id || run.length <= 0)
            continue;
        const TextRange piece{run.location, run.length};
        const auto known = indexOf.constFind(*id);
        if (known == indexOf.cend()) {
            indexOf.insert(*id, found.size());
            found.append(InlineKeywordRange{*id, piece});
            continue;
        }
        TextRange &range = found[*known].range;
        const qsizetype start = std::min(range.location, piece.location);
        // The result spans everything from the earliest start to the latest end, gaps included:
        // runs at 3 with length 4 and at 10 with length 2 become one range at 3 with length 9.
        range = TextRange{start, std::max(range.end(), piece.end()) - start};
    }
    // Sorting has to wait until all runs are merged, as it makes the stored positions stale.
    // Ranges with equal starts keep the order in which their ids were met.
    std::stable_sort(found.begin(), found.end(),
                     [](const InlineKeywordRange &a, const InlineKeywordRange &b) {
                         return a.range.location < b.range.location;
                     });
    return found;
}

QList<InlineKeywordRange> InlineKeyword::ranges(const AttributedText &text)
{
    return ranges(text.valueRuns(TextAttribute::Keyword));
}

std::optional<InlineKeyword> InlineKeyword::fromRange(const QUuid &id, const TextRange &range,
                                                      QStringView text,
                                                      const QHash<QUuid, Date> &known, Date now)
{
    // Checked before slicing, which requires a range inside the text.
    if (!AttributedText::isValidRange(range.location, range.length, text.size()))
        return std::nullopt;
    const QString term = KeywordIndex::collapsedTerm(text.sliced(range.location, range.length));
    if (term.isEmpty())
        return std::nullopt;
    // A known id keeps its creation date; a new one gets the time passed in.
    return InlineKeyword{id, term, std::max<qint64>(0, range.location),
                         std::max<qint64>(0, range.length), known.value(id, now)};
}

QHash<QUuid, Date> InlineKeyword::creationDates(const QList<InlineKeyword> &keywords)
{
    QHash<QUuid, Date> dates;
    for (const InlineKeyword &keyword : keywords) {
        // For a repeated id the first record's date stands.
        if (!dates.contains(keyword.id))
            dates.insert(keyword.id, keyword.createdAt);
    }
    return dates;
}

QList<InlineKeyword> InlineKeyword::collect(const AttributedText &text,
                                            const QList<InlineKeyword> &existing, Date now)
{
    return collect(text, creationDates(existing), now);
}

QList<InlineKeyword> InlineKeyword::collect(const AttributedText &text,
                                            const QHash<QUuid, Date> &known, Date now)
{
    QList<InlineKeyword> keywords;
    for (const InlineKeywordRange &entry : ranges(text)) {
        if (auto keyword = fromRange(entry.id, entry.range, text.text(), known, now))
            keywords.append(std::move(*keyword));
    }
    return keywords;
}

// The caller passes the same two collections for a whole list. They grow just when a keyword
// passes all tests, so a rejected one does not block those after it.
bool InlineKeyword::isValidInText(const InlineKeyword &keyword, QStringView text, QSet<QUuid> &used,
                                  QList<TextRange> &covered)
{
    // Stored values come from outside: checked in 64 bits before any use.
    const qint64 size = text.size();
    // The limit is found by subtraction because adding a huge location and length could overflow.
    // In a text of 100 characters a length of 5 allows locations up to 95; testing the length
    // against the size first keeps the difference from going negative.
    if (keyword.length <= 0 || keyword.location < 0 || keyword.length > size ||
        keyword.location > size - keyword.length)
        return false;
    if (!KeywordIndex::normalizedTerm(keyword.term))
        return false;
    const TextRange range{qsizetype(keyword.location), qsizetype(keyword.length)};
    // Compares the keyword identity of the text with that of the term, so the two may differ in
    // whatever keywordID() disregards. The range was checked above, so the slice is valid.
    if (KeywordIndex::keywordID(text.sliced(range.location, range.length)) !=
        KeywordIndex::keywordID(keyword.term))
        return false;
    if (used.contains(keyword.id) || overlapsAny(covered, range))
        return false;
    used.insert(keyword.id);
    covered.append(range);
    return true;
}

QList<InlineKeyword> InlineKeyword::validKeywords(const QList<InlineKeyword> &keywords,
                                                  QStringView text)
{
    QSet<QUuid> used;
    QList<TextRange> covered;
    QList<InlineKeyword> valid;
    // Order decides conflicts: of two valid keywords that overlap or share an id, the earlier in
    // the list is kept.
    for (const InlineKeyword &keyword : keywords) {
        if (isValidInText(keyword, text, used, covered))
            valid.append(keyword);
    }
    return valid;
}

void InlineKeyword::dropPartialKeywords(AttributedText &copy, const TextRange &copied,
                                        const AttributedText &source)
{
    const QString &text = source.text();
    for (const InlineKeywordRange &keyword : ranges(source)) {
        // The part of the keyword inside the copied stretch, in positions of the source; it is
        // empty when they do not meet.
        const qsizetype from = std::max(keyword.range.location, copied.location);
        const qsizetype to = std::min(keyword.range.end(), copied.end());
        if (from >= to)
            continue;
        const QString copiedPart =
            TextCharacters::trimmedWhitespaceAndNewlines(QStringView(text).sliced(from, to - from));
        const QString whole = TextCharacters::trimmedWhitespaceAndNewlines(
            QStringView(text).sliced(keyword.range.location, keyword.range.length));
        // Both sides are trimmed, so a copy that misses just the keyword's outer spaces or line
        // breaks keeps it.
        if (copiedPart == whole)
            continue;
        // The copy starts at 0, so source positions are shifted. If "red apple" starts at 10 and
        // the copy begins at 14, "apple" covers 14 to 19 and the attribute is removed from the
        // copy's first five characters.
        const qsizetype location = from - copied.location;
        if (AttributedText::isValidRange(location, to - from, copy.length()))
            copy.removeAttribute(TextAttribute::Keyword, location, to - from);
    }
}

void InlineKeyword::freshIDsForPaste(AttributedText &pasted)
{
    // Maps each old id to one new id, so separate runs of the same keyword stay together after the
    // paste, yet no longer share an id with the keyword they were copied from.
    QHash<QString, QString> fresh;
    for (const ValueRun &run : pasted.valueRuns(TextAttribute::Keyword)) {
        const auto *old = std::get_if<QString>(&run.value);
        if (!old)
            continue;
        auto found = fresh.constFind(*old);
        if (found == fresh.cend())
            found = fresh.insert(*old, Identifier::text(Identifier::make()));
        pasted.setAttribute(TextAttribute::Keyword, *found, run.location, run.length);
    }
}

JsonResult<InlineKeyword> Json<InlineKeyword>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    MIRVO_TRY(id, reader->required<QUuid>("id"));
    MIRVO_TRY(term, reader->required<QString>("term"));
    InlineKeyword keyword;
    keyword.id = *id;
    keyword.term = *term;
    // Negative positions and lengths become 0. A record whose length ends up as 0 still reads, but
    // isValidInText() turns it down.
    keyword.location = std::max<qint64>(0, reader->lenient<qint64>("location", 0));
    keyword.length = std::max<qint64>(0, reader->lenient<qint64>("length", 0));
    // A record without a readable date takes the time of reading.
    keyword.createdAt = reader->lenient("createdAt", Date::now());
    // This list must name each key read above; a key left out would also be kept as an unknown
    // member.
    keyword.unknownMembers =
        reader->membersExcept({"id"_L1, "term"_L1, "location"_L1, "length"_L1, "createdAt"_L1});
    return keyword;
}

QJsonValue Json<InlineKeyword>::write(const InlineKeyword &value)
{
    JsonObjectWriter writer;
    writer.write("id", value.id);
    writer.write("term", value.term);
    writer.write("location", value.location);
    writer.write("length", value.length);
    writer.write("createdAt", value.createdAt);
    writer.mergeMissing(value.unknownMembers);
    return writer.take();
}
