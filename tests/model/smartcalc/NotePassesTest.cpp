/*
 * Feeds short notes to the line-by-line suggestion pass, the definition roster, the totals and the
 * caret suggestion, and compares what comes back with literal texts, ranges and values. Notes are
 * assembled by lines(); suggestionsOf() walks one from the top with a single running state, while
 * caretAtEnd() asks about the position after its last character. Numbers are read and printed in
 * the current locale, so each test pins one first and the expected strings hold for that locale
 * only. Positions and lengths are counted in characters of the joined note, line breaks included.
 */
#include "SmartCalcTestSupport.h"

#include "model/smartcalc/CaretSuggestion.h"
#include "model/smartcalc/DefinitionBookkeeping.h"
#include "model/smartcalc/DefinitionRoster.h"
#include "model/smartcalc/NoteLines.h"
#include "model/smartcalc/SuggestionPass.h"
#include "model/smartcalc/TotalScope.h"

using namespace SmartCalc;

namespace {

// The note's lines through the suggestion pass, as the text view's controller walks them.
QList<Suggestion> suggestionsOf(const QString &note)
{
    // One state serves the whole walk, because a line's offer depends on the lines before it:
    // definitions and the last result are carried in it. A fresh state per line would lose both.
    SuggestionPassState state;
    for (const LineRange &line : lineRanges(note, note.size()))
        suggestionStep({line.start, line.length}, note, state);
    return state.suggestions;
}

QStringList trailingTexts(const QList<Suggestion> &suggestions)
{
    QStringList texts;
    for (const Suggestion &suggestion : suggestions)
        texts.append(suggestion.trailingText);
    return texts;
}

// Joins without a trailing break, so the end of the note is the end of the last line. An empty
// last string leaves the note ending in a break, ready for another line to be appended.
QString lines(std::initializer_list<const char *> list)
{
    QStringList all;
    for (const char *line : list)
        all.append(QString::fromUtf8(line));
    return all.join(u'\n');
}

// The cache is new on each call, so no outcome here can come from an earlier note.
std::optional<Suggestion> caretAtEnd(const QString &note)
{
    DefinitionRosterCache rosters;
    return caretSuggestion(note, note.size(), rosters);
}

QStringList displayNames(const Definitions &definitions)
{
    QStringList names;
    for (const DefinitionEntry &entry : definitions)
        names.append(entry.display);
    return names;
}

} // namespace

TEST(SmartCalcSuggestionPass, ResultsAndHints)
{
    const PinnedLocale locale("en_US");
    const QString note = lines({"a = 4", "b = a * 3", "c = b +"});
    const QList<Suggestion> offers = suggestionsOf(note);
    // Three lines give two offers: "a = 4" is already a finished value and gets none.
    ASSERT_EQ(offers.size(), 2);
    EXPECT_EQ(offers[0].trailingText, QStringLiteral("  → 12"));
    // Start and length: "a = 4" takes 5 characters and its break one, so the second line starts at
    // 6 and is 9 long.
    EXPECT_EQ(offers[0].lineRange, (TextRange{6, 9}));
    EXPECT_EQ(offers[0].liveKind, LiveCalcValue::Kind::stored);
    EXPECT_EQ(offers[0].liveExpression, QStringLiteral("a * 3"));
    EXPECT_EQ(offers[1].trailingText, QStringLiteral("  finish formula"));
    EXPECT_TRUE(offers[1].isSoftError);
    EXPECT_FALSE(offers[1].liveExpression);

    // "ans" stands for the result of the line above: 12 * 3 is 36, so ans + 1 is 37. The expected
    // text starts with a space because the line already ends in "=".
    EXPECT_EQ(trailingTexts(suggestionsOf(lines({"12 * 3 =", "ans + 1 ="}))),
              (QStringList{QStringLiteral(" 36"), QStringLiteral(" 37")}));
    // One unknown name beside a known one earns a hint that names it.
    EXPECT_EQ(trailingTexts(suggestionsOf(lines({"a = 4", "b = a + zz"}))),
              QStringList{QStringLiteral("  unknown value: zz")});
    // With two unknown names, or with no known name at all, the line is taken for prose and stays
    // silent.
    EXPECT_TRUE(suggestionsOf(lines({"a = 4", "b = zz + yy"})).isEmpty());
    EXPECT_TRUE(suggestionsOf(lines({"b = a +"})).isEmpty());
    // A line of plain words ends the run of definitions, so the unfinished formula below it gets
    // no hint; the next check shows that a blank line does not end it.
    EXPECT_TRUE(suggestionsOf(lines({"a = 4", "some words", "b = a +"})).isEmpty());
    EXPECT_EQ(suggestionsOf(lines({"a = 4", "", "b = a +"})).size(), 1);
    // The 38-letter name is passed over and does not count as a second unknown, so the hint for zz
    // still appears.
    EXPECT_EQ(trailingTexts(suggestionsOf(lines({"a = 4", "b = a + averyveryverylongnamethatgoesonforever + zz"}))),
              QStringList{QStringLiteral("  unknown value: zz")});
}

