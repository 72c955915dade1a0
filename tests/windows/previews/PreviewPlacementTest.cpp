/*
 * Checks where the cards of a note's objects go between the paragraphs of its preview text.
 * placeObjectPreviews compares each object's sourceY with the paragraph tops and sets
 * measuredInsertionIndex; the tops are estimated for a closed note and read from the text view for
 * an open one. livePreviewLayout goes further and breaks the card text where the live lines break.
 * The expected indexes count paragraphs, so 0 means before the first and the number of paragraphs
 * means after the last.
 */
#include "../WindowsFixture.h"
#include "NoteTextViewDriver.h"
#include "editor/title/EmbeddedTitleMetrics.h"
#include "model/objects/FloatingTextBox.h"
#include "model/previews/LivePreviewBreaks.h"
#include "model/previews/StructuredCardPreview.h"
#include "model/richtext/AttributedText.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/previews/FanCardParagraphTops.h"
#include "windows/previews/NotePreviews.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;

namespace {

const QString threeParagraphs = u"First paragraph\nSecond one\nThird"_s;
const QString sentence = u"The quick brown fox jumps over the lazy dog while the garage calls. "_s;

// Only the id and the height are set, as the placement is what is under test. The insertion index
// stays unset, which lets a test tell "not measured" from 0.
QList<StructuredCardPreview> previewsAt(const QList<double> &ys)
{
    QList<StructuredCardPreview> previews;
    for (double y : ys) {
        StructuredCardPreview preview;
        preview.objectID = QUuid::createUuid();
        preview.sourceY = y;
        previews.append(preview);
    }
    return previews;
}

// An unset index stays nullopt in the list, so a preview that was left alone can be checked as
// well.
QList<std::optional<int>> indexes(const QList<StructuredCardPreview> &previews)
{
    QList<std::optional<int>> out;
    for (const StructuredCardPreview &preview : previews)
        out.append(preview.measuredInsertionIndex);
    return out;
}

// The tops of the laid-out lines of the document's first paragraph.
QList<double> lineTops(const QTextDocument &document)
{
    // A line's y is relative to its block, so the block's top is added to get heights in the
    // document, the same scale as sourceY.
    const QTextBlock block = document.begin();
    const double blockTop = document.documentLayout()->blockBoundingRect(block).top();
    QList<double> tops;
    for (int i = 0; i < block.layout()->lineCount(); ++i)
        tops.append(blockTop + block.layout()->lineAt(i).y());
    return tops;
}

class PreviewPlacementTest : public WindowsFixture
{
protected:
    // Returns null if the view does not appear in time, so callers assert on it before using it.
    MirvoTextView *liveView(const QUuid &noteID)
    {
        MirvoTextView *view = nullptr;
        // A view that exists but is not yet visible may not have its final line breaks, so the
        // wait covers visibility and the document layout too.
        EXPECT_TRUE(processEventsUntil([&] {
            view = desktop->noteTextView(noteID);
            return view && textEditOf(*view).isVisible() &&
                   textEditOf(*view).document()->documentLayout();
        }));
        return view;
    }
};

} // namespace

