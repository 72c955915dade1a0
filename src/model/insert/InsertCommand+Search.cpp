/*
 * Ranks the insert commands against a typed query and finds a command by its Markdown token. A
 * query is normalised the same way as the candidate texts, in a spaced and a compact form, and
 * each command keeps the lowest score among its candidates. The sorted command list and the
 * candidate index are each built once on first use and share their positions, so a position found
 * in one is valid in the other. Both keep the language of that first use.
 */
#include "model/insert/InsertCommand.h"

#include "model/values/DisplayNameOrder.h"
#include "model/values/text/TextFolding.h"

#include <QtCore/QCoreApplication>

namespace {

// One searchable text in two forms, so that "textbox" and "text box" find each other.
struct Candidate
{
    QString normalized;
    QString compact;
};

QString withoutSpaces(QStringView text)
{
    return text.toString().remove(u' ');
}

QList<Candidate> candidatesOf(const InsertCommand &command)
{
    // The order sets the ranking: keywords first, then identifier, English title and translated
    // title. Keeping the English title lets it match under a translated interface too.
    QStringList texts = command.keywords;
    texts << command.id << command.title << command.localizedTitle();
    if (command.id == u"rating")
        texts << QCoreApplication::translate("InsertCommand",
                                             QT_TRANSLATE_NOOP("InsertCommand", "Star"))
              << QCoreApplication::translate("InsertCommand",
                                             QT_TRANSLATE_NOOP("InsertCommand", "Stars"));
    QList<Candidate> candidates;
    candidates.reserve(texts.size());
    for (const QString &text : texts) {
        QString normalized = InsertCommand::normalizedSearchText(text);
        QString compact = withoutSpaces(normalized);
        candidates.append({std::move(normalized), std::move(compact)});
    }
    return candidates;
}

// The tier of one candidate: exact, prefix or containment, each on the spaced form first and
// then on the compact one (which costs one point).
std::optional<int> candidateScore(const Candidate &candidate, QStringView query,
                                  QStringView compactQuery)
{
    if (candidate.normalized == query)
        return 0;
    if (candidate.compact == compactQuery)
        return 1;
    if (candidate.normalized.startsWith(query))
        return 1000;
    if (candidate.compact.startsWith(compactQuery))
        return 1001;
    if (candidate.normalized.contains(query))
        return 2000;
    if (candidate.compact.contains(compactQuery))
        return 2001;
    return std::nullopt;
}

std::optional<int> bestScore(const QList<Candidate> &candidates, QStringView query,
                             QStringView compactQuery)
{
    std::optional<int> best;
    for (qsizetype index = 0; index < candidates.size(); ++index) {
        // An empty text would count as an exact match for an empty query passed in through
        // searchScore.
        if (candidates[index].normalized.isEmpty())
            continue;
        if (const std::optional<int> tier =
                candidateScore(candidates[index], query, compactQuery)) {
            // Lower is better. The query "text b" gives the text box 1001 from "textbox", a
            // compact prefix at index 0, and 1010 from "text box" at index 1, so 1001 is kept.
            // Tiers stay apart as long as a command has no more than 100 candidates.
            const int score = *tier + 10 * int(index);
            best = best ? std::min(*best, score) : score;
        }
    }
    return best;
}

// The alphabetical entries with their candidates normalised once, since neither changes.
struct SearchIndex
{
    QList<QList<Candidate>> candidates;

    SearchIndex()
    {
        // Must walk alphabetical(), since matching uses the index position to pick from that list.
        for (const InsertCommand &command : InsertCommand::alphabetical())
            candidates.append(candidatesOf(command));
    }
};

const SearchIndex &searchIndex()
{
    static const SearchIndex index;
    return index;
}

} // namespace

const QList<InsertCommand> &InsertCommand::alphabetical()
{
    static const QList<InsertCommand> entries = [] {
        QList<InsertCommand> sorted = catalogue();
        // Sorts a copy by translated title; the catalogue keeps its own order.
        sortByDisplayName(sorted,
                          [](const InsertCommand &command) { return command.localizedTitle(); });
        return sorted;
    }();
    return entries;
}

QString InsertCommand::normalizedSearchText(QStringView text)
{
    QString spaced = text.toString();
    spaced.replace(u'-', u' ').replace(u'_', u' ');
    // Hyphens and underscores are already spaces here, so simplified() merges them with their
    // neighbours: " Key_-Combo" becomes "key combo". It also leaves plain spaces as the only white
    // space, which withoutSpaces relies on.
    return TextFolding::foldedCaseDiacriticsAndWidth(spaced).simplified().toLower();
}

// The arguments are compared as given: the caller passes text already normalised, and the same
// text without spaces. The candidates are rebuilt on each call, whereas matching uses the stored
// index.
std::optional<int> InsertCommand::searchScore(QStringView query, QStringView compactQuery) const
{
    return bestScore(candidatesOf(*this), query, compactQuery);
}

QList<InsertCommand> InsertCommand::matching(QStringView query)
{
    const QString normalized = normalizedSearchText(query);
    // A query of only spaces, hyphens or underscores also ends here and lists every command.
    if (normalized.isEmpty())
        return alphabetical();
    const QString compact = withoutSpaces(normalized);

    struct Ranked
    {
        int score;
        qsizetype position;
    };
    const SearchIndex &index = searchIndex();
    QList<Ranked> ranked;
    for (qsizetype position = 0; position < index.candidates.size(); ++position) {
        if (const std::optional<int> score =
                bestScore(index.candidates[position], normalized, compact))
            ranked.append({*score, position});
    }
    // Ties keep the alphabetical order in which they were collected.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked &a, const Ranked &b) { return a.score < b.score; });

    QList<InsertCommand> found;
    found.reserve(ranked.size());
    for (const Ranked &entry : ranked)
        found.append(alphabetical()[entry.position]);
    return found;
}

std::optional<InsertCommand> InsertCommand::command(QStringView markdownToken)
{
    // The token must equal a listed one in full, with no folding or trimming; the first match in
    // alphabetical order is returned as a copy.
    for (const InsertCommand &command : alphabetical()) {
        if (command.markdownTokens.contains(markdownToken))
            return command;
    }
    return std::nullopt;
}
