/*
 * Exercises calculated results that live in a note as attributes on ranges of its text. An
 * attribute value packs a kind, a locale, an expression and the result last shown. The refresh and
 * adoption passes read the attributed text and return a list of actions, so the tests compare
 * actions and ranges and not edited notes. Names and results from earlier lines feed later ones,
 * which makes line order significant. Ranges are a start and a length counted from the beginning
 * of the whole note.
 */
#include "SmartCalcTestSupport.h"

#include "model/richtext/AttributedText.h"
#include "model/smartcalc/live/AdoptionPass.h"
#include "model/smartcalc/live/LineAnchors.h"
#include "model/smartcalc/live/LiveCalcValue.h"
#include "model/smartcalc/live/RefreshPass.h"
#include "model/smartcalc/live/StoredLiveCalcs.h"
#include "model/smartcalc/live/TotalRebuild.h"

using namespace SmartCalc;
using Kind = LiveCalcValue::Kind;

namespace {

// The note text with a live result over the last occurrence of `result`.
AttributedText withLiveResult(const QString &text, const QString &result, Kind kind,
                              const QString &expression, const QString &locale = QStringLiteral("en_US"))
{
    AttributedText storage(text);
    // The last occurrence is taken because an operand can look the same: in "42 / a = 42" the
    // first 42 is not the result. The result must occur in the text, as lastIndexOf gives -1
    // otherwise.
    const qsizetype at = text.lastIndexOf(result);
    storage.setAttribute(TextAttribute::LiveCalc, LiveCalcValue::encode(kind, locale, expression, result),
                         at, result.size());
    return storage;
}

// Searches from the end like withLiveResult, so an expected range falls on the same characters as
// the attribute.
TextRange rangeOf(const QString &text, const QString &part)
{
    return {text.lastIndexOf(part), part.size()};
}

} // namespace

TEST(SmartCalcLiveValues, DecodeAndEncode)
{
    const QString value = LiveCalcValue::encode(Kind::linePrefix, QStringLiteral("de_DE"),
                                                QStringLiteral("12 * 3"), QStringLiteral("36"));
    // Encoding takes kind, locale, expression, result, while Decoded lists expression, result,
    // kind, locale; the round trip guards against mixing up the two orders.
    EXPECT_EQ(LiveCalcValue::decode(value),
              (LiveCalcValue::Decoded{QStringLiteral("12 * 3"), QStringLiteral("36"), Kind::linePrefix,
                                      QStringLiteral("de_DE")}));
    // U+001E ends the kind, U+001D ends the locale and U+001F parts the expression from the
    // result. The unknown kind "odd" falls back to stored, and the empty locale decodes as none.
    EXPECT_EQ(LiveCalcValue::decode(QStringLiteral("odd\u001E\u001Da\u001F1"))->kind, Kind::stored);
    EXPECT_FALSE(LiveCalcValue::decode(QStringLiteral("odd\u001E\u001Da\u001F1"))->localeIdentifier);
    EXPECT_FALSE(LiveCalcValue::decode(QStringLiteral("stored\u001E")));
    // A value without the kind and locale part still decodes, with those two fields left at their
    // defaults.
    EXPECT_EQ(LiveCalcValue::decode(QStringLiteral("a * 2\u001F20")),
              (LiveCalcValue::Decoded{QStringLiteral("a * 2"), QStringLiteral("20")}));
    EXPECT_FALSE(LiveCalcValue::decode(std::nullopt));
    EXPECT_FALSE(LiveCalcValue::decode(QStringLiteral("plain")));
}