TEST(FanCardParagraphTopsTest, OneTopPerParagraph)
{
    using FanCardText::paragraphTops;
    // Without text, or with a width too small for any, there is nothing to measure: the result is
    // nullopt, not an empty list.
    EXPECT_EQ(paragraphTops(AttributedText(), {}, 300, 0), std::nullopt);
    EXPECT_EQ(paragraphTops(AttributedText(u"a"_s), {}, 1, 0), std::nullopt);

    const std::optional<QList<double>> two =
        paragraphTops(AttributedText(u"one\ntwo"_s), {}, 300, 32);
    // The last argument is the height at which the text begins, so the first top is exactly 32 and
    // the second lies below it.
    ASSERT_TRUE(two);
    ASSERT_EQ(two->size(), 2);
    EXPECT_EQ(two->at(0), 32);
    EXPECT_GT(two->at(1), 32);
    // The empty paragraph after a final line feed has its top too.
    const std::optional<QList<double>> trailing =
        paragraphTops(AttributedText(u"one\n"_s), {}, 300, 0);
    ASSERT_TRUE(trailing);
    EXPECT_EQ(trailing->size(), 2);
    EXPECT_GT(trailing->at(1), trailing->at(0));
    // A line separator stays inside its paragraph.
    EXPECT_EQ(paragraphTops(AttributedText(u"one\u2028two\nthree"_s), {}, 300, 0)->size(), 2);

    // A band across the top pushes the first paragraph below it; one beside it narrows the
    // lines, so the text runs longer.
    const std::optional<QList<double>> below =
        paragraphTops(AttributedText(u"one\ntwo"_s), {Rect(0, 0, 300, 50)}, 300, 0);
    // The band is as wide as the text and 50 high, so no line fits beside it.
    ASSERT_TRUE(below);
    EXPECT_GE(below->at(0), 50);
    const AttributedText long_(QString(sentence + sentence + u"\nend"_s));
    // The top of "end" tells how long the paragraph before it runs. An obstacle 150 wide takes
    // half the width of 300, which makes that paragraph wrap into more lines.
    const double open = paragraphTops(long_, {}, 300, 0)->at(1);
    const double beside = paragraphTops(long_, {Rect(0, 0, 150, 400)}, 300, 0)->at(1);
    EXPECT_GT(beside, open);
}

TEST_F(PreviewPlacementTest, AClosedNoteIsEstimatedBelowItsTitle)
{
    NoteRecord closed = note(threeParagraphs, Rect(40, 40, 300, 480), false);
    seedNotes({closed});
    startDesktop();

    // Objects above or at the first top go before it; far below, after the last paragraph.
    QList<StructuredCardPreview> placed = desktop->room<NotePreviews>().placeObjectPreviews(
        previewsAt({0, 32, 32.5, 32.5, 1e6}), closed, std::nullopt);
    // The first top of a closed note lies at 32. An object at 32 exactly still goes before the
    // paragraph, one at 32.5 goes after it, and one at 1e6 is past all three tops. Objects at
    // equal heights get equal indexes.
    EXPECT_EQ(indexes(placed), (QList<std::optional<int>>{0, 0, 1, 1, 3}));

    AppPreferences preferences = store->preferences();
    preferences.notesWithVisibleTitles = {closed.id};
    store->setPreferences(preferences);
    // A visible title moves the first top down to the strip's height plus 15. The same edge holds
    // there: at the top gives 0, half a unit lower gives 1.
    const double titleTop = EmbeddedTitleMetrics::stripHeight() + 15;
    placed = desktop->room<NotePreviews>().placeObjectPreviews(
        previewsAt({titleTop, titleTop + 0.5}), closed, std::nullopt);
    EXPECT_EQ(indexes(placed), (QList<std::optional<int>>{0, 1}));
}

TEST_F(PreviewPlacementTest, TextFlowsAroundTheNotesObjects)
{
    NoteRecord closed = note(sentence + sentence + u"\nend"_s, Rect(40, 40, 300, 480), false);
    // Text and frame are copied so that the box is the only difference that matters. The new id
    // lets both notes be seeded.
    NoteRecord withBox = closed;
    withBox.id = QUuid::createUuid();
    FloatingTextBox box;
    box.id = QUuid::createUuid();
    box.x = 21;
    // The box starts 40 below the first top and spans 72 to 372, so it stands beside the later
    // lines of the long paragraph.
    box.y = 32 + 40;
    box.width = 150;
    box.height = 300;
    withBox.floatingTextBoxes = {box};
    seedNotes({closed, withBox});
    startDesktop();

    // Where the second paragraph starts: the first object top placed after it.
    QList<double> ys;
    // One object at each whole height from 32 to 999 works as a ruler: the first one placed after
    // the second paragraph's top shows where that top is, to within one unit.
    for (int y = 32; y < 1000; ++y)
        ys.append(y);
    // An unset index compares as less than 2 and is skipped. If no object qualifies the result is
    // -1, which fails both checks below.
    const auto secondTop = [&](const NoteRecord &record) {
        const QList<StructuredCardPreview> placed =
            desktop->room<NotePreviews>().placeObjectPreviews(previewsAt(ys), record, std::nullopt);
        for (const StructuredCardPreview &preview : placed) {
            if (preview.measuredInsertionIndex >= 2)
                return preview.sourceY;
        }
        return -1.0;
    };
    const double plain = secondTop(closed);
    ASSERT_GT(plain, 32);
    // Beside the box the lines are shorter, so the first paragraph runs longer.
    EXPECT_GT(secondTop(withBox), plain);
}

