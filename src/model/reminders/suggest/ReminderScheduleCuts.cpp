/*
 * Finds which parts of a line are schedule and returns what is left as the task. taskText drives
 * the work: scheduleCuts locates the pieces, mergedRanges unites them, the ranges are blanked out,
 * and lead-in words are peeled off both ends. In strict mode cutMask first decides on the original
 * line which lead-in words belong to the schedule, and alignedUnits carries that verdict over to
 * the reduced text. cutMask therefore needs the cuts and merged ranges of the very line it is
 * given.
 */
#include "model/reminders/suggest/ReminderScheduleCuts.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/ReminderIntentCatalog.h"
#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderRegex.h"
#include "model/reminders/parser/ReminderTextParser.h"
#include "model/reminders/suggest/ReminderSuggestText.h"
#include "model/richtext/NoteListPrefix.h"

#include <QtCore/QLocale>

#include <algorithm>

namespace ReminderInlinePresentation {

using ReminderTextParser::firstMatch;
using SuggestText::isAlphanumericUnit;
using SuggestText::isSpaceUnit;

namespace {

constexpr int noKind = -1;

// Longest first, because scheduleCuts stops at the first cue that matches: a cue of several words
// has to be tried before a shorter one that forms its end.
QStringList clockCueWords(const ReminderLexicon &lexicon)
{
    QStringList words{QStringLiteral("at"), QStringLiteral("by"), QStringLiteral("before"),
                      QStringLiteral("after")};
    words += lexicon.atCues;
    words.removeAll(QString());
    sortStringsLongestFirst(words);
    return words;
}

// The clock text already carries its cue ("at 5", "@5").
bool clockHoldsCue(const QString &clock, const QStringList &cues)
{
    if (clock.startsWith(u'@'))
        return true;
    // The lookahead keeps the cue a whole word: "at 5" holds "at", but "at5" does not, since a
    // digit follows directly.
    return std::any_of(cues.cbegin(), cues.cend(), [&clock](const QString &cue) {
        return !cue.isEmpty() &&
               firstMatch(QStringLiteral("^(?:") + escapedPattern(cue) +
                              QStringLiteral(")(?![\\p{L}\\p{N}])"),
                          clock);
    });
}

QStringList plus(QStringList words, const QStringList &more)
{
    words += more;
    return words;
}

QStringList weekdayNames(const ReminderLexicon &lexicon)
{
    QStringList names = lexicon.weekdayNames;
    for (const QStringList &aliases : lexicon.weekdayAliases)
        names += aliases;
    return names;
}

bool isCutPunctuation(QChar c)
{
    return QStringView(u",.;:-–—").contains(c);
}

bool isLeadInPunctuation(QChar c)
{
    return QStringView(u",:;-").contains(c);
}

// Only the ends are trimmed, so "- call mom: 2, 3." becomes "call mom: 2, 3". Text made of nothing
// but blanks and cut punctuation comes back empty.
QString trimmedOfSpaceAndPunctuation(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto trims = [&text](qsizetype at) {
        return isSpaceUnit(text.at(at)) || isCutPunctuation(text.at(at));
    };
    while (start < end && trims(start))
        ++start;
    while (end > start && trims(end - 1))
        --end;
    return text.mid(start, end - start);
}

// Judged by code point, because a letter stored as a surrogate pair cannot be recognised from one
// of its halves.
bool holdsAlphanumeric(const QString &text)
{
    const QList<uint> scalars = text.toUcs4();
    return std::any_of(scalars.cbegin(), scalars.cend(),
                       [](uint scalar) { return SuggestText::isAlphanumericScalar(scalar); });
}

// Each unit of the reduced text as the unit of the line it came from; spaces and units past
// the line map to nothing.
QList<qsizetype> alignedUnits(const QString &reduced, const QString &line, const CutMask &mask)
{
    QList<qsizetype> mapped(reduced.size(), -1);
    qsizetype next = 0;
    for (qsizetype i = 0; i < reduced.size(); ++i) {
        if (reduced.at(i) == u' ')
            continue;
        // The search moves forward only and skips cut units, so repeated letters pair up in order.
        // With "5pm" cut from "5pm call", the reduced "call" maps to 4, 5, 6 and 7. Once a unit
        // finds no partner the loop ends, and the rest keep -1.
        qsizetype j = next;
        while (j < line.size() && (mask.cut.at(j) || line.at(j) != reduced.at(i)))
            ++j;
        if (j >= line.size())
            break;
        mapped[i] = j;
        next = j + 1;
    }
    return mapped;
}

} // namespace

QString foldedForSearch(const QString &text, bool ignoringDiacritics)
{
    QString folded = text;
    for (QChar &c : folded) {
        // Half of a surrogate pair has no case or base letter of its own. It is passed through,
        // which also keeps one output unit for each input unit.
        if (c.isSurrogate())
            continue;
        // Keeping just the first unit of the decomposition turns "É" into "E", which is then
        // lower-cased. Compatibility decompositions are left alone, so a ligature does not lose
        // its second letter.
        if (ignoringDiacritics && c.decompositionTag() == QChar::Canonical)
            c = c.decomposition().at(0);
        c = c.toLower();
    }
    return folded;
}

std::optional<TextRange> findWholeWord(const QString &needle, const QString &text,
                                       bool ignoringDiacritics)
{
    if (needle.isEmpty() || text.isEmpty())
        return std::nullopt;
    const QString haystack = foldedForSearch(text, ignoringDiacritics);
    const QString wanted = foldedForSearch(needle, ignoringDiacritics);
    const qsizetype length = wanted.size();
    qsizetype first = -1;
    // For "at" in "Saturday at" the hit at 1 is remembered but joined to letters, so the search
    // goes on and returns {9, 2}. In "Saturday" alone the remembered {1, 2} is returned. A
    // boundary is checked only where the needle's own edge is a letter or digit, so a needle
    // starting with "@" may follow a word directly.
    for (qsizetype at = haystack.indexOf(wanted); at >= 0; at = haystack.indexOf(wanted, at + 1)) {
        if (first < 0)
            first = at;
        const qsizetype last = at + length - 1;
        const bool joinsBefore =
            isAlphanumericUnit(text.at(at)) && at > 0 && isAlphanumericUnit(text.at(at - 1));
        const bool joinsAfter = isAlphanumericUnit(text.at(last)) && last + 1 < text.size() &&
                                isAlphanumericUnit(text.at(last + 1));
        if (!joinsBefore && !joinsAfter)
            return TextRange{at, length};
    }
    if (first < 0)
        return std::nullopt;
    return TextRange{first, length};
}

// Tells whether a clock found in the line is the one the parse used. Hours are compared modulo 12,
// since a written "5" may have been read as 17:00: both leave 5. Equal matched text settles it
// before the calendar is asked.
bool timeSpecMatchesParsed(const ReminderTextParser::TimeSpec &spec, const ParsedReminder &parsed,
                           const ReminderCalendar &calendar)
{
    if (parsed.isIntentOnly)
        return true;
    if (foldedForSearch(spec.matched, true) == foldedForSearch(parsed.matchedText, true))
        return true;
    const ReminderCalendar::Fields fields = calendar.fields(parsed.date);
    if (fields.minute == spec.minute && fields.hour % 12 == spec.hour % 12)
        return true;
    const int hour = fields.hour;
    // If 2:30 was written and the parse says 3:30, the hour before, 2, equals the written one.
    // That is accepted only when the calendar cannot produce 2:30 on that day, either returning
    // nothing or landing on another hour.
    if (hour > 0 && (hour - 1) % 12 == spec.hour % 12) {
        // The spec's wall time may not exist that day: the parse moved past a daylight gap.
        const auto before = calendar.date(fields.year, fields.month, fields.day, hour - 1,
                                          fields.minute);
        return !before || calendar.fields(*before).hour != hour - 1;
    }
    return false;
}

// Words that tie a request to its task. They serve twice: as lead-in words at the ends of the
// task, and in cutMask for the word that follows a cut. Languages without a branch, English among
// them, get an empty list; both users add "to" themselves.
QStringList connectorWords(const QLocale &locale)
{
    const QString code = reminderLanguageCode(locale);
    if (code == u"de")
        return {QStringLiteral("daran"), QStringLiteral("an")};
    if (code == u"es")
        return {QStringLiteral("que")};
    if (code == u"fr")
        return {QStringLiteral("d’"), QStringLiteral("d'"), QStringLiteral("de")};
    if (code == u"it")
        return {QStringLiteral("di")};
    if (code == u"nl")
        return {QStringLiteral("eraan"), QStringLiteral("aan")};
    if (code == u"pl")
        return {QStringLiteral("o godzinie"), QStringLiteral("żeby")};
    if (code == u"pt")
        return {QStringLiteral("de")};
    return {};
}

// The English words are included for every locale, so a line that mixes languages is still
// trimmed. Empty strings must go, as an empty pattern would match anywhere.
QStringList leadInWords(const QLocale &locale)
{
    const ReminderLexicon &lexicon = ReminderLexicon::forLocale(locale);
    QStringList words{"at",     "to",    "about", "on", "by",    "before", "after",
                      "until",  "till",  "in",    "every", "next", "this"};
    words += lexicon.atCues;
    words += lexicon.inCues;
    words += lexicon.weekdayCues;
    words += lexicon.every;
    words += lexicon.nextWeekdayPrefixes;
    words += lexicon.nextWeekdaySuffixes;
    words += connectorWords(locale);
    words.removeAll(QString());
    sortStringsLongestFirst(words);
    return words;
}

QList<ScheduleCut> scheduleCuts(const QString &line, const ParsedReminder &parsed,
                                const ReminderCalendar &calendar, const QLocale &locale)
{
    QList<ScheduleCut> cuts;
    if (const auto row = NoteListPrefix::parseRow(line)) {
        const qsizetype end = row->prefixLength();
        if (end >= 1 && end <= line.size())
            cuts.append({{0, end}, ScheduleCutKind::marker});
    }
    if (const auto phrase = findWholeWord(parsed.matchedText, line))
        cuts.append({*phrase, ScheduleCutKind::phrase});

    const auto spec = ReminderTextParser::detectTimeSpec(line, locale);
    // A clock that disagrees with the parse is not cut as a clock, so a second time mentioned in
    // the line can remain in the task.
    if (spec && timeSpecMatchesParsed(*spec, parsed, calendar)) {
        if (const auto clock = findWholeWord(spec->matched, line, true)) {
            cuts.append({*clock, ScheduleCutKind::clock});
            QStringList cues = clockCueWords(ReminderLexicon::forLocale(locale));
            if (!clockHoldsCue(spec->matched, cues)) {
                // The parser leaves a written "@5pm" out of the clock text: it is the cue.
                cues.append(QStringLiteral("@"));
                const QString before = line.left(clock->location);
                // In "call mom at 5pm" with the clock text "5pm", the clock starts at 12 and the
                // text before it is "call mom at ". The cue "at" with its blank gives a second
                // clock cut, {9, 3}. The pattern is tied to the end of that text, so a cue
                // elsewhere in the line is left alone.
                for (const QString &cue : cues) {
                    const auto found =
                        firstMatch(QStringLiteral("(?<![\\p{L}\\p{N}])") + escapedWords(cue) +
                                       QStringLiteral("\\s*$"),
                                   before);
                    if (found) {
                        cuts.append({{found->start, found->length}, ScheduleCutKind::clock});
                        break;
                    }
                }
            }
        }
    }
    if (const auto intent = ReminderIntentCatalog::match(line, locale))
        cuts.append({{intent->location, intent->length}, ScheduleCutKind::intent});
    return cuts;
}

QList<TextRange> mergedRanges(const QList<ScheduleCut> &cuts)
{
    QList<TextRange> ranges;
    for (const ScheduleCut &cut : cuts)
        ranges.append(cut.range);
    // Sorting by location means a range can only meet the last merged one, so a single pass is
    // enough.
    std::stable_sort(ranges.begin(), ranges.end(), [](const TextRange &a, const TextRange &b) {
        return a.location < b.location;
    });
    QList<TextRange> merged;
    for (const TextRange &range : ranges) {
        // Touching counts as overlapping: {9, 3} ends at 12, where {12, 3} starts, and both become
        // {9, 6}. A cue and its clock are thus seen as one range by cutMask.
        if (!merged.isEmpty() && range.location <= merged.last().end()) {
            TextRange &last = merged.last();
            const qsizetype end = std::max(last.end(), range.end());
            last.location = std::min(last.location, range.location);
            last.length = end - last.location;
        } else {
            merged.append(range);
        }
    }
    return merged;
}

// Gives two flags for each unit of the line: whether a cut covers it, and whether it belongs to a
// lead-in word hanging off the schedule. Lead-in words are sought twice, first around each merged
// range and then forward from the start of the line. They are flagged only on units without a
// kind, so the two flags never meet on one unit.
CutMask cutMask(const QString &line, const QList<ScheduleCut> &cuts,
                const QList<TextRange> &merged, const QLocale &locale)
{
    const ReminderLexicon &lexicon = ReminderLexicon::forLocale(locale);
    const qsizetype n = line.size();
    QList<int> kinds(n, noKind);
    // Painting kind by kind makes the result independent of the order in which the cuts are
    // listed. Ranges are clipped to the line before they are written.
    for (const ScheduleCutKind kind : {ScheduleCutKind::marker, ScheduleCutKind::phrase,
                                       ScheduleCutKind::clock, ScheduleCutKind::intent}) {
        for (const ScheduleCut &cut : cuts) {
            if (cut.kind != kind)
                continue;
            for (qsizetype u = std::max<qsizetype>(0, cut.range.location);
                 u < std::min(cut.range.end(), n); ++u)
                kinds[u] = int(kind);
        }
    }
    CutMask mask{QList<bool>(n, false), QList<bool>(n, false)};
    const auto unkinded = [&kinds](qsizetype start, qsizetype length) {
        for (qsizetype u = start; u < start + length; ++u) {
            if (kinds.at(u) != noKind)
                return false;
        }
        return true;
    };
    const auto flag = [&mask](qsizetype start, qsizetype length) {
        for (qsizetype u = start; u < start + length; ++u)
            mask.leadIn[u] = true;
    };

    const QStringList atWords = plus({QStringLiteral("at")}, lexicon.atCues);
    const QStringList dayWords =
        plus({"on", "by", "this", "next", "every", "until", "till", "before", "after"},
             lexicon.weekdayCues + lexicon.every + lexicon.nextWeekdayPrefixes);
    // Here f holds the words for "at", b those that may precede a clock, c those that may precede
    // a day, d the suffixes that may follow a weekday, and e is c plus the words for "in", meant
    // for phrases with a digit such as "3 days".
    const QString f = phraseAlternation(atWords);
    const QString b = phraseAlternation(
        plus({"at", "by", "before", "after", "until", "till", "to"}, lexicon.atCues));
    const QString c = phraseAlternation(dayWords);
    const QString d = phraseAlternation(lexicon.nextWeekdaySuffixes);
    const QString e = phraseAlternation(plus(dayWords, QStringList{"in"} + lexicon.inCues));

    for (const TextRange &range : merged) {
        if (range.length <= 0 || range.location < 0 || range.end() > n)
            continue;
        const QString text = line.mid(range.location, range.length);
        QString alternation;
        // The kind of the first unit chooses the words sought before the range. "tomorrow" takes
        // the day words, while "3 days" also accepts "in". A clock that already starts with an
        // at-word needs none, and a range starting with a marker or an intent gets none.
        if (kinds.at(range.location) == int(ScheduleCutKind::phrase)) {
            const bool digit =
                std::any_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.isDigit(); });
            alternation = digit ? e : c;
        } else if (kinds.at(range.location) == int(ScheduleCutKind::clock) &&
                   !clockHoldsCue(text, atWords)) {
            alternation = b;
        }
        if (!alternation.isEmpty()) {
            qsizetype start = range.location;
            // Walks left one word at a time, up to four. Before "friday" in "every next friday" it
            // flags "next", makes that the new start, and then flags "every". A word outside the
            // list, or one that touches a cut, ends the walk.
            for (int step = 0; step < 4; ++step) {
                qsizetype p = start;
                while (p > 0 && isSpaceUnit(line.at(p - 1)))
                    --p;
                const auto found = firstMatch(QStringLiteral("(?<![\\p{L}\\p{N}])(?:") +
                                                  alternation + QStringLiteral(")$"),
                                              line.left(p));
                if (!found || found->length == 0 || !unkinded(found->start, found->length))
                    break;
                flag(found->start, found->length);
                start = found->start;
            }
        }
        // The last unit decides here, because a merged range may start as one kind and end as
        // another. An empty alternation is skipped, as it could match nothing but an empty string.
        if (kinds.at(range.end() - 1) == int(ScheduleCutKind::phrase) && !d.isEmpty()) {
            qsizetype q = range.end();
            while (q < n && isSpaceUnit(line.at(q)))
                ++q;
            const auto found =
                firstMatch(QStringLiteral("^(?:") + d + QStringLiteral(")\\b"), line.mid(q));
            if (found && found->length > 0 && unkinded(q + found->start, found->length))
                flag(q + found->start, found->length);
        }
    }

    const QString h = phraseAlternation(leadInWords(locale));
    const QString m = phraseAlternation(plus({QStringLiteral("to")}, connectorWords(locale)));
    const QString j = phraseAlternation(weekdayNames(lexicon));
    qsizetype at = 0;
    bool sawCut = false;
    bool sawIntent = false;
    // Walks over cuts, flagged words, blanks and punctuation to the first unit of the task, then
    // tries to flag a lead-in word there, up to three in a row. After an intent cut on "remind
    // me", the "to" of "remind me to call mom" is flagged, and "call" ends the loop. What was
    // passed so far sets how freely words are taken: widely after an intent, narrowly otherwise.
    for (int flagged = 0; flagged < 3; ++flagged) {
        while (at < n) {
            if (kinds.at(at) != noKind) {
                sawCut = true;
                sawIntent = sawIntent || kinds.at(at) == int(ScheduleCutKind::intent);
            } else if (!mask.leadIn.at(at) && !isSpaceUnit(line.at(at)) &&
                       (line.at(at).isSurrogate() || !isCutPunctuation(line.at(at)))) {
                break;
            }
            ++at;
        }
        if (at >= n)
            break;
        QString pattern;
        if (sawIntent)
            pattern = QStringLiteral("^(?:") + h + QStringLiteral(")\\b");
        else if (sawCut)
            pattern = QStringLiteral("^(?:(?:") + f + QStringLiteral(")\\b|(?:") + m +
                      QStringLiteral(")\\b|(?:") + c + QStringLiteral(")(?=\\s+(?:\\d|(?:") + j +
                      QStringLiteral(")(?![\\p{L}]))))");
        else
            pattern = QStringLiteral("^(?:") + f + QStringLiteral(")\\b");
        const auto found = firstMatch(pattern, line.mid(at));
        if (!found || found->length == 0 || !unkinded(at + found->start, found->length))
            break;
        flag(at + found->start, found->length);
        at += found->start + found->length;
    }

    // Lead-in words are kept out of this flag on purpose: they are still present in the reduced
    // text, and alignedUnits could not map them if they were marked as cut.
    for (qsizetype u = 0; u < n; ++u)
        mask.cut[u] = kinds.at(u) != noKind;
    return mask;
}

