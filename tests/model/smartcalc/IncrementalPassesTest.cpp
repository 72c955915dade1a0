/*
 * Checks passes that remember their last walk against walks that start afresh. The first test
 * drives the refresh, adoption and suggestion passes through a chain of edits to one note. The
 * others run IncrementalLinePass with a tiny counting language, whose step records the lines it
 * visits, so they can also prove how little is walked again. A pass object has to live on from
 * edit to edit, as its memory is what is being tested. Stopping halfway is covered too, along with
 * going on afterwards.
 */
#include "SmartCalcTestSupport.h"
#include "model/richtext/AttributedText.h"
#include "model/smartcalc/Environment.h"
#include "model/smartcalc/IncrementalLinePass.h"
#include "model/smartcalc/SuggestionPass.h"
#include "model/smartcalc/live/AdoptionPass.h"
#include "model/smartcalc/live/LiveCalcValue.h"
#include "model/smartcalc/live/RefreshPass.h"

#include <functional>
#include <stop_token>
#include <variant>

using namespace SmartCalc;
using Kind = LiveCalcValue::Kind;

// A range of a line that moved.
static TextRange movedBy(TextRange range, qsizetype delta)
{
    // The length stays, as a move does not change the line itself. The range is a copy, so the
    // caller's own is left alone.
    range.location += delta;
    return range;
}

namespace {

QList<Suggestion> wholeSuggestions(const QString &text)
{
    // One state goes through all the lines from top to bottom, so a line can use what those above
    // it left there. Starting it empty on each call makes this the reference for the incremental
    // pass.
    SuggestionPassState state;
    for (const LineRange &line : lineRanges(text, text.size()))
        suggestionStep({line.start, line.length}, text, state);
    return state.suggestions;
}

void markLive(AttributedText &storage, const QString &line, const QString &result, Kind kind,
              const QString &expression)
{
    // Looks for the result from the end of the line, since the same digits may also stand in the
    // expression. In "12 * 3 = 36" it is found at offset 9. The line has to occur in the note, and
    // its first occurrence is the one marked.
    const qsizetype at = storage.text().indexOf(line) + line.lastIndexOf(result);
    // Just the characters of the result carry the attribute, so edits elsewhere in the line leave
    // the mark in place.
    storage.setAttribute(TextAttribute::LiveCalc,
                         LiveCalcValue::encode(kind, QStringLiteral("en_US"), expression, result), at,
                         result.size());
}

// Definitions far enough above their uses that the walks resume and stop between them, live
// results of each kind and a total that reads the lines above it.
AttributedText budgetNote()
{
    QStringList lines{QStringLiteral("Budget for the trip"), QStringLiteral("price = 10")};
    for (int i = 0; i < 9; ++i)
        lines.append(QStringLiteral("packing note %1").arg(i));
    // The written results, 20 and 36, match the definition price = 10, so an unedited note needs
    // no refresh.
    lines.append({QStringLiteral("cost = price * 2  \u2192 20"), QStringLiteral("12 * 3 = 36"),
                  QStringLiteral("price * 3 =")});
    for (int i = 0; i < 8; ++i)
        lines.append(i == 5 ? QStringLiteral("unit cost * 2 =") : QStringLiteral("route note %1").arg(i));
    // "c = zz" names something that is not defined, so c has no value although a line seems to set
    // it.
    lines.append({QString(), QStringLiteral("a = 1"), QStringLiteral("c = zz")});
    for (int i = 1; i <= 9; ++i)
        lines.append(QStringLiteral("x%1 = 1").arg(i));
    lines.append({QStringLiteral("total = 10"), QString()});
    for (int i = 0; i < 10; ++i)
        lines.append(i % 3 ? QStringLiteral("day %1 plan").arg(i) : QStringLiteral("%1 * 4").arg(i));
    lines.append(QStringLiteral("cost + 1 ="));
    AttributedText storage(lines.join(u'\n'));
    markLive(storage, QStringLiteral("cost = price * 2  \u2192 20"), QStringLiteral("20"), Kind::stored,
             QStringLiteral("price * 2"));
    markLive(storage, QStringLiteral("12 * 3 = 36"), QStringLiteral("36"), Kind::linePrefix,
             QStringLiteral("12 * 3"));
    markLive(storage, QStringLiteral("total = 10"), QStringLiteral("10"), Kind::stored,
             QStringLiteral("a + c"));
    return storage;
}

void replaceFirst(AttributedText &storage, const QString &from, const QString &to)
{
    const qsizetype at = storage.text().indexOf(from);
    // An edit that no longer finds its text would otherwise pass -1 on as a position. The failure
    // leaves this helper but not the test that called it.
    ASSERT_GE(at, 0) << from.toStdString();
    storage.replace(at, from.size(), AttributedText(to));
}

} // namespace