TEST(SmartCalcSuggestionPass, ReadsAndShowsTheCurrentLocale)
{
    const PinnedLocale locale("de_DE");
    // The decimal comma, the word "mal" and the currency of the defined amount all take part: 2,50
    // € times 3 is shown as 7,50 €.
    EXPECT_EQ(trailingTexts(suggestionsOf(lines({"preis = 2,50 €", "kosten = preis mal 3"}))),
              QStringList{QStringLiteral("  → 7,50 €")});
    // The point groups thousands on the way in and on the way out: 1200.5 + 0.5 is 1201, printed
    // "1.201".
    EXPECT_EQ(trailingTexts(suggestionsOf(lines({"1.200,5 + 0,5 ="}))), QStringList{QStringLiteral(" 1.201")});
    // Spelled-out numbers and operators calculate too. No "=" was typed, so the offer brings its
    // own.
    EXPECT_EQ(trailingTexts(suggestionsOf(lines({"zwölf geteilt durch vier"}))), QStringList{QStringLiteral(" = 3")});
}

TEST(SmartCalcRoster, GroupsBreaksAndMarkers)
{
    const PinnedLocale locale("en_US");
    // Builds the roster for a caret at the end of the note. The set holds 1-based numbers of lines
    // to be treated as having a value even if their text gives none.
    const auto build = [](std::initializer_list<const char *> list, const QSet<int> &valued = {}) {
        const QString note = lines(list);
        return DefinitionRoster::build(note, note.size(), valued);
    };
    // A blank line does not start a new group, so both definitions stay in group 0.
    const DefinitionRoster blank = build({"milk = 3", "", "eggs = 2"});
    ASSERT_EQ(blank.defs.size(), 2);
    EXPECT_EQ(blank.defs[1].groupId, 0);

    // Each heading raises the group number, even one above the first definition: milk lands in
    // group 1, rent in 2, and the caret below stays in 2.
    const DefinitionRoster headings = build({"Groceries", "milk = 3", "Bills", "rent = 500"});
    EXPECT_EQ(headings.defs[0].groupId, 1);
    EXPECT_EQ(headings.defs[1].groupId, 2);
    EXPECT_EQ(headings.caretGroupId, 2);

    // A name defined twice keeps one entry, with the later value and the later line.
    const DefinitionRoster again = build({"milk = 3", "milk = 4"});
    ASSERT_EQ(again.defs.size(), 1);
    EXPECT_EQ(again.defs[0].value.amount, 4);
    EXPECT_EQ(again.defs[0].line, 2);

    // A bare "Total" is a line of words like any heading, so the caret ends up in the next group.
    EXPECT_EQ(build({"milk = 3", "Total"}).caretGroupId, 1);
    // The bracketed label makes no definition, yet it is remembered with its amount as a
    // candidate. It is noted for group 0, which it closes, and also for the caret, which is then
    // in group 1.
    const DefinitionRoster candidate = build({"milk = 3", "coffee (large) = 4"});
    const DefinitionRoster::Candidate coffee{QStringLiteral("coffee (large)"), QStringLiteral("4")};
    EXPECT_EQ(candidate.groupMarkers.value(0).candidates, QList{coffee});
    EXPECT_EQ(candidate.caretMarkers.candidates, QList{coffee});
    EXPECT_EQ(candidate.caretGroupId, 1);
    // The "=" inside ">=" does not separate a label from an amount, so no candidate arises.
    EXPECT_TRUE(build({"milk = 3", "a >= 4"}).caretMarkers.isEmpty());

    // A label followed by a colon and text without a value is recorded as unevaluated, both for
    // its group and for the caret.
    const DefinitionRoster label = build({"a = 1", "b: oops"});
    EXPECT_TRUE(label.groupMarkers.value(0).unevaluatedLabels.contains(QStringLiteral("b")));
    EXPECT_TRUE(label.caretMarkers.unevaluatedLabels.contains(QStringLiteral("b")));
    // Behind a list bullet a colon does not define a name, but "=" does.
    EXPECT_TRUE(build({"- apples: 3"}).defs.isEmpty());
    EXPECT_EQ(build({"- apples = 3"}).defs.size(), 1);

    // Only text before the caret counts: at 0 there is nothing to read, and at 5 "a = 12" is cut
    // to "a = 1", which gives the amount 1.
    EXPECT_TRUE(DefinitionRoster::build(QStringLiteral("a = 1"), 0, {}).defs.isEmpty());
    EXPECT_EQ(DefinitionRoster::build(QStringLiteral("a = 12"), 5, {}).defs[0].value.amount, 1);

    // A definition without a value is listed by name with its line and breaks the group, so c
    // falls into group 1.
    const DefinitionRoster valueless = build({"a = 1", "b = zz", "c = 2"});
    EXPECT_EQ(valueless.valuelessLines.value(QStringLiteral("b")), 2);
    EXPECT_EQ(valueless.defs.last().groupId, 1);
    const DefinitionRoster valued = build({"a = 1", "b = zz", "c = 2"}, {2});
    EXPECT_EQ(valued.valuedLines.value(QStringLiteral("b")).line, 2);
    EXPECT_EQ(valued.defs.last().groupId, 0);
}

