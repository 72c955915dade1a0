/*
 * Checks the catalogue of insert commands and the ways to find one: by search text, by alphabet
 * and by markdown token. A search first normalises the query, then scores commands against it, and
 * lists the matches with the lowest score first. The tests look at these steps separately, so a
 * wrong order can be traced to the normalising or the scoring. Tests that compare whole lists of
 * ids or titles also fix their order.
 */
#include "model/insert/InsertCommand.h"

#include <QtCore/QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList titlesOf(const QList<InsertCommand> &commands)
{
    QStringList titles;
    for (const InsertCommand &command : commands)
        titles.append(command.title);
    return titles;
}

// Prepares the query in two forms, normalised and with its spaces removed, since the score takes
// both. No value means either no match or no such title, so titles in the cases have to be spelled
// as in the catalogue.
std::optional<int> scoreFor(const QString &title, const QString &query)
{
    const QString normalized = InsertCommand::normalizedSearchText(query);
    QString compact = normalized;
    compact.remove(u' ');
    for (const InsertCommand &command : InsertCommand::catalogue()) {
        if (command.title == title)
            return command.searchScore(normalized, compact);
    }
    return std::nullopt;
}

} // namespace

TEST(InsertCommandCatalogue, HoldsFortyNineUniqueEntriesWithTokensOnSix)
{
    const QList<InsertCommand> &catalogue = InsertCommand::catalogue();
    // Stops the test here on a wrong size, before the first and last entries are taken.
    ASSERT_EQ(catalogue.size(), 49);
    EXPECT_EQ(catalogue.first().id, u"checklist"_s);
    EXPECT_EQ(catalogue.last().id, u"export"_s);

    QSet<QString> ids;
    QStringList withTokens;
    for (const InsertCommand &command : catalogue) {
        ids.insert(command.id);
        EXPECT_GE(command.keywords.size(), 2) << command.id.toStdString();
        EXPECT_LE(command.keywords.size(), 7) << command.id.toStdString();
        // The one id with a capital letter; the others have to be all lower case.
        if (command.id != u"textBox") {
            EXPECT_EQ(command.id, command.id.toLower());
        }
        if (!command.markdownTokens.isEmpty())
            withTokens.append(command.id);
    }
    EXPECT_EQ(ids.size(), 49);
    // Listed in catalogue order, so moving one of these entries changes the result too.
    EXPECT_EQ(withTokens, (QStringList{u"note"_s, u"table"_s, u"footnote"_s, u"divider"_s,
                                       u"code"_s, u"image"_s}));
    EXPECT_EQ(InsertCommand::alphabetical().size(), 49);
}

TEST(InsertCommandCatalogue, BlankQueriesListEverythingAlphabetically)
{
    // Separators alone normalise to nothing, so "-" lists the same as an empty query instead of
    // searching for a hyphen.
    for (const QString &query : {u""_s, u"   "_s, u"-"_s, u"_"_s, u" -_\t\n"_s}) {
        const QStringList titles = titlesOf(InsertCommand::matching(query));
        ASSERT_EQ(titles.size(), 49) << query.toStdString();
        EXPECT_EQ(titles.mid(0, 7),
                  (QStringList{u"Arrow"_s, u"Bullets"_s, u"Checklist"_s, u"Clicker"_s, u"Code"_s,
                               u"Collapse Note"_s, u"Countdown"_s}));
        // From index 44 on, the last five of the 49 titles.
        EXPECT_EQ(titles.mid(44), (QStringList{u"Text Box"_s, u"Time List"_s, u"Timer"_s,
                                               u"Triangle"_s, u"Video"_s}));
    }
}