// The edits build on one another, so their order matters. The actions are compared but never
// applied, so the note still reads "20" after the price becomes 12, and the refresh to 24 is
// expected again after each later edit for as long as that price stands.
TEST(SmartCalcIncrementalPasses, AgreeWithAWholePassAfterEveryEdit)
{
    const PinnedLocale locale("en_US");
    const AttributedText original = budgetNote();
    AttributedText storage = original;
    // Filled by the edit that changes the price and put back by the undo two steps later, so those
    // entries cannot be swapped.
    AttributedText beforeDeletion;
    struct Edit
    {
        const char *name;
        // Works on the note by reference and runs in the loop below, not while the table is being
        // built.
        std::function<void()> apply;
        QStringList rewritten; // the results the whole pass writes anew
    };
    // The row that sets x5 to 2 drops the 9 from its list: the total grows by one to 10, which is
    // what the line already says. Restoring the original brings the price back to 10, and nothing
    // is left to rewrite.
    const Edit edits[] = {
        {"the note as opened", [] {}, {}},
        {"typing in the first line", [&] { replaceFirst(storage, QStringLiteral("trip"), QStringLiteral("trips")); }, {}},
        {"a valueless name far above the total renamed",
         [&] { replaceFirst(storage, QStringLiteral("c = zz"), QStringLiteral("d = zz")); }, {QStringLiteral("9")}},
        {"a line inserted above the definition",
         [&] { replaceFirst(storage, QStringLiteral("price = 10"), QStringLiteral("tip = 1\nprice = 10")); }, {QStringLiteral("9")}},
        {"an edit above the definition", [&] { replaceFirst(storage, QStringLiteral("tip = 1"), QStringLiteral("tip = 2")); }, {QStringLiteral("9")}},
        {"the definition changed", [&] {
             replaceFirst(storage, QStringLiteral("price = 10"), QStringLiteral("price = 12"));
             // Taken after the price has changed, so the undo returns to 12 and not to the opening
             // 10.
             beforeDeletion = storage;
         }, {QStringLiteral("24"), QStringLiteral("9")}},
        {"the definition deleted", [&] { replaceFirst(storage, QStringLiteral("price = 12\n"), QString()); }, {QStringLiteral("9")}},
        {"undo of the deletion", [&] { storage = beforeDeletion; }, {QStringLiteral("24"), QStringLiteral("9")}},
        {"a value the total adds changed", [&] { replaceFirst(storage, QStringLiteral("x5 = 1"), QStringLiteral("x5 = 2")); }, {QStringLiteral("24")}},
        {"two lines joined", [&] { replaceFirst(storage, QStringLiteral("route note 3\n"), QStringLiteral("route note 3 ")); }, {QStringLiteral("24")}},
        {"an edit in the last line", [&] { replaceFirst(storage, QStringLiteral("cost + 1 ="), QStringLiteral("cost + 2 =")); }, {QStringLiteral("24")}},
        {"a name of two words defined far above a line that uses it",
         [&] { replaceFirst(storage, QStringLiteral("Budget for the trip"), QStringLiteral("unit cost = 4")); }, {QStringLiteral("24")}},
        {"its value changed", [&] { replaceFirst(storage, QStringLiteral("unit cost = 4"), QStringLiteral("unit cost = 5")); }, {QStringLiteral("24")}},
        {"everything undone", [&] { storage = original; }, {}},
    };
    // Declared outside the loop so that each pass meets an edit with the memory of the one before.
    // Created anew per edit, they would just repeat the whole walk they are compared with.
    LiveCalcActionPass refresh;
    AdoptionPass adoption;
    SuggestionPass suggestions;
    for (const Edit &edit : edits) {
        edit.apply();
        const QList<LiveCalcAction> whole = liveCalcActions(storage);
        EXPECT_EQ(refresh.actions(storage), whole) << edit.name;
        EXPECT_EQ(adoption.actions(storage), adoptionActions(storage)) << edit.name;
        EXPECT_EQ(suggestions.suggestions(storage.text()), wholeSuggestions(storage.text())) << edit.name;
        // Keeps the texts of refresh actions alone, so the table need not list the other kinds. It
        // also guards against both walks agreeing on the same wrong answer.
        QStringList rewritten;
        for (const LiveCalcAction &action : whole)
            if (action.kind == LiveCalcAction::Kind::refresh)
                rewritten.append(action.text);
        EXPECT_EQ(rewritten, edit.rewritten) << edit.name;
    }
}