TEST_F(PreviewPlacementTest, NotesThatCannotBeMeasuredAreLeftAlone)
{
    // This note is not seeded, only passed in, so its own locked flag has to be enough to stop the
    // measuring.
    NoteRecord locked = note(threeParagraphs, Rect(40, 40, 300, 480), false);
    locked.isLocked = true;
    // A frame 40 wide leaves too little room for text to be laid out.
    NoteRecord narrow = note(threeParagraphs, Rect(40, 40, 40, 480), false);
    NoteRecord empty = note(QString(), Rect(40, 40, 300, 480), false);
    seedNotes({narrow, empty});
    startDesktop();

    const QList<StructuredCardPreview> previews = previewsAt({100});
    const QList<std::optional<int>> none{std::nullopt};
    // The text is passed in here, yet the lock still prevents a placement, since paragraph
    // positions would tell something about the content.
    EXPECT_EQ(indexes(desktop->room<NotePreviews>().placeObjectPreviews(previews, locked,
                                                                        threeParagraphs)),
              none);
    EXPECT_EQ(
        indexes(desktop->room<NotePreviews>().placeObjectPreviews(previews, narrow, std::nullopt)),
        none);
    EXPECT_EQ(
        indexes(desktop->room<NotePreviews>().placeObjectPreviews(previews, empty, std::nullopt)),
        none);
    EXPECT_TRUE(
        desktop->room<NotePreviews>().placeObjectPreviews({}, narrow, std::nullopt).isEmpty());

    // The same call now measures: the object at 100 lies below the tops of all three paragraphs,
    // so its index is 3.
    desktop->room<ObservedNoteState>().unlockedNoteIDs.insert(locked.id);
    EXPECT_EQ(indexes(desktop->room<NotePreviews>().placeObjectPreviews(previews, locked,
                                                                        threeParagraphs)),
              (QList<std::optional<int>>{3}));
}

TEST_F(PreviewPlacementTest, AnOpenNoteIsMeasuredInItsTextView)
{
    const NoteRecord open = note(threeParagraphs, Rect(40, 40, 300, 480));
    seedNotes({open});
    startDesktop();
    MirvoTextView *view = liveView(open.id);
    ASSERT_NE(view, nullptr);

    // Heights are taken from the live document itself, so the test does not depend on the fonts of
    // the machine.
    const QTextDocument &document = *textEditOf(*view).document();
    // The first line may sit lower than its block's top, so the line's own offset is added.
    const auto topOf = [&](int block) {
        const QTextBlock found = document.findBlockByNumber(block);
        return document.documentLayout()->blockBoundingRect(found).top() +
               found.layout()->lineAt(0).y();
    };
    // Halfway between the second and third tops, two paragraphs lie above the object, so its index
    // is 2.
    const double between = (topOf(1) + topOf(2)) / 2;
    EXPECT_EQ(indexes(desktop->room<NotePreviews>().placeObjectPreviews(
                  previewsAt({topOf(0), between}), open, threeParagraphs)),
              (QList<std::optional<int>>{0, 2}));

    // A text of other paragraphs than the live one is estimated, as for a closed note.
    const QString other = threeParagraphs + u"\nFourth"_s;
    // With four paragraphs passed in, the live view's three tops no longer match. The heights are
    // those of the closed-note estimate: 32.5 is just below the first top of 32, and 1e6 is after
    // the fourth paragraph.
    const QList<StructuredCardPreview> previews = previewsAt({0, 32.5, 1e6});
    const QList<StructuredCardPreview> estimated =
        desktop->room<NotePreviews>().placeObjectPreviews(previews, open, other);
    EXPECT_EQ(indexes(estimated), (QList<std::optional<int>>{0, 1, 4}));
}