TEST(SmartCalcLineAnchors, NamesSumsAndMarkers)
{
    EXPECT_EQ(definitionName(QStringLiteral("Rent = 1200")), QStringLiteral("rent"));
    // The dash rule matches that of definitionLine: a dashed line defines a name with an equals
    // sign but not with a colon. Names come back in lower case.
    EXPECT_FALSE(definitionName(QStringLiteral("- Rent: 1200")));
    EXPECT_EQ(definitionName(QStringLiteral("- Rent = 1200")), QStringLiteral("rent"));
    EXPECT_FALSE(definitionName(QStringLiteral("10:30")));
    EXPECT_EQ(definitionName(QStringLiteral("Net pay: 900")), QStringLiteral("net pay"));
    EXPECT_FALSE(definitionName(QStringLiteral("Pay (net): 900")));
    EXPECT_FALSE(definitionName(QStringLiteral("= 5")));
    // An equals sign that ends a comparison operator is not an assignment. In "a <= b" the sign is
    // found at 3 and the left part is "a <", which must be refused; "a =" fails for having nothing
    // on its right.
    for (const char *comparison : {"a <= b", "a >= b", "a != b", "a ~= b", "a ="}) {
        const QString line = QString::fromUtf8(comparison);
        const qsizetype sign = line.indexOf(u'=');
        EXPECT_FALSE(splitAssignment(line, sign, line.left(sign).trimmed())) << comparison;
    }
    // The time( ) wrapper is taken off before the names are split, and the plus needs spaces
    // around it, so "a+b" is not a label sum.
    EXPECT_EQ(labelSumNames(QStringLiteral("time(a + b)")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(labelSumNames(QStringLiteral("a + B + c"))->size(), 3);
    EXPECT_FALSE(labelSumNames(QStringLiteral("a+b")));
    EXPECT_FALSE(labelSumNames(QString()));

    const QString product = QStringLiteral("x\n12 × 4 =");
    // The position is the end of the note, yet only the last line is read: the x above the line
    // break does not appear in the answer.
    EXPECT_EQ(textBeforeTrailingEquals(product, product.size()), QStringLiteral("12 × 4"));
    EXPECT_FALSE(textBeforeTrailingEquals(QStringLiteral("="), 1));
    // The range starts at the sign and runs over the space and tab behind it, hence 3 characters
    // from 2. A no-break space is not accepted as such padding.
    EXPECT_EQ(trailingEqualsRange(QStringLiteral("3 = \t"), 5), (TextRange{2, 3}));
    EXPECT_FALSE(trailingEqualsRange(QStringLiteral("3 =\u00A0"), 4));

    const QString stored = QStringLiteral("total = a + b → 12");
    // The result 12 starts at 16 and the arrow stands at 14, so the marker range of 2 takes in the
    // arrow and the space after it.
    EXPECT_EQ(arrowMarkerRange(stored, 16, 2), (TextRange{14, 2}));
    EXPECT_EQ(storedLineExpression(stored, 16, 2, Kind::stored), QStringLiteral("a + b"));
    // An arrow counts as a marker only on a line that assigns a name, and only with nothing but
    // spacing between it and the result; the x in the next line breaks that.
    EXPECT_FALSE(arrowMarkerRange(QStringLiteral("a + b → 12"), 8, 2));
    EXPECT_FALSE(arrowMarkerRange(QStringLiteral("total = a → x 12"), 14, 2));
}

TEST(SmartCalcStoredLiveCalcs, ApplyAndCollect)
{
    const PinnedLocale locale("en_US");
    AttributedText text(QStringLiteral("a = 36\n\nb"));
    LiveCalc breaks;
    breaks.location = 4;
    breaks.length = 4; // "36\n\n"
    breaks.expression = QStringLiteral("12 * 3");
    breaks.snapshot = QStringLiteral("36");
    breaks.kind = QStringLiteral("linePrefix");
    LiveCalc beyond = breaks;
    beyond.length = 40;
    LiveCalc odd = breaks;
    odd.length = 2;
    odd.kind = QStringLiteral("something");
    LiveCalc changed = breaks;
    changed.length = 1;
    // Of the three records only the first leaves a run: its line breaks are trimmed, so 4
    // characters become 2 and the text equals the snapshot 36. The second would end at 44 in a
    // text of 9 characters, and the third covers just "3", which differs from its snapshot.
    applyStoredLiveCalcs({breaks, beyond, changed}, text);
    const QList<LiveCalc> collected = collectLiveCalcs(text);
    ASSERT_EQ(collected.size(), 1);
    EXPECT_EQ(collected[0].length, 2);
    EXPECT_EQ(collected[0].kind, QStringLiteral("linePrefix"));
    // The records set no locale; applying them fills in the pinned one.
    EXPECT_EQ(collected[0].localeIdentifier, QStringLiteral("en_US"));
    EXPECT_EQ(collectLiveCalcs(text), collected); // equal in all but the identifier

    // An unknown kind is not dropped but turned into stored, the same fallback that decoding uses.
    applyStoredLiveCalcs({odd}, text);
    EXPECT_EQ(collectLiveCalcs(text)[0].kind, QStringLiteral("stored"));

    QList<LiveCalc> records;
    const QString across = QStringLiteral("5\n6");
    // A run across a line break is cut at the break, so {0, 3} is recorded with length 1. The next
    // run begins on the break itself, leaves nothing before it and adds no record.
    collectLiveCalc(LiveCalcValue::encode(Kind::stored, {}, QStringLiteral("x"), across), {0, 3}, across, records);
    collectLiveCalc(LiveCalcValue::encode(Kind::stored, {}, QStringLiteral("x"), across), {1, 2}, across, records);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].length, 1);
    EXPECT_FALSE(records[0].localeIdentifier);
}