namespace {

// Names counted down a note: "add a 2" adds 2 to a, "show a" shows it, "empty" shows whether
// nothing was added yet, and a "total" reads the lines above it, as a total does.
struct CountState
{
    Environment names;

    bool operator==(const CountState &) const = default;
    // Hands the trace on to the environment, the one place from which the step below reads names
    // and into which it writes them.
    void traceInto(NameTrace *trace) { names.traceInto(trace, {}); }
    Environment &environmentIn(const QString &) { return names; }
    // Nothing but the names passes from line to line, so what is carried beside them is empty.
    std::monostate carry() const { return {}; }
    void setCarry(std::monostate) {}
};

using CountPass = IncrementalLinePass<CountState, TextRange>;

auto countStep(const QString &text, QSet<qsizetype> *walked)
{
    // The text is copied into the step, which can then outlive the argument. The set is held by
    // pointer and has to live as long as the step; null means the walk is not recorded.
    return [text, walked](const TextRange &line, const QList<LiveCalcRun> &, CountState &state) {
        if (walked)
            walked->insert(line.location);
        // An "add" line needs three words and a "show" line two, since the words are read by index
        // without a check.
        const QStringList words = text.mid(line.location, line.length).split(u' ');
        double shown = 0;
        if (words[0] == u"add" || words[0] == u"show") {
            // A name not set yet counts as 0, so the first "add a 1" stores 1 and the second 2.
            const Value *value = state.names.find(words[1]);
            shown = value ? value->amount : 0;
            if (words[0] == u"add")
                state.names.insert(words[1], Value{shown + words[2].toDouble()});
        } else if (words[0] == u"empty") {
            shown = state.names.isEmpty();
        }
        // The number shown is hidden in the location: a line at 40 that shows 3 gives 43. Two
        // walks that disagree about a value therefore give different ranges, and a moved line
        // needs its range shifted with it. The flag marks a line that depends on the lines above
        // it and not just on names.
        return CountPass::Outcome{{TextRange{line.location + qsizetype(shown), 0}}, words[0] == u"total"};
    };
}

// The pass after each edit, checked against a whole walk, and the lines it walked.
struct CountWalk
{
    void check(const QString &text)
    {
        // Emptied first, so the set holds the lines of this run alone.
        walked.clear();
        // The member pass remembers earlier texts while the temporary one starts with nothing, so
        // their results must match. The reference walk gets a null set, or it would add every line
        // to the count.
        EXPECT_EQ(pass.run(text, {}, {}, countStep(text, &walked)),
                  CountPass().run(text, {}, {}, countStep(text, nullptr)))
            << text.toStdString();
    }

    CountPass pass;
    QSet<qsizetype> walked;
};

} // namespace