TEST_F(PreviewPlacementTest, LiveLinesBreakTheCardText)
{
    const QString body = sentence + sentence + sentence + u"\nlast"_s;
    const NoteRecord open = note(body, Rect(40, 40, 330, 480));
    // Has the same text and size as the open note, so only being closed can explain why its card
    // text stays unbroken.
    const NoteRecord closed = note(body, Rect(400, 40, 330, 480), false);
    seedNotes({open, closed});
    startDesktop();
    MirvoTextView *view = liveView(open.id);
    ASSERT_NE(view, nullptr);
    const QList<double> lines = lineTops(*textEditOf(*view).document());
    // The objects below sit on the second and third lines, so the first paragraph must wrap at
    // least twice.
    ASSERT_GE(lines.size(), 3);

    TextAttributes bold;
    bold.set(TextAttribute::FontWeight, qint64(700));
    const AttributedText attributed(body, bold);
    // Above the text, two objects on one line, one on the third line and one after the text.
    const QList<StructuredCardPreview> previews =
        previewsAt({lines[0] - 5, lines[1], lines[1], lines[2], 1e6});
    // Breaks are made only at lines that have an object. The first paragraph splits into line one,
    // line two and the rest, and "last" makes four paragraphs. The objects therefore go to 0, to 1
    // twice, to 2 and to 4, and the two on one line cause a single break.
    const LivePreviewBreaks::Layout layout =
        desktop->room<NotePreviews>().livePreviewLayout(previews, body, attributed, open);

    const qsizetype second = textEditOf(*view).document()->begin().layout()->lineAt(1).textStart();
    const qsizetype third = textEditOf(*view).document()->begin().layout()->lineAt(2).textStart();
    QString expected = body;
    // The later break goes in first. Inserting at the second line before that would shift the
    // third line's position by one.
    expected.insert(third, u'\n');
    expected.insert(second, u'\n');
    EXPECT_EQ(layout.body, expected);
    ASSERT_TRUE(layout.attributed);
    EXPECT_EQ(layout.attributed->text(), expected);
    // This position holds the inserted line feed itself, which must carry the attributes of the
    // text around it.
    EXPECT_EQ(layout.attributed->attributesAt(second), bold);
    // Each object goes before the paragraph its line became.
    EXPECT_EQ(indexes(layout.previews), (QList<std::optional<int>>{0, 1, 1, 2, 4}));

    // Without attributes the body stays without.
    EXPECT_FALSE(desktop->room<NotePreviews>()
                     .livePreviewLayout(previews, body, std::nullopt, open)
                     .attributed);

    // A closed note, or an open one whose text differs by one character: unchanged.
    for (const auto &[record, text] :
         {std::pair{closed, body}, std::pair{open, QString(body).replace(0, 1, u"X"_s)}}) {
        // Live line positions fit only the very text the editor shows. In any other case body,
        // attributes and indexes come back as they were passed in, the indexes still unset.
        const LivePreviewBreaks::Layout kept =
            desktop->room<NotePreviews>().livePreviewLayout(previews, text, attributed, record);
        EXPECT_EQ(kept.body, text);
        EXPECT_EQ(kept.attributed, attributed);
        EXPECT_EQ(indexes(kept.previews), indexes(previews));
    }
}
