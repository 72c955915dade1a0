#include "SmartCalcTestSupport.h"

#include "model/richtext/AttributedText.h"
#include "model/smartcalc/IncrementalLinePass.h"
#include "model/smartcalc/live/AdoptionPass.h"
#include "model/smartcalc/live/LiveCalcValue.h"
#include "model/smartcalc/live/RefreshPass.h"
#include "model/smartcalc/SuggestionPass.h"

#include <functional>

using namespace SmartCalc;
using Kind = LiveCalcValue::Kind;

// A range of a line that moved.
static TextRange movedBy(TextRange range, qsizetype delta)
{
    range.location += delta;
    return range;
}

namespace {

QList<Suggestion> wholeSuggestions(const QString &text)
{
    SuggestionPassState state;
    for (const LineRange &line : lineRanges(text, text.size()))
        suggestionStep({line.start, line.length}, text, state);
    return state.suggestions;
}

void markLive(AttributedText &storage, const QString &line, const QString &result, Kind kind,
              const QString &expression)
{
    const qsizetype at = storage.text().indexOf(line) + line.lastIndexOf(result);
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
    lines.append({QStringLiteral("cost = price * 2  \u2192 20"), QStringLiteral("12 * 3 = 36"),
                  QStringLiteral("price * 3 =")});
    for (int i = 0; i < 8; ++i)
        lines.append(QStringLiteral("route note %1").arg(i));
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
    ASSERT_GE(at, 0) << from.toStdString();
    storage.replace(at, from.size(), AttributedText(to));
}

} // namespace

TEST(SmartCalcIncrementalPasses, AgreeWithAWholePassAfterEveryEdit)
{
    const PinnedLocale locale("en_US");
    const AttributedText original = budgetNote();
    AttributedText storage = original;
    AttributedText beforeDeletion;
    struct Edit
    {
        const char *name;
        std::function<void()> apply;
        QStringList rewritten; // the results the whole pass writes anew
    };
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
             beforeDeletion = storage;
         }, {QStringLiteral("24"), QStringLiteral("9")}},
        {"the definition deleted", [&] { replaceFirst(storage, QStringLiteral("price = 12\n"), QString()); }, {QStringLiteral("9")}},
        {"undo of the deletion", [&] { storage = beforeDeletion; }, {QStringLiteral("24"), QStringLiteral("9")}},
        {"a value the total adds changed", [&] { replaceFirst(storage, QStringLiteral("x5 = 1"), QStringLiteral("x5 = 2")); }, {QStringLiteral("24")}},
        {"two lines joined", [&] { replaceFirst(storage, QStringLiteral("route note 3\n"), QStringLiteral("route note 3 ")); }, {QStringLiteral("24")}},
        {"an edit in the last line", [&] { replaceFirst(storage, QStringLiteral("cost + 1 ="), QStringLiteral("cost + 2 =")); }, {QStringLiteral("24")}},
        {"everything undone", [&] { storage = original; }, {}},
    };
    LiveCalcActionPass refresh;
    AdoptionPass adoption;
    SuggestionPass suggestions;
    for (const Edit &edit : edits) {
        edit.apply();
        const QList<LiveCalcAction> whole = liveCalcActions(storage);
        EXPECT_EQ(refresh.actions(storage), whole) << edit.name;
        EXPECT_EQ(adoption.actions(storage), adoptionActions(storage)) << edit.name;
        EXPECT_EQ(suggestions.suggestions(storage.text()), wholeSuggestions(storage.text())) << edit.name;
        QStringList rewritten;
        for (const LiveCalcAction &action : whole)
            if (action.kind == LiveCalcAction::Kind::refresh)
                rewritten.append(action.text);
        EXPECT_EQ(rewritten, edit.rewritten) << edit.name;
    }
}

// A running count down a note: each line adds its number to the state.
TEST(SmartCalcIncrementalPasses, AnEditWalksOnlyTheLinesItReaches)
{
    using Pass = IncrementalLinePass<int, TextRange>;
    Pass pass;
    QSet<qsizetype> walked;
    const auto step = [&](const QString &text) {
        return [&walked, text](const TextRange &line, const QList<LiveCalcRun> &, int &sum) {
            walked.insert(line.location);
            const QString content = text.mid(line.location, line.length);
            sum += content.section(u' ', 1).toInt();
            // A total line reads the lines above, as a total does.
            const bool total = content.startsWith(u't');
            return Pass::Outcome{{TextRange{line.location + sum, 0}}, total};
        };
    };
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines.append(i == 150 ? QStringLiteral("total 0") : QStringLiteral("line %1").arg(i % 2));
    QString text = lines.join(u'\n');
    const auto whole = [&](const QString &now) { return Pass().run(now, {}, 0, step(now)); };
    const auto walk = [&] {
        const QList<TextRange> expected = whole(text);
        walked.clear();
        EXPECT_EQ(pass.run(text, {}, 0, step(text)), expected);
    };
    walk();

    // An edit that leaves the count as it was: a few lines and the total below, not the note.
    text.replace(0, 14, QStringLiteral("line 1\nline 0\n"));
    walk();
    EXPECT_LT(walked.size(), 40);
    EXPECT_TRUE(walked.contains(text.indexOf(QStringLiteral("total"))));

    // An edit that changes the count: every line below.
    text.replace(0, 6, QStringLiteral("line 5"));
    walk();
    EXPECT_GE(walked.size(), 199);
}
