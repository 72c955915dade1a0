/*
 * Opens an editor on a text with two stored results, one that the text still shows and one that it
 * does not, then edits the text and reads what the editor hands back for saving.
 */
#include "EditorTestSupport.h"
#include "model/inline/LiveCalc.h"

#include <gtest/gtest.h>

namespace {

LiveCalc record(qint64 location, qint64 length, const QString &snapshot)
{
    LiveCalc calc;
    calc.id = QUuid::createUuid();
    calc.location = location;
    calc.length = length;
    calc.expression = QStringLiteral("2 * 3");
    calc.snapshot = snapshot;
    calc.kind = QStringLiteral("linePrefix");
    calc.localeIdentifier = QStringLiteral("en_US");
    return calc;
}

} // namespace

// A note's live calculations are marks on its text: put back where the text still shows them,
// carried along by edits, and saved from the marks.
TEST(LiveCalcPersistenceTest, StoredResultsGoBackOnTheTextAndFollowIt)
{
    // Declared before the fixture, so the callback that holds a reference to it can run until the
    // editor is gone.
    QList<QList<LiveCalc>> saved;
    EditorFixture f(QStringLiteral("2 * 3 = 6\nnext"), [&](RichTextEditor &value) {
        // Range {8, 2} covers "6" and the line break after it, while {0, 1} covers "2", which
        // differs from its snapshot "7" and so gets no mark.
        value.liveCalcs = {record(8, 2, QStringLiteral("6")), record(0, 1, QStringLiteral("7"))};
        value.onLiveCalcsChange = [&](const QList<LiveCalc> &calcs) { saved.append(calcs); };
    });
    EXPECT_TRUE(f.has(8, TextAttribute::LiveCalc)) << "the snapshot, without its line break";
    EXPECT_FALSE(f.has(9, TextAttribute::LiveCalc));
    EXPECT_FALSE(f.has(0, TextAttribute::LiveCalc)) << "the text no longer shows that result";

    f.caret(0);
    f.type(QStringLiteral("1"));
    f.scheduler.advanceSeconds(1);
    ASSERT_FALSE(saved.isEmpty());
    ASSERT_EQ(saved.last().size(), 1);
    // The "1" typed at the front moves the mark from 8 to 9.
    EXPECT_EQ(saved.last()[0].location, 9);
    EXPECT_EQ(saved.last()[0].length, 1);
    EXPECT_EQ(saved.last()[0].snapshot, QStringLiteral("6"));
    EXPECT_EQ(saved.last()[0].kind, QStringLiteral("linePrefix"));
    EXPECT_EQ(saved.last()[0].localeIdentifier, QStringLiteral("en_US"));
}