TEST(InsertCommandCatalogue, RanksExactThenPrefixThenContainment)
{
    struct Case
    {
        QString query;
        QStringList titles; // every match, in order
    };
    // Score comes before alphabet: for "star", Rating precedes Favorite with 20 against 30.
    // Bullets comes before Checklist because it scores 30, while "list" inside "Checklist" counts
    // only as containment, at 2000.
    const Case cases[] = {
        {u"list"_s, {u"List"_s, u"Bullets"_s, u"Checklist"_s, u"Time List"_s}},
        // Full-width letters fold to the same query.
        {u"ｌｉｓｔ"_s, {u"List"_s, u"Bullets"_s, u"Checklist"_s, u"Time List"_s}},
        {u"star"_s, {u"Rating"_s, u"Favorite"_s}},
        {u"Rounded-RECT"_s, {u"Rounded Rectangle"_s}},
        {u"rounded_rect"_s, {u"Rounded Rectangle"_s}},
        {u"zzz"_s, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(titlesOf(InsertCommand::matching(c.query)), c.titles) << c.query.toStdString();
}

TEST(InsertCommandCatalogue, ScoresCarryTierAndCandidatePosition)
{
    struct Case
    {
        QString title;
        QString query;
        std::optional<int> score;
    };
    // Lower is better. The thousands give the tier and the rest grows with the position of the
    // candidate that matched, so an exact match on a late keyword, such as 30, still beats 1010 or
    // 2000. The accented queries score 0 whether the accent is a separate character or part of the
    // letter.
    const Case cases[] = {
        {u"List"_s, u"list"_s, 0},
        {u"Bullets"_s, u"list"_s, 30},
        {u"Checklist"_s, u"list"_s, 2000},
        {u"Time List"_s, u"list"_s, 2070},
        {u"Rating"_s, u"star"_s, 20},
        {u"Favorite"_s, u"star"_s, 30},
        {u"Rounded Rectangle"_s, u"ROUNDED-rect"_s, 1010},
        {u"Mind Map"_s, u"mind map"_s, 1},
        {u"Favorite"_s, u"fa\u0301vorite"_s, 0},
        {u"Favorite"_s, u"f\u00e1vorite"_s, 0},
        {u"Video"_s, u"list"_s, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(scoreFor(c.title, c.query), c.score)
            << c.title.toStdString() << " / " << c.query.toStdString();
    EXPECT_EQ(InsertCommand::matching(u"mind map"_s).first().title, u"Mind Map"_s);
}

TEST(InsertCommandCatalogue, NormalisesQueries)
{
    // Hyphens, underscores and white space, line separators included, shrink to one space per run
    // and vanish at the ends. Full-width letters become plain ones, accents are dropped and
    // capitals lowered.
    const std::pair<QString, QString> cases[] = {
        {u"  Rounded-RECT "_s, u"rounded rect"_s},
        {u"a__b--c"_s, u"a b c"_s},
        {u"\tMind\n\nMap\u2028"_s, u"mind map"_s},
        {u"Ｃａｆé"_s, u"cafe"_s},
        {u"STRASSE"_s, u"strasse"_s},
    };
    for (const auto &[text, normalized] : cases)
        EXPECT_EQ(InsertCommand::normalizedSearchText(text), normalized) << text.toStdString();
}

TEST(InsertCommandCatalogue, LooksUpMarkdownTokensExactly)
{
    // Nothing is trimmed or completed here, unlike in a search: " |" finds no table, and "**"
    // finds nothing although "***" is a divider. Two tokens may lead to the same command.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {u"[^"_s, u"footnote"_s}, {u"[^]"_s, u"footnote"_s}, {u"|"_s, u"table"_s},
        {u"---"_s, u"divider"_s}, {u"***"_s, u"divider"_s},  {u"```"_s, u"code"_s},
        {u"[["_s, u"note"_s},     {u"!["_s, u"image"_s},     {u"**"_s, std::nullopt},
        {u""_s, std::nullopt},    {u" |"_s, std::nullopt},
    };
    for (const auto &[token, id] : cases) {
        const std::optional<InsertCommand> command = InsertCommand::command(token);
        // Compares ids as optionals, so an unexpected match and a missing one both fail without
        // reading an empty result.
        EXPECT_EQ(command ? std::optional(command->id) : std::nullopt, id) << token.toStdString();
    }
}

TEST(InsertCommandCatalogue, OnlyChoosersDeferTheirUndoStep)
{
    QStringList deferred;
    for (const InsertCommand &command : InsertCommand::catalogue())
        if (!command.action.completesImmediately())
            deferred.append(command.id);
    // Every command left out of this list has to complete at once. A new command that does not
    // belongs here, at its place in catalogue order.
    EXPECT_EQ(deferred,
              (QStringList{u"note"_s, u"file"_s, u"link"_s, u"path"_s, u"image"_s, u"video"_s,
                           u"sticker"_s, u"reminder"_s, u"record"_s, u"noteinfo"_s, u"lock"_s,
                           u"folder"_s, u"phone"_s, u"export"_s}));

    // Actions outside the catalogue follow the same rule.
    EXPECT_TRUE(InsertCommandAction{FloatingTableTemplate::budget}.completesImmediately());
    EXPECT_TRUE(InsertCommandAction{FloatingShapeKind::diamond}.completesImmediately());
    // The emoji shape and the emoji button share a name but are different kinds of action, so they
    // must not compare equal.
    EXPECT_NE(InsertCommandAction{FloatingShapeKind::emoji},
              InsertCommandAction{InsertButtonID::Emoji});
}