// Of the 200 middle lines, ten show b, at 5, 25 and so on up to 185; 90 add 1 to a and one is the
// total. The counts below follow from these figures.
TEST(SmartCalcIncrementalPasses, AnEditWalksOnlyTheLinesThatReadWhatItChanged)
{
    QStringList lines{QStringLiteral("note"), QStringLiteral("empty")};
    for (int i = 0; i < 200; ++i)
        lines.append(i == 150 ? QStringLiteral("total")
                     : i % 20 == 5 ? QStringLiteral("show b")
                     : i % 2 ? QStringLiteral("add a 1") : QStringLiteral("note %1").arg(i));
    lines.append(QStringLiteral("empty"));
    QString text = lines.join(u'\n');
    CountWalk walk;
    walk.check(text);
    const auto walkedLines = [&] {
        QStringList shown;
        for (const qsizetype at : std::as_const(walk.walked))
            shown.append(text.mid(at, text.indexOf(u'\n', at) - at));
        // The set has no order, so the lines are sorted before they are compared.
        shown.sort();
        return shown;
    };

    // An edit that changes no name: the line and the total below.
    text.replace(QStringLiteral("note 0"), QStringLiteral("note 00"));
    // The extra digit pushes the following lines along by one character, and that alone must not
    // cause them to be walked again.
    walk.check(text);
    EXPECT_EQ(walkedLines(), (QStringList{QStringLiteral("note 00"), QStringLiteral("total")}));

    // A name set above the note's lines: the lines that read it, the total and the line that
    // found nothing set yet; not the other lines, though the names differ to the end.
    text.replace(0, 4, QStringLiteral("add b 7"));
    walk.check(text);
    QStringList expected{QStringLiteral("add b 7"), QStringLiteral("empty"), QStringLiteral("total")};
    for (int i = 0; i < 10; ++i)
        expected.append(QStringLiteral("show b"));
    expected.sort();
    EXPECT_EQ(walkedLines().join(u','), expected.join(u','));
    // The 13 are the edited line, ten that show b, the total and the first "empty". The last
    // "empty" already found a set above it, so its answer cannot change.
    EXPECT_EQ(walk.walked.size(), 13);

    // The same lines when its value changes, and every line below that adds to a name it changes.
    text.replace(0, 7, QStringLiteral("add b 8"));
    walk.check(text);
    // One fewer than before: b was set already, so the "empty" line below it still finds a name
    // and is left alone.
    EXPECT_EQ(walk.walked.size(), 12);
    text.replace(0, 7, QStringLiteral("add a 8"));
    walk.check(text);
    // The first line now sets a and no longer b. The 90 lines that add to a and the ten that show
    // b already make 100, before the edited line and the total.
    EXPECT_GE(walk.walked.size(), 100);

    // Lines taken out and put back, and a change undone: always what a whole walk gives.
    text.remove(text.indexOf(QStringLiteral("note 4\n")), 7);
    walk.check(text);
    // Adds a second place that sets b in the middle of the note, so the "show b" lines below it
    // must take their value from there.
    text.insert(text.indexOf(QStringLiteral("show b")), QStringLiteral("add b 1\nempty\n"));
    walk.check(text);
    // Puts back the opening text in one go, several edits away from what the pass last saw.
    text = lines.join(u'\n');
    walk.check(text);
}

// The step itself asks for the stop, which fixes the line where the walk ends without any timing
// or second thread.
TEST(SmartCalcIncrementalPasses, AStoppedWalkEndsAtTheLineItReachedAndTheNextOneGoesOn)
{
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines.append(i % 3 ? QStringLiteral("add a 1") : QStringLiteral("show a"));
    const QString text = lines.join(u'\n');
    std::stop_source stop;
    QSet<qsizetype> walked;
    auto step = countStep(text, &walked);
    CountPass pass;
    const QList<TextRange> reached = pass.run(
        text, {}, {},
        [&](const TextRange &line, const QList<LiveCalcRun> &runs, CountState &state) {
            auto outcome = step(line, runs, state);
            // The request comes after the tenth line has been worked out, so its outcome still
            // counts and ten results are returned.
            if (walked.size() == 10)
                stop.request_stop();
            return outcome;
        },
        stop.get_token());
    const QList<TextRange> whole = CountPass().run(text, {}, {}, countStep(text, nullptr));
    EXPECT_EQ(walked.size(), 10);
    // Each line gives one result, so ten lines walked are the first ten of the whole.
    EXPECT_EQ(reached, whole.first(10));

    walked.clear();
    // Uses the same pass without the stop token: the ten lines done before come from memory and 40
    // - 10 = 30 are left to walk.
    EXPECT_EQ(pass.run(text, {}, {}, countStep(text, &walked)), whole);
    EXPECT_EQ(walked.size(), 30) << "the lines it had not reached";

    // Stopped before its first line, a walk gives nothing and keeps the last one to go on from.
    QString edited = text;
    // Both texts have six characters and neither sets a name, so no other line moves or reads
    // anything different.
    edited.replace(0, lines.first().size(), QStringLiteral("a note"));
    walked.clear();
    // The stop requested above stays in force, so this run is stopped before it begins.
    EXPECT_TRUE(pass.run(edited, {}, {}, countStep(edited, &walked), stop.get_token()).isEmpty());
    EXPECT_TRUE(walked.isEmpty());
    EXPECT_EQ(pass.run(edited, {}, {}, countStep(edited, &walked)),
              CountPass().run(edited, {}, {}, countStep(edited, nullptr)));
    EXPECT_EQ(walked.size(), 1) << "only the edited line";
}

// The stop is requested before the call, and the answer is an empty list. The same pass must then
// give the full list, so the empty answer may not be remembered as the result for this text.
TEST(SmartCalcIncrementalPasses, AStoppedSuggestionPassOffersNothingMore)
{
    const QString note = budgetNote().text();
    std::stop_source stop;
    stop.request_stop();
    SuggestionPass suggestions;
    EXPECT_EQ(suggestions.suggestions(note, stop.get_token()), QList<Suggestion>());
    EXPECT_EQ(suggestions.suggestions(note), wholeSuggestions(note));
}