TEST(SmartCalcRefreshPass, RefreshDetachAndTakeOut)
{
    const PinnedLocale locale("en_US");
    EXPECT_TRUE(liveCalcActions(AttributedText(QStringLiteral("a = 1"))).isEmpty());
    EXPECT_TRUE(liveCalcActions(AttributedText()).isEmpty());

    const QString changed = QStringLiteral("price = 12\ncost = price * 2  \u2192 20");
    // With price at 12 the expression gives 24, so the old 20 is replaced; the range covers the
    // result alone, not the arrow.
    EXPECT_EQ(liveCalcActions(withLiveResult(changed, QStringLiteral("20"), Kind::stored, QStringLiteral("price * 2"))),
              QList{LiveCalcAction::refresh(rangeOf(changed, QStringLiteral("20")), QStringLiteral("24"),
                                            QStringLiteral("price * 2"))});
    const QString same = QStringLiteral("12 * 3 = 36");
    // A result that still agrees with its expression yields no action, so refreshing an up-to-date
    // note changes nothing.
    EXPECT_TRUE(liveCalcActions(withLiveResult(same, QStringLiteral("36"), Kind::linePrefix, QStringLiteral("12 * 3"))).isEmpty());
    const QString again = QStringLiteral("12 * 4 = 36");
    // A prefix result follows the text on its line and not the expression saved with it: the line
    // now says 12 * 4, so 48 is wanted although 12 * 3 was stored.
    EXPECT_EQ(liveCalcActions(withLiveResult(again, QStringLiteral("36"), Kind::linePrefix, QStringLiteral("12 * 3")))[0].text,
              QStringLiteral("48"));

    // A digit typed against the result, a lost "=", an edited snapshot: the run is let go.
    AttributedText typed = withLiveResult(QStringLiteral("12 * 3 = 36"), QStringLiteral("36"), Kind::linePrefix,
                                          QStringLiteral("12 * 3"));
    typed.insert(11, AttributedText(QStringLiteral("5")));
    // The 5 was inserted at 11, right behind the run, and makes the number read 365. Detaching
    // names the old run of 2 characters from 9 and leaves the typed digit out.
    EXPECT_EQ(liveCalcActions(typed), QList{LiveCalcAction::detach({9, 2})});
    AttributedText stop = withLiveResult(QStringLiteral("12 * 3 = 36"), QStringLiteral("36"), Kind::linePrefix,
                                         QStringLiteral("12 * 3"));
    // A full stop followed by words does not lengthen the number, so the run stays live and, with
    // 36 still correct, needs no action.
    stop.insert(11, AttributedText(QStringLiteral(". ok")));
    EXPECT_TRUE(liveCalcActions(stop).isEmpty());
    const QString lost = QStringLiteral("12 * 3 36");
    EXPECT_EQ(liveCalcActions(withLiveResult(lost, QStringLiteral("36"), Kind::linePrefix, QStringLiteral("12 * 3"))),
              QList{LiveCalcAction::detach({7, 2})});

    // Broken arithmetic takes the result out: a prefix result goes, a stored one keeps its marker.
    const QString zero = QStringLiteral("a = 0\n42 / a = 42");
    EXPECT_EQ(liveCalcActions(withLiveResult(zero, QStringLiteral("42"), Kind::linePrefix, QStringLiteral("42 / a"))),
              QList{LiveCalcAction::remove(rangeOf(zero, QStringLiteral("42")))});
    const QString storedZero = QStringLiteral("a = 0\nb = 42 / a  \u2192 7\nc = b + 1  \u2192 8");
    AttributedText chain = withLiveResult(storedZero, QStringLiteral("7"), Kind::stored, QStringLiteral("42 / a"));
    chain.setAttribute(TextAttribute::LiveCalc,
                       LiveCalcValue::encode(Kind::stored, QStringLiteral("en_US"), QStringLiteral("b + 1"), QStringLiteral("8")),
                       storedZero.lastIndexOf(u'8'), 1);
    // Actions follow the order of the lines. The failure of b reaches c because its expression b +
    // 1 uses a name that no longer has a value.
    const QList<LiveCalcAction> actions = liveCalcActions(chain);
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0].kind, LiveCalcAction::Kind::invalidateStored);
    // The marker is the arrow with the space after it, as in arrowMarkerRange.
    EXPECT_EQ(actions[0].markerRange.length, 2);
    EXPECT_EQ(actions[1].kind, LiveCalcAction::Kind::invalidateStored); // b is blocked below
    // A run whose expression is just words keeps its stale text.
    const QString words = QStringLiteral("x = 5");
    EXPECT_TRUE(liveCalcActions(withLiveResult(words, QStringLiteral("5"), Kind::stored, QStringLiteral("no such thing"))).isEmpty());
}