std::optional<QString> taskText(const QString &line, const ParsedReminder &parsed,
                                const ReminderCalendar &calendar, const QLocale &locale,
                                bool flaggedLeadInsOnly)
{
    const QList<ScheduleCut> cuts = scheduleCuts(line, parsed, calendar, locale);
    const QList<TextRange> merged = mergedRanges(cuts);
    QString reduced = line;
    // Going from last to first keeps the offsets of earlier ranges valid. A blank is put in place
    // of each range so that its neighbours do not run together: "call tomorrow mom" becomes
    // "call", three blanks and "mom", which the next step folds to one blank.
    for (auto it = merged.crbegin(); it != merged.crend(); ++it) {
        if (it->location < 0 || it->end() > reduced.size())
            continue;
        reduced.replace(it->location, it->length, QStringLiteral(" "));
    }
    reduced = SuggestText::trimmedSpace(
        ReminderTextParser::replacingMatches(QStringLiteral("\\s+"), reduced,
                                             QStringLiteral(" ")));

    qsizetype start = 0;
    qsizetype end = reduced.size();
    // Removing the schedule can bring a new list prefix to the front: "tomorrow - call mom" leaves
    // "- call mom". It is stepped over here by moving the bounds, so offsets into the reduced text
    // stay usable with the mapping.
    if (const auto row = NoteListPrefix::parseRow(reduced)) {
        const qsizetype marker = row->prefixLength();
        if (marker > 0 && marker <= end) {
            start = marker;
            while (start < end && isSpaceUnit(reduced.at(start)))
                ++start;
            while (end > start && isSpaceUnit(reduced.at(end - 1)))
                --end;
        }
    }

    QList<qsizetype> mapped;
    CutMask mask;
    // In loose mode both stay empty, and accepts returns before it reads them.
    if (flaggedLeadInsOnly) {
        mask = cutMask(line, cuts, merged, locale);
        mapped = alignedUnits(reduced, line, mask);
    }
    const auto accepts = [&](qsizetype from, qsizetype length) {
        if (!flaggedLeadInsOnly)
            return true;
        // Blanks and joining punctuation pass freely, but every other unit must map to a flagged
        // one. A unit without a counterpart in the line refuses the trim, so a doubtful word stays
        // in the task.
        for (qsizetype u = from; u < from + length; ++u) {
            const QChar ch = reduced.at(u);
            if (isSpaceUnit(ch) || isLeadInPunctuation(ch))
                continue;
            if (mapped.at(u) < 0 || !mask.leadIn.at(mapped.at(u)))
                return false;
        }
        return true;
    };

    // Each word gets one try at each end, longest first, so a short word may go after a longer one
    // but not the other way round. For "to call mom" the match covers "to" and its blank, and
    // start moves from 0 to 3. The trailing search already sees the moved start.
    for (const QString &word : leadInWords(locale)) {
        const QString escaped = escapedPattern(word);
        const auto leading =
            firstMatch(QStringLiteral("(?i)^(?:") + escaped + QStringLiteral(")\\b[\\s,:;-]*"),
                       reduced.mid(start, end - start));
        if (leading && leading->start == 0 && leading->length >= 1 &&
            accepts(start, leading->length))
            start += leading->length;
        const auto trailing =
            firstMatch(QStringLiteral("(?i)[\\s,:;-]*\\b(?:") + escaped + QStringLiteral(")$"),
                       reduced.mid(start, end - start));
        if (trailing && trailing->length >= 1 && accepts(start + trailing->start, trailing->length))
            end = start + trailing->start;
    }

    const QString task = trimmedOfSpaceAndPunctuation(reduced.mid(start, end - start));
    // The second test catches what trimming leaves: "!" is not cut punctuation, so it survives,
    // yet it is no task.
    if (task.isEmpty() || !holdsAlphanumeric(task))
        return std::nullopt;
    return task;
}

} // namespace ReminderInlinePresentation