TEST(SmartCalcTotals, ScopeAndSum)
{
    const PinnedLocale locale("en_US");
    const QString grouped = lines({"c = 3", "Other", "a = 1", "b = 2", "total ="});
    // "total =" has 7 characters, so size minus 7 is the start of that line and the scope covers
    // the definitions above it. "Other" splits them, which leaves c out.
    const auto scope = totalScope(QStringLiteral("total"), grouped, grouped.size() - 7, {});
    ASSERT_TRUE(scope);
    EXPECT_EQ(displayNames(scope->inScope), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_FALSE(scope->isWholeNote);
    // The heading directly above the total leaves its own group empty, so the scope widens to the
    // three definitions of the whole note.
    const QString apart = lines({"a = 1", "b = 2", "c = 3", "Heading", "total ="});
    const auto whole = totalScope(QStringLiteral("total"), apart, apart.size() - 7, {});
    EXPECT_EQ(whole->inScope.size(), 3);
    EXPECT_TRUE(whole->isWholeNote);

    for (const char *subtotal : {"subtotal", "sub-total", "sub total"}) {
        // A subtotal line under any of the three spellings cuts off what stands above it. Neither
        // x nor the subtotal itself may be counted again, so y alone remains.
        const QString cut = lines({"x = 10"}) + u'\n' + QString::fromUtf8(subtotal)
                          + QStringLiteral(" = x\ny = 5\ntotal =");
        EXPECT_EQ(displayNames(totalScope(QStringLiteral("total"), cut, cut.size() - 7, {})->all),
                  QStringList{QStringLiteral("y")})
            << subtotal;
    }
    // b has no value because of the division by zero. The scope is refused as a whole, since a
    // total over a alone would look complete while being wrong.
    const QString failed = lines({"a = 1", "b = 1 / 0", "total ="});
    EXPECT_FALSE(totalScope(QStringLiteral("total"), failed, failed.size() - 7, {}));

    const QString times = lines({"work = 90 min", "break = 30 min", "total ="});
    const auto timeScope = totalScope(QStringLiteral("total"), times, times.size() - 7, {});
    const auto sum = totalSum(QStringLiteral("total"), timeScope->inScope, timeScope->priorDefs);
    ASSERT_TRUE(sum);
    EXPECT_EQ(sum->expression, QStringLiteral("work + break"));
    // Durations are held in minutes: 90 + 30 gives 120, and the last flag keeps the sum a
    // duration.
    EXPECT_EQ(sum->value, (Value{120, std::nullopt, false, true}));

    // Appends the total line itself, so the lists below hold only definitions and the offset of 7
    // fits every call.
    const auto sumOf = [](std::initializer_list<const char *> list) {
        const QString note = lines(list) + QStringLiteral("\ntotal =");
        const auto scope = totalScope(QStringLiteral("total"), note, note.size() - 7, {});
        return totalSum(QStringLiteral("total"), scope->inScope, scope->priorDefs);
    };
    // Amounts of different kinds have no common sum: two currencies here, a percentage and a plain
    // number in the next check.
    EXPECT_FALSE(sumOf({"rent = 500 EUR", "fee = 20 USD"}));
    EXPECT_FALSE(sumOf({"rent = 5%", "fee = 20"}));
    // The first amount is 2^53 - 1. Adding 1 reaches 2^53, from where a double can no longer tell
    // every whole number from its neighbour, so no sum is given.
    EXPECT_FALSE(sumOf({"a = 9007199254740991", "b = 1"}));
    // The name being filled shapes the expression: plain numbers summed for "time" come wrapped in
    // time(…), where "total" would give the bare sum. "time =" is 6 characters long, hence the
    // other offset.
    const QString hours = lines({"a = 1", "b = 2", "time ="});
    const auto hourScope = totalScope(QStringLiteral("time"), hours, hours.size() - 6, {});
    EXPECT_EQ(totalSum(QStringLiteral("time"), hourScope->inScope, hourScope->priorDefs)->expression,
              QStringLiteral("time(a + b)"));

    // A labelled amount that is no definition would be left out; one whose label evaluates not.
    const QString unnamed = lines({"a = 1", "coffee (large) = 4", "total ="});
    const auto withCandidate = totalScope(QStringLiteral("total"), unnamed, unnamed.size() - 7, {});
    ASSERT_TRUE(withCandidate);
    // The set names the groups to search; coffee was noted in group 0. Because its 4 would be
    // missing from the sum, the caret gets no offer at all.
    EXPECT_TRUE(hasUnevaluatedCandidates({0}, *withCandidate));
    EXPECT_FALSE(caretAtEnd(unnamed));
    // "a + 1" can be worked out from a, so the line is a calculation and not an amount with an
    // unknown name, and it does not block the total.
    const QString formula = lines({"a = 1", "a + 1 = 2", "total ="});
    const auto evaluates = totalScope(QStringLiteral("total"), formula, formula.size() - 7, {});
    ASSERT_TRUE(evaluates);
    EXPECT_FALSE(hasUnevaluatedCandidates({0}, *evaluates));
}

TEST(SmartCalcCaret, CompletionsAndTotals)
{
    const PinnedLocale locale("en_US");
    DefinitionRosterCache rosters;
    // The empty last string ends the note with a break, so each "cost" text below becomes a line
    // of its own.
    const QString prices = lines({"price = 4", "quantity = 3", ""});
    // Only the rest of the name is offered, as it is inserted behind the typed "qu".
    EXPECT_EQ(caretAtEnd(prices + QStringLiteral("cost = price * qu"))->trailingText, QStringLiteral("antity"));
    // With nothing typed after the operator, the whole name is offered, and it is the one the
    // formula does not use yet.
    EXPECT_EQ(caretAtEnd(prices + QStringLiteral("cost = price * "))->trailingText, QStringLiteral("quantity"));
    // No completion comes for the first word of a formula, nor, in the next check, for a name that
    // is already complete.
    EXPECT_FALSE(caretAtEnd(prices + QStringLiteral("cost = qu")));
    EXPECT_FALSE(caretAtEnd(prices + QStringLiteral("cost = price * quantity")));
    const QString typed = prices + QStringLiteral("cost = price * qu");
    // One character back, the caret stands inside "qu" and not at the end of the line, so nothing
    // is offered.
    EXPECT_FALSE(caretSuggestion(typed, typed.size() - 1, rosters));

    const QString abc = lines({"a = 10", "b = 12", "c = 20", "total ="});
    const auto total = caretAtEnd(abc);
    ASSERT_TRUE(total);
    // The shown text spells out the sum and its result, but accepting it inserts just the result.
    // The live length of 2 counts the digits of 42 without the leading space.
    EXPECT_EQ(total->trailingText, QStringLiteral(" a + b + c  → 42"));
    EXPECT_EQ(total->acceptText, QStringLiteral(" 42"));
    EXPECT_EQ(total->liveExpression, QStringLiteral("a + b + c"));
    EXPECT_EQ(total->liveResultLength, 2);
    // A space typed after "=" replaces the one the accepted text would bring.
    EXPECT_EQ(caretAtEnd(abc + u' ')->acceptText, QStringLiteral("42"));
    // "\r\nnext" is 6 characters, so the caret sits right behind "total =". This covers
    // two-character line breaks and a caret at the end of a line that is not the last.
    const QString crlf = QString(abc).replace(u'\n', QStringLiteral("\r\n")) + QStringLiteral("\r\nnext");
    EXPECT_EQ(caretSuggestion(crlf, crlf.size() - 6, rosters)->acceptText, QStringLiteral(" 42"));

    QStringList eleven;
    // a to k makes eleven names of value 1. So long a sum is shortened to its first and last four
    // names, while the result still counts all eleven.
    for (char name = 'a'; name <= 'k'; ++name)
        eleven.append(QStringLiteral("%1 = 1").arg(QChar(name)));
    eleven.append(QStringLiteral("total ="));
    EXPECT_TRUE(caretAtEnd(eleven.join(u'\n'))->trailingText.startsWith(
        QStringLiteral(" a + b + c + d + … + h + i + j + k  → 11")));
    EXPECT_FALSE(caretAtEnd(lines({"rent = 500 EUR", "food = 200 USD", "total ="})));
    EXPECT_FALSE(caretAtEnd(lines({"rent = 500", "bonus = 10%", "total ="})));
    // A single definition is no sum, so its name is offered without a result.
    EXPECT_EQ(caretAtEnd(lines({"rent = 500", "total ="}))->trailingText, QStringLiteral(" rent"));

    const QString note = lines({"a = 10", "b = 12", "total ="});
    // The range {14, 7} is the "total =" line: two lines of 6 characters and their breaks come
    // before it.
    const QList<Suggestion> existing{Suggestion{{14, 7}, QStringLiteral(" x"), QStringLiteral(" x")}};
    // A suggestion already present on the caret's line wins and the list comes back unchanged. A
    // caret of -1 adds nothing, and an empty list gains the caret's offer.
    EXPECT_EQ(mergeCaretSuggestion(note, note.size(), existing, rosters), existing);
    EXPECT_EQ(mergeCaretSuggestion(note, -1, {}, rosters), QList<Suggestion>{});
    EXPECT_EQ(mergeCaretSuggestion(note, note.size(), {}, rosters).size(), 1);
}

TEST(SmartCalcCaret, TheDefinitionsAboveAreKeptOnlyWhileTheirTextAndLocaleStay)
{
    const PinnedLocale locale("en_US");
    // One cache serves the whole test, so a stale roster would show up as an old sum.
    DefinitionRosterCache rosters;
    QString note = lines({"a = 10", "b = 12", "total ="});
    // Captures by reference, so each call sees the note as last edited.
    const auto offer = [&] { return caretSuggestion(note, note.size(), rosters); };
    EXPECT_EQ(offer()->acceptText, QStringLiteral(" 22"));
    // The edit keeps the note's length and the caret's position. Only comparing the text itself
    // reveals it, and the sum moves from 22 to 23.
    note.replace(QStringLiteral("a = 10"), QStringLiteral("a = 11"));
    EXPECT_EQ(offer()->acceptText, QStringLiteral(" 23"));
    note += u' ';
    EXPECT_EQ(offer()->acceptText, QStringLiteral("23"));
    // "1,5" is no number in English: the total offers the one name; in German it adds 1.5.
    note.replace(QStringLiteral("b = 12"), QStringLiteral("b = 1,5"));
    EXPECT_EQ(offer()->acceptText, QStringLiteral("a"));
    // The text stays the same here, so the locale alone must make the cache rebuild: 11 + 1.5 is
    // 12.5. The two pins are undone in reverse order, which brings back the locale from before the
    // test.
    const PinnedLocale german("de_DE");
    EXPECT_EQ(offer()->acceptText, QStringLiteral("12,5"));
}

TEST(SmartCalcBookkeeping, LocaleContextsAndDefinitionLists)
{
    const PinnedLocale locale("en_US");
    // The current locale moves to the front whatever its place in the list, and the repeated
    // German one is dropped, which leaves two.
    const LocaleEvaluationContext context = makeLocaleEvaluationContext(
        {QLocale(QStringLiteral("de_DE")), QLocale(QStringLiteral("en_US")), QLocale(QStringLiteral("de_DE"))});
    ASSERT_EQ(context.locales.size(), 2);
    EXPECT_EQ(context.locales[0].name(), QStringLiteral("en_US"));
    EXPECT_EQ(context.defaultLocaleIdentifier, QStringLiteral("en_US"));

    QHash<QString, EnvironmentContext> environments{
        {QStringLiteral("en_US"), {{{QStringLiteral("a"), Value{1}}}}}};
    // French has no environment of its own, so the definitions of the default locale are used. If
    // neither is found, the result is empty.
    EXPECT_TRUE(environmentDefinitions(QLocale(QStringLiteral("fr_FR")), QStringLiteral("en_US"), environments)
                    .contains(QStringLiteral("a")));
    EXPECT_TRUE(environmentDefinitions(std::nullopt, QStringLiteral("xx"), {}).isEmpty());

    const DefinitionEntry start{QStringLiteral("Start"), QStringLiteral("start"), {540, std::nullopt, false, true}, 0, 1};
    const DefinitionEntry plainStart{QStringLiteral("début"), QStringLiteral("début"), {5}, 0, 2};
    const DefinitionEntry rent{QStringLiteral("rent"), QStringLiteral("rent"), {5}, 0, 3};
    // The set excludes rent alone. Start, with its duration of 540 minutes, is dropped as well,
    // while début with a plain 5 stays.
    EXPECT_EQ(filterDefinitions({start, plainStart, rent}, {QStringLiteral("rent")}),
              Definitions{plainStart});
    Definitions sorted{rent, plainStart};
    sortDefinitions(sorted, {plainStart, rent});
    EXPECT_EQ(sorted, (Definitions{rent, plainStart}));
    // The same key given twice: the later pair replaces the earlier one.
    const DefinitionEntry rentAgain{QStringLiteral("Rent"), QStringLiteral("rent"), {7}, 0, 4};
    EXPECT_EQ(definitionsByName({{QStringLiteral("rent"), rent}, {QStringLiteral("rent"), rentAgain}})
                  .value(QStringLiteral("rent")),
              rentAgain);
}