TEST(SmartCalcRefreshPass, BlockedResultsSpreadToWhatUsesThem)
{
    const PinnedLocale locale("en_US");
    // The stored results of b (broken) and of c (using ans right after it): both are taken out;
    // a line giving a value in between clears the blocked answer.
    const auto withResults = [](const QString &text, const QList<std::pair<QString, QString>> &results) {
        AttributedText storage(text);
        qsizetype from = 0;
        // Results must be listed in the order they appear, since each search starts where the one
        // before was found. Looking for the arrow together with the result avoids matching equal
        // digits inside an expression; the 2 added skips the arrow and its space.
        for (const auto &[result, expression] : results) {
            const qsizetype at = text.indexOf(QStringLiteral("\u2192 ") + result, from) + 2;
            storage.setAttribute(TextAttribute::LiveCalc,
                                 LiveCalcValue::encode(Kind::stored, QStringLiteral("en_US"), expression, result),
                                 at, result.size());
            from = at;
        }
        return storage;
    };
    const QString chained = QStringLiteral("a = 0\nb = 5 / a  \u2192 1\nc = ans + 1  \u2192 2");
    const QList<LiveCalcAction> both = liveCalcActions(
        withResults(chained, {{QStringLiteral("1"), QStringLiteral("5 / a")}, {QStringLiteral("2"), QStringLiteral("ans + 1")}}));
    // The failed line blocks ans for the line below instead of letting an older answer through, so
    // c goes as well.
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[1].kind, LiveCalcAction::Kind::invalidateStored);

    const QString cleared = QStringLiteral("a = 0\nb = 5 / a  \u2192 1\n2 * 2 =\nc = ans + 1  \u2192 2");
    const QList<LiveCalcAction> one = liveCalcActions(
        withResults(cleared, {{QStringLiteral("1"), QStringLiteral("5 / a")}, {QStringLiteral("2"), QStringLiteral("ans + 1")}}));
    ASSERT_EQ(one.size(), 2);
    EXPECT_EQ(one[1], LiveCalcAction::refresh(rangeOf(cleared, QStringLiteral("2")), QStringLiteral("5"),
                                              QStringLiteral("ans + 1")));

    // Defining b again on a line that works unblocks it for the lines below.
    const QString redefined = QStringLiteral("a = 0\nb = 5 / a  \u2192 1\nb = 3\nc = b + 1  \u2192 4");
    // The one action is for the broken b. With b set to 3 again, c gives 3 + 1 = 4, which is what
    // the note already shows.
    EXPECT_EQ(liveCalcActions(withResults(redefined, {{QStringLiteral("1"), QStringLiteral("5 / a")},
                                                      {QStringLiteral("4"), QStringLiteral("b + 1")}})).size(),
              1);
}

