/*
 * Checks where heading attributes come from: inferred from bold fonts when a stored note is
 * loaded, or set by typing a "##" marker. The load tests build a stored note with
 * headingLoadFixture() and vary the title's size and the recorded runs. Level and scale are looked
 * at as a pair, since both have to appear and go together.
 */
#include "EditorTestSupport.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextView.h"
#include "model/note/HeadingRun.h"
#include "model/richtext/StoredRichText.h"

#include <gtest/gtest.h>

namespace {

// "Title" in a bold font of `points`, then body text.
EditorFixture headingLoadFixture(double points, std::optional<QList<HeadingRun>> runs)
{
    AttributedText body;
    TextAttributes title;
    title.set(TextAttribute::FontWeight, qint64(700));
    title.set(TextAttribute::FontSize, points);
    body.append(u"Title", title);
    body.append(u"\nbody", TextAttributes());
    return EditorFixture(body.text(), [&](RichTextEditor &value) {
        value.fontSize = 18;
        value.richTextDataV2 = StoredRichText::richTextDataV2(body);
        // No value and an empty list mean different things here: without a value headings are
        // inferred from the fonts, while an empty list says that the note has none.
        value.headingRuns = std::move(runs);
    });
}

} // namespace

TEST(HeadingRunsLoadTest, NotesStoredBeforeHeadingRunsInferThemFromBoldFonts)
{
    const EditorFixture old = headingLoadFixture(29, std::nullopt);
    EXPECT_EQ(TextFormats::integer(old.formatAt(0), TextAttribute::HeadingLevel), 1);
    EXPECT_EQ(TextFormats::real(old.formatAt(4), TextAttribute::FontScale), 1.6);
    EXPECT_FALSE(old.has(6, TextAttribute::HeadingLevel));

    const EditorFixture recorded = headingLoadFixture(29, QList<HeadingRun>());
    EXPECT_FALSE(recorded.has(0, TextAttribute::HeadingLevel)) << "an empty list infers nothing";

    // With a note size of 18, level 1 is 18 × 1.6 = 28.8, close to the 29 used above, and level 2
    // is 18 × 1.35 = 24.3, so 26 fits neither.
    const EditorFixture between = headingLoadFixture(26, std::nullopt);
    EXPECT_FALSE(between.has(0, TextAttribute::HeadingLevel)) << "no heading size";
}

TEST(HeadingRunsLoadTest, MakingAndEndingAHeadingSetsAndClearsLevelAndScaleTogether)
{
    TextViewFixture f;
    f.type(QStringLiteral("## Plan"));
    EXPECT_EQ(TextFormats::integer(f.formatAt(0), TextAttribute::HeadingLevel), 2);
    EXPECT_EQ(TextFormats::real(f.formatAt(0), TextAttribute::FontScale), 1.35);
    f.type(QStringLiteral("\nbody"));
    EXPECT_FALSE(f.has(f.view->textLength() - 1, TextAttribute::HeadingLevel));
    EXPECT_FALSE(f.has(f.view->textLength() - 1, TextAttribute::FontScale));
}