TEST(SmartCalcRefreshPass, RestoresAMarkerWhoseExpressionWorksAgain)
{
    const PinnedLocale locale("en_US");
    // A parked "=" without an expression reads the line before it.
    const QString parked = QStringLiteral("x = 4\n12 * x = ");
    AttributedText storage(parked);
    // The run covers the sign itself, not a number. Offset 13 comes from 6 characters for the
    // first line with its break and 7 for "12 * x " before the sign.
    storage.setAttribute(TextAttribute::LiveCalc,
                         LiveCalcValue::encode(Kind::invalidStored, QStringLiteral("en_US"), QString(), QStringLiteral("=")),
                         13, 1);
    // The restored expression is "12 * x", read from the line because the stored one is empty, and
    // x = 4 makes the result 48.
    EXPECT_EQ(liveCalcActions(storage),
              QList{LiveCalcAction::restoreStored({13, 1}, QStringLiteral("48"), QStringLiteral("12 * x"),
                                                  QStringLiteral("en_US"))});
    // Text after a parked "=" lets it go.
    storage.insert(parked.size(), AttributedText(QStringLiteral("later")));
    EXPECT_EQ(liveCalcActions(storage), QList{LiveCalcAction::detach({13, 1})});

    const QString arrowed = QStringLiteral("a = 4\nb = a * 2 \u2192");
    AttributedText arrow(arrowed);
    // Here the parked run is the arrow, the last character of the note, and the result 8 comes
    // from a = 4 on the line above.
    arrow.setAttribute(TextAttribute::LiveCalc,
                       LiveCalcValue::encode(Kind::invalidStored, QStringLiteral("en_US"), QStringLiteral("a * 2"), QStringLiteral("\u2192")),
                       arrowed.size() - 1, 1);
    EXPECT_EQ(liveCalcActions(arrow),
              QList{LiveCalcAction::restoreStored({arrowed.size() - 1, 1}, QStringLiteral("8"),
                                                  QStringLiteral("a * 2"), QStringLiteral("en_US"))});
}

TEST(SmartCalcAdoption, TypedResultsBecomeLive)
{
    const PinnedLocale locale("en_US");
    const auto adopt = [](const QString &text) { return adoptionActions(AttributedText(text)); };
    EXPECT_EQ(adopt(QStringLiteral("12 * 3 = 36")),
              QList{LiveCalcAction::stamp({9, 2}, QStringLiteral("12 * 3"), QStringLiteral("36"))});
    // Spaces after the typed result stay outside the stamped range, which still ends with the 6.
    EXPECT_EQ(adopt(QStringLiteral("12 * 3 = 36  ")),
              QList{LiveCalcAction::stamp({9, 2}, QStringLiteral("12 * 3"), QStringLiteral("36"))});
    // These are left alone because the result is wrong, the right side is a plain definition,
    // nothing is computed on the left, or there is no sign.
    for (const char *none : {"12 * 3 = 35", "price = 12", "12 = 12", "no sign here"})
        EXPECT_TRUE(adopt(QString::fromUtf8(none)).isEmpty()) << none;
    EXPECT_EQ(adopt(QStringLiteral("1,200 * 2 = 2,400")).size(), 1);
    // Names from lines above count when a typed result is checked: a * 3 is 6. The result stands
    // at 14, counted from the start of the note.
    EXPECT_EQ(adopt(QStringLiteral("a = 2\na * 3 = 6")),
              QList{LiveCalcAction::stamp({14, 1}, QStringLiteral("a * 3"), QStringLiteral("6"))});
    // A line already live is left alone but still defines names below.
    const QString live = QStringLiteral("a = 2 * 1 = 2\nb = a * 3 = 6");
    const QList<LiveCalcAction> below = adoptionActions(
        withLiveResult(QStringLiteral("a = 2 * 1 = 2"), QStringLiteral("2"), Kind::linePrefix, QStringLiteral("2 * 1")));
    EXPECT_TRUE(below.isEmpty());

    const QString arrowLine = QStringLiteral("price = 10\ncost = price * 2 \u2192 20");
    EXPECT_EQ(adopt(arrowLine), QList{LiveCalcAction::stampStored(rangeOf(arrowLine, QStringLiteral("20")),
                                                                   QStringLiteral("price * 2"), QStringLiteral("20"))});
    // Arrow results need a real expression before the arrow and the exact text the engine would
    // show. A bare 20 computes nothing, 20.00 is not written as 20, and an arrow with nothing
    // behind it has no result to stamp.
    EXPECT_TRUE(adopt(QStringLiteral("cost = 20 \u2192 20")).isEmpty());
    EXPECT_TRUE(adopt(QStringLiteral("price = 10\ncost = price * 2 \u2192 20.00")).isEmpty());
    EXPECT_TRUE(adopt(QStringLiteral("price = 10\ncost = price * 2 \u2192")).isEmpty());
}

TEST(SmartCalcTotalRebuild, LabelsCoveredNow)
{
    const PinnedLocale locale("en_US");
    const QString note = QStringLiteral("a = 1\nb = 2\nc = 3\ntotal = 6");
    const qsizetype at = note.size() - 1;
    // Both sums grow to take in c, which the saved expression did not cover. The first of the pair
    // names the labels, the second is the sum to be evaluated.
    EXPECT_EQ(rebuildTotalExpression(note, at, QStringLiteral("a + b")),
              (std::pair{QStringLiteral("a + b + c"), QStringLiteral("a + b + c")}));
    // Only a sum of labels can be rebuilt; a product is left as it is, and so is a sum on a line
    // whose name is not a total.
    EXPECT_FALSE(rebuildTotalExpression(note, at, QStringLiteral("a * b")));
    const QString notTotal = QStringLiteral("a = 1\nb = 2\ncost = 3");
    EXPECT_FALSE(rebuildTotalExpression(notTotal, notTotal.size() - 1, QStringLiteral("a + b")));

    const QString valueless = QStringLiteral("a = 1\nb = zz\nc = 3\ntotal = 4");
    // The label b has no value, since zz means nothing here. It stays in the first sum, but the
    // second leaves it out so that a + c can still be worked out.
    EXPECT_EQ(rebuildTotalExpression(valueless, valueless.size() - 1, QStringLiteral("a + b + c")),
              (std::pair{QStringLiteral("a + b + c"), QStringLiteral("a + c")}));
    const QString times = QStringLiteral("a = 1h\nb = 30 min\ntotal = 1h 30m");
    // One label is enough to start from, and times with different units join the same sum.
    EXPECT_EQ(rebuildTotalExpression(times, times.size() - 1, QStringLiteral("a")),
              (std::pair{QStringLiteral("a + b"), QStringLiteral("a + b")}));
    const QString timeWord = QStringLiteral("a = 1\nb = 2\ntotal time = 3");
    // The time( ) wrapper is put back around the longer sum, so a total of times keeps its form.
    EXPECT_EQ(rebuildTotalExpression(timeWord, timeWord.size() - 1, QStringLiteral("time(a)"))->first,
              QStringLiteral("time(a + b)"));
}
