/*
 * Checks where NoteDocumentLayout breaks and places lines, mainly by comparing them with a second
 * layout that must agree: Qt's own for text without bands, or a fresh NoteDocumentLayout after
 * edits and changes of size. placedLines reads the lines out of a document and expectSameLines
 * compares two such readings. Bands set through the view's textFlow narrow lines or push them
 * down, and the tests follow the effect into the view's height, the caret, clicks and painting.
 * The later tests defer the layout, which holds back the full pass until the deferral ends, the
 * true size is asked for or the text grows long.
 */
#include "EditorTestSupport.h"
#include "editor/floating/FloatingWrapBands.h"
#include "editor/smartcalc/SmartCalcEdits.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/layout/NoteDocumentLayout.h"
#include "editor/textview/layout/TextContentHeight.h"
#include "editor/textview/layout/TextFlow.h"
#include "platform/desktop/PointPaintDevice.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextDocumentFragment>
#include <QtGui/QTextFrame>
#include <QtGui/QTextLayout>
#include <QtGui/QTextObjectInterface>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

namespace NoteDocumentLayoutTesting {

constexpr double pageWidth = 320;
const QString sentence = QStringLiteral(
    "The quick brown fox jumps over the lazy dog while the garage calls about the brakes. ");

// A note's document set up as the text view sets up its own. Qt's own layout scales frame
// margins by the paint device's resolution against the screen's; ours keeps the text inset in
// points, so the reference gets margins that its scaling turns into the same inset.
void prepare(QTextDocument &document, double marginScale = 1)
{
    // documentLayout() creates Qt's own layout when none is installed, so a test that wants
    // NoteDocumentLayout here must set it before calling prepare.
    document.documentLayout()->setPaintDevice(&PointPaintDevice::shared());
    // This writes the margin into the root frame as well, so it has to come before the four
    // margins set below or it would wipe them out.
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setTabStopDistance(24);
    document.setDefaultTextOption(option);
    document.setDefaultFont(Fonts::system(18));
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setLeftMargin(21 * marginScale);
    root.setRightMargin(21 * marginScale);
    root.setTopMargin(10 * marginScale);
    root.setBottomMargin(10 * marginScale);
    document.rootFrame()->setFrameFormat(root);
    // A height of -1 means no pages, just one endless column. With 21 points off each side, the
    // lines have 278 points to fill.
    document.setPageSize(QSizeF(pageWidth, -1));
}

// Paragraphs with the block formats and characters that change where lines break and sit.
void fillWithEveryParagraphStyle(QTextDocument &document)
{
    QTextCursor cursor(&document);
    const auto paragraph = [&](const QTextBlockFormat &format, const QString &text,
                               bool first = false) {
        // A document starts with one empty block. The first paragraph restyles that block, since
        // inserting another would leave an empty line on top.
        if (first)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format);
        cursor.insertText(text);
    };
    paragraph({}, sentence + sentence, true);
    QTextBlockFormat hanging;
    // The two values cancel on the first line, so the bullet stands at 0, and the tab after it
    // leads to the stop at 24 where the wrapped lines begin.
    hanging.setLeftMargin(24);
    hanging.setTextIndent(-24);
    paragraph(hanging, QStringLiteral("\u2022\t") + sentence + sentence);
    QTextBlockFormat centered;
    centered.setAlignment(Qt::AlignHCenter);
    centered.setRightMargin(30);
    paragraph(centered, sentence);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    paragraph(right, sentence);
    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    paragraph(justified, sentence + sentence);
    QTextBlockFormat tabs;
    // The right tab makes "12.50" end at 200 instead of starting there. The text after it has
    // passed both stops and falls back on the default distance.
    tabs.setTabPositions(
        {QTextOption::Tab(60, QTextOption::LeftTab), QTextOption::Tab(200, QTextOption::RightTab)});
    paragraph(tabs, QStringLiteral("Item\tWhere\t12.50\tand on past the stops\tagain"));
    paragraph({}, QStringLiteral("a\tdefault\ttab\tstops\tevery\t24\tpoints\tto\tthe\tend"));
    const std::pair<QTextBlockFormat::LineHeightTypes, double> heights[] = {
        {QTextBlockFormat::ProportionalHeight, 150},
        {QTextBlockFormat::LineDistanceHeight, 6},
        {QTextBlockFormat::FixedHeight, 30},
        {QTextBlockFormat::MinimumHeight, 40},
    };
    // The value's meaning depends on the type: 150 is a percentage, 6 is extra space between
    // lines, 30 an exact height and 40 a lower limit.
    for (const auto &[type, value] : heights) {
        QTextBlockFormat format;
        format.setLineHeight(value, type);
        paragraph(format, sentence + sentence);
    }
    QTextBlockFormat spaced;
    spaced.setTopMargin(12);
    spaced.setBottomMargin(8);
    spaced.setIndent(2);
    paragraph(spaced, sentence);
    // An empty paragraph still takes up a line, which a layout that only walks through text could
    // miss.
    paragraph({}, QString());
    paragraph({}, sentence.left(30));
    QTextCharFormat large;
    large.setFontPointSize(36);
    cursor.insertText(QStringLiteral("BIG words "), large);
    // The explicit plain format ends the large run. The paragraph thus mixes sizes, and a line
    // holding both must take its height from the larger one.
    cursor.insertText(sentence, QTextCharFormat());
}

struct PlacedLine
{
    int start = 0;
    int length = 0;
    QRectF rect; // document coordinates
};

// Reads the lines as they stand and does not ask for a layout, so a block not yet laid out gives
// an empty list. A line's own position is relative to its block, hence the shift by the layout's
// position.
QList<QList<PlacedLine>> placedLines(const QTextDocument &document)
{
    QList<QList<PlacedLine>> blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        QList<PlacedLine> lines;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines.append({line.textStart(), line.textLength(),
                          QRectF(line.x(), line.y(), line.width(), line.height())
                              .translated(layout->position())});
        }
        blocks.append(lines);
    }
    return blocks;
}

// The sizes are asserted because the loops index both lists together. A failed assertion leaves
// only this function; the calling test goes on. A tolerance of 0 demands identical positions.
void expectSameLines(const QList<QList<PlacedLine>> &actual,
                     const QList<QList<PlacedLine>> &expected, double tolerance = 0.02)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype b = 0; b < actual.size(); ++b) {
        SCOPED_TRACE(QStringLiteral("block %1").arg(b).toStdString());
        ASSERT_EQ(actual[b].size(), expected[b].size());
        for (qsizetype l = 0; l < actual[b].size(); ++l) {
            SCOPED_TRACE(QStringLiteral("line %1").arg(l).toStdString());
            EXPECT_EQ(actual[b][l].start, expected[b][l].start);
            EXPECT_EQ(actual[b][l].length, expected[b][l].length);
            // Heights are not compared themselves, but a wrong one moves the y of the lines that
            // follow.
            EXPECT_NEAR(actual[b][l].rect.x(), expected[b][l].rect.x(), tolerance);
            EXPECT_NEAR(actual[b][l].rect.y(), expected[b][l].rect.y(), tolerance);
            EXPECT_NEAR(actual[b][l].rect.width(), expected[b][l].rect.width(), tolerance);
        }
    }
}

// A note view with many short paragraphs, laid out, wide enough for a band beside the text.
class BandedViewFixture : public TextViewFixture
{
public:
    BandedViewFixture()
    {
        // Every third paragraph a list item with a hanging indent.
        QTextBlockFormat hanging;
        hanging.setLeftMargin(24);
        hanging.setTextIndent(-24);
        QTextCursor cursor(view->document());
        // The first pass fills the block that is already there, which makes 30 blocks, numbered 0
        // to 29.
        for (int i = 0; i < 30; ++i) {
            if (i)
                cursor.insertBlock(i % 3 ? QTextBlockFormat() : hanging);
            cursor.insertText((i % 3 ? QString() : QStringLiteral("\u2022\t")) + sentence);
        }
        QApplication::processEvents();
    }

    NoteDocumentLayout *layout() const { return view->noteLayout(); }
    // Bands are given relative to the text container while lines are read in document coordinates;
    // adding this offset makes the two comparable.
    QPointF inset() const
    {
        return {view->textContainerInset().width(), view->textContainerInset().height()};
    }
};

// An inline item drawn by a handler, as the note's inline items are.
class BoxItem final : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // Qt leaves the object types from UserObject upwards to applications. The same number has to
    // be used for registering the handler and for the inserted character's format.
    static constexpr int type = QTextFormat::UserObject + 41;

    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &) override { return {40, 30}; }
    void drawObject(QPainter *, const QRectF &rect, QTextDocument *, int,
                    const QTextFormat &) override
    {
        // Nothing is painted; the recorded rectangle shows that the handler was called and with
        // what size.
        drawnAt.append(rect);
    }

    QList<QRectF> drawnAt;
};

// The view's text in a new document with its settings and bands, laid out from scratch.
void layOutAfresh(MirvoTextView &view, QTextDocument &fresh)
{
    // The layout goes in first, so that the paint device set next lands on it and not on a default
    // layout that would be replaced.
    fresh.setDocumentLayout(new NoteDocumentLayout(&fresh));
    fresh.documentLayout()->setPaintDevice(&PointPaintDevice::shared());
    fresh.setDefaultFont(view.document()->defaultFont());
    fresh.setDefaultTextOption(view.document()->defaultTextOption());
    fresh.setDocumentMargin(0);
    fresh.rootFrame()->setFrameFormat(view.document()->rootFrame()->frameFormat());
    QTextCursor(&fresh).insertFragment(QTextDocumentFragment(view.document()));
    fresh.setPageSize(view.document()->pageSize());
    auto *layout = static_cast<NoteDocumentLayout *>(fresh.documentLayout());
    // The bands are copied along with the text, otherwise the fresh lines would run at full width.
    layout->setExclusionBands(view.noteLayout()->exclusionBands());
    // Long text may be laid out in slices, so the rest is forced here before a caller reads the
    // lines.
    layout->finishLayout();
}

} // namespace NoteDocumentLayoutTesting

using namespace NoteDocumentLayoutTesting;

TEST(NoteDocumentLayoutTest, WithoutBandsLinesBreakAndSitWhereQtsOwnLayoutPutsThem)
{
    QTextDocument reference;
    // On a screen of 96 dots per inch the factor is 96 / 72, so the left margin of 21 is set as 28
    // and Qt's scaling brings it back to 21.
    prepare(reference, QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 72);
    fillWithEveryParagraphStyle(reference);
    // Qt's layout works lazily, and placedLines would not set it going. Asking for the last block
    // makes it lay out everything up to there.
    reference.documentLayout()->blockBoundingRect(reference.lastBlock());

    QTextDocument document;
    document.setDocumentLayout(new NoteDocumentLayout(&document));
    prepare(document);
    fillWithEveryParagraphStyle(document);

    const auto expected = placedLines(reference);
    const auto actual = placedLines(document);
    // The fixture wraps: a comparison of single lines would prove little.
    ASSERT_GT(expected.front().size(), 2);
    expectSameLines(actual, expected);
    EXPECT_NEAR(document.documentLayout()->documentSize().height(),
                reference.documentLayout()->documentSize().height(), 0.02);
    // The block's rectangle and its line positions must share one origin, since callers place
    // things by either of them.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        EXPECT_EQ(document.documentLayout()->blockBoundingRect(block).topLeft(),
                  block.layout()->position());
}

TEST(NoteDocumentLayoutTest, LinesBesideABandKeepTheFreeSideAndFullWidthBandsPushLinesBelow)
{
    BandedViewFixture f;
    const double width = f.view->floatingLayoutWidth();
    const QRectF besideBand(0, 60, 150, 80);
    const QRectF acrossBand(0, 220, width, 40);
    // Taken before any band exists, as the state that removing the bands has to restore.
    const auto unwrapped = placedLines(*f.view->document());
    ASSERT_TRUE(
        f.view->textFlow().setExclusionBands({Rect::from(besideBand), Rect::from(acrossBand)}));
    const QRectF beside = besideBand.translated(f.inset());
    const QRectF across = acrossBand.translated(f.inset());
    int linesBeside = 0;
    for (const auto &block : placedLines(*f.view->document())) {
        for (const PlacedLine &line : block) {
            // Touching does not count as meeting: a line that ends exactly at the band's top, or
            // starts at its bottom, may keep its full width.
            const bool meetsBeside =
                line.rect.top() < beside.bottom() && beside.top() < line.rect.bottom();
            EXPECT_FALSE(line.rect.top() < across.bottom() && across.top() < line.rect.bottom())
                << "a line runs through a full-width band at " << line.rect.top();
            if (meetsBeside) {
                ++linesBeside;
                EXPECT_GE(line.rect.left(), beside.right());
                EXPECT_LE(line.rect.right(), f.inset().x() + width + 0.01);
            } else {
                // Away from the band a line starts at the inset, or 24 points further in where it
                // belongs to a hanging list item.
                EXPECT_LE(line.rect.left(), f.inset().x() + 24);
            }
        }
    }
    // Guards against a pass in which no line met the band and the checks above never ran.
    EXPECT_GE(linesBeside, 2);

    // Taking the bands away gives every line its full width again.
    ASSERT_TRUE(f.view->textFlow().setExclusionBands({}));
    expectSameLines(placedLines(*f.view->document()), unwrapped, 0);
}

TEST(NoteDocumentLayoutTest, LinesFollowTheRootFramesMarginsAndThePageWidthAsTheyChange)
{
    QTextDocument document;
    document.setDocumentLayout(new NoteDocumentLayout(&document));
    prepare(document);
    fillWithEveryParagraphStyle(document);
    const auto expectLinesOfAFreshLayout = [&document](const char *after) {
        SCOPED_TRACE(after);
        // Set up in full before its layout comes, which so never sees another frame.
        QTextDocument fresh;
        prepare(fresh);
        // Frame and page size are copied from the document as it is now, so the same comparison
        // serves after every change below.
        fresh.rootFrame()->setFrameFormat(document.rootFrame()->frameFormat());
        fresh.setPageSize(document.pageSize());
        fillWithEveryParagraphStyle(fresh);
        auto *layout = new NoteDocumentLayout(&fresh);
        // prepare gave the paint device to Qt's default layout, which the next line replaces, so
        // this one needs it as well, and before it first measures text.
        layout->setPaintDevice(&PointPaintDevice::shared());
        fresh.setDocumentLayout(layout);
        expectSameLines(placedLines(document), placedLines(fresh));
    };
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setLeftMargin(48);
    root.setRightMargin(4);
    document.rootFrame()->setFrameFormat(root);
    expectLinesOfAFreshLayout("new margins");
    document.setPageSize(QSizeF(pageWidth - 90, -1));
    expectLinesOfAFreshLayout("a narrower page");
    // A cleared document starts again from a frame of the document's own margin.
    document.clear();
    fillWithEveryParagraphStyle(document);
    expectLinesOfAFreshLayout("the text cleared and filled again");
}

TEST(NoteDocumentLayoutTest, TheViewWrapsObjectsByTheirBandsAgainstItsLayoutWidth)
{
    TextViewFixture f;
    // The text starts exactly at the inset, in points, where the bands expect it.
    EXPECT_EQ(f.view->document()->firstBlock().layout()->position(),
              QPointF(f.view->textContainerInset().width(), f.view->textContainerInset().height()));
    f.view->setTextContainerInset({0, 0});
    // Adds whatever the scroll area's frame and scroll bar take up, so that the viewport itself
    // comes out 300 wide.
    f.area.resize(300 + f.area.width() - f.area.viewport()->width(), 240);
    QApplication::processEvents();
    ASSERT_EQ(f.view->floatingLayoutWidth(), 300);
    EXPECT_TRUE(f.view->textFlow().wrapAroundFloatingObjects({Rect(100, 50, 90, 40)}));
    // The object's right edge is 190 and its bottom 90. With 8 points of clearance the band ends
    // at 198 and at 98, giving a height of 48. It starts at 0 because the 110 points free on the
    // right are more than the 100 on the left.
    EXPECT_EQ(f.view->textFlow().exclusionBands(), QList<Rect>{Rect(0, 50, 198, 48)});
    // The return value tells whether the bands changed; the same object a second time yields the
    // same band.
    EXPECT_FALSE(f.view->textFlow().wrapAroundFloatingObjects({Rect(100, 50, 90, 40)}));
    EXPECT_TRUE(f.view->textFlow().wrapAroundFloatingObjects({}));
    EXPECT_TRUE(f.view->textFlow().exclusionBands().isEmpty());

    // A frame from a damaged record never overflows the view's height.
    f.view->textContentHeight().setFloatingContentRequiredHeight(1e300);
    EXPECT_EQ(f.view->textContentHeight().floatingContentRequiredHeight(),
              FloatingWrapBands::coordinateLimit);
    // The limit has to apply before the conversion, as turning 1e300 into an int is undefined in
    // C++.
    EXPECT_EQ(f.view->minimumHeight(), int(FloatingWrapBands::coordinateLimit));
    f.view->textContentHeight().setFloatingContentRequiredHeight(
        std::numeric_limits<double>::quiet_NaN());
    // NaN compares false with everything and could slip through a plain clamp, so it must count as
    // no requirement.
    EXPECT_EQ(f.view->textContentHeight().floatingContentRequiredHeight(), 0);
}

TEST(NoteDocumentLayoutTest, ObjectsBelowTheTextGrowTheViewUntilTheTextChanges)
{
    TextViewFixture f;
    f.type(QStringLiteral("Three short\nlines of\ntext"));
    const double textBottom = f.view->textBottom();
    // The text must end well above 600, or the required height below would come from the text and
    // not from the object.
    ASSERT_LT(textBottom, 200);

    f.view->textContentHeight().updateFloatingContentHeight(600);
    QApplication::processEvents();
    // 24 points of room are kept beneath the lowest object: 600 + 24.
    EXPECT_EQ(f.view->textContentHeight().floatingContentRequiredHeight(), 624);
    EXPECT_GE(f.view->height(), 624);
    // A scroll bar limits its value to its range, so the view has to have grown before 100 can be
    // reached.
    f.area.verticalScrollBar()->setValue(100);

    // Dragged further down: the view grows and what is shown stays where it was.
    f.view->textContentHeight().updateFloatingContentHeight(900);
    QApplication::processEvents();
    EXPECT_GE(f.view->height(), 924);
    EXPECT_EQ(f.area.verticalScrollBar()->value(), 100);

    // Dragged back up: the height stays while the text is unchanged.
    f.view->textContentHeight().updateFloatingContentHeight(100);
    QApplication::processEvents();
    // The lower of the two ends counts, text or object, plus the same 24 points: with text ending
    // above 100 this is 124.
    EXPECT_EQ(f.view->textContentHeight().floatingContentRequiredHeight(),
              textBottom > 100 ? textBottom + 24 : 124);
    EXPECT_GE(f.view->height(), 924);

    // The last object gone: nothing is required, and the frame keeps its height for now.
    f.view->textContentHeight().updateFloatingContentHeight(std::nullopt);
    QApplication::processEvents();
    EXPECT_EQ(f.view->textContentHeight().floatingContentRequiredHeight(), 0);
    EXPECT_GE(f.view->height(), 924);

    // Any edit will do; it is the change of text that lets the view give up its extra height.
    f.type(QStringLiteral("!"));
    QApplication::processEvents();
    EXPECT_LT(f.view->height(), 924);
}

TEST(NoteDocumentLayoutTest, ABandMovingWithinHalfAPointLaysOutNothing)
{
    BandedViewFixture f;
    const auto bandWithEdgeAt = [](double right) {
        return QList<Rect>{Rect(0, 200, right, 48)};
    };
    // The update signal stands for a layout pass, and its rectangle tells how far up the pass
    // began.
    QSignalSpy relayouts(f.layout(), &QAbstractTextDocumentLayout::update);
    ASSERT_TRUE(f.view->textFlow().setExclusionBands(bandWithEdgeAt(100.1)));
    ASSERT_EQ(relayouts.count(), 1);
    // Only the text from 24 points above the band on is laid out again.
    const QRectF redrawn = relayouts.takeFirst().at(0).toRectF();
    EXPECT_GT(redrawn.top(), 0);
    // The band starts at 200, so work may begin no lower than 176 plus the inset. Lines above that
    // cannot meet the band and must be left alone.
    EXPECT_LE(redrawn.top(), 200 - 24 + f.inset().y());

    EXPECT_FALSE(f.view->textFlow().setExclusionBands(bandWithEdgeAt(100.2)));
    EXPECT_EQ(relayouts.count(), 0);
    // A move that is ignored leaves the stored band as it was, so further small moves are measured
    // from 100.1 and cannot add up unnoticed.
    EXPECT_EQ(f.view->textFlow().exclusionBands(), bandWithEdgeAt(100.1));

    // 0.2 points are enough here. On a grid of half points 100.1 and 100.2 both round to 100,
    // while 100.3 rounds to 100.5.
    EXPECT_TRUE(f.view->textFlow().setExclusionBands(bandWithEdgeAt(100.3)));
    EXPECT_EQ(relayouts.count(), 1);
    // The band is stored with its exact edge, not with a rounded one.
    EXPECT_EQ(f.layout()->exclusionBands(), QList<QRectF>{QRectF(0, 200, 100.3, 48)});

    // Removing the last object lays the text out again from above where it was.
    relayouts.clear();
    EXPECT_TRUE(f.view->textFlow().setExclusionBands({}));
    ASSERT_EQ(relayouts.count(), 1);
    const QRectF cleared = relayouts.takeFirst().at(0).toRectF();
    EXPECT_GT(cleared.top(), 0);
    EXPECT_LE(cleared.top(), 200 - 24 + f.inset().y());
}

TEST(NoteDocumentLayoutTest, EditsBesideBandsLeaveTheSameLinesAsAFreshLayout)
{
    BandedViewFixture f;
    // The first band leaves room on its right, the second starts at 160 and leaves room on its
    // left, so the edits meet lines shifted and lines cut short.
    f.view->textFlow().setExclusionBands({Rect(0, 40, 140, 90), Rect(160, 300, 138, 60)});
    f.caret(40);
    f.type(QStringLiteral("Several more words typed beside the object\nand a new paragraph "));
    f.caret(400);
    for (int i = 0; i < 12; ++i)
        f.key(Qt::Key_Backspace);
    f.caret(900);
    f.type(QStringLiteral("\n\n"));

    QTextDocument fresh;
    layOutAfresh(*f.view, fresh);
    // Both sides come from the same layout class, so a line left over from before an edit shows as
    // any difference at all.
    expectSameLines(placedLines(*f.view->document()), placedLines(fresh), 0);
}

TEST(NoteDocumentLayoutTest, PlacesEditedAsOneLayOutOnlyTheirBlocksAndLeaveTheSameLines)
{
    BandedViewFixture f;
    // More text than is laid out at once, between the first place and the last.
    QTextCursor end(f.view->document());
    end.movePosition(QTextCursor::End);
    // Adds blocks 30 to 179, so block 170 edited below lies far from block 1.
    for (int i = 0; i < 150; ++i)
        end.insertText(QStringLiteral("\n") + sentence);
    f.layout()->finishLayout();
    f.view->textFlow().setExclusionBands({Rect(0, 300, 140, 90)});
    // The edits must start from a finished layout, or the check after them could not tell whose
    // work was still pending.
    ASSERT_FALSE(f.layout()->isLayingOut());
    const auto blockStart = [&](int block) {
        return qsizetype(f.view->document()->findBlockByNumber(block).position());
    };
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);

    // The edits are gathered and laid out together at the end. None of them adds or removes a
    // paragraph, so the block numbers keep pointing at the same places throughout.
    f.view->smartCalcEdits().editAsOne([&] {
        // Bottom up, as a recalculation writes: a line cut short, a word made bold, a line
        // grown by a second one and a line beside the band.
        f.view->smartCalcEdits().replaceAsEdit({blockStart(170), 30},
                                               {{QStringLiteral("short"), {}}}, false);
        f.view->restyleQuietly({blockStart(90), 5}, [&](QTextCharFormat &format) { format.merge(bold); });
        f.view->smartCalcEdits().replaceAsEdit({blockStart(6), 0}, {{sentence, {}}}, false);
        f.view->smartCalcEdits().replaceAsEdit({blockStart(1), 3}, {{QStringLiteral("Taken "), {}}},
                                               false);
    });

    // Laying out everything from block 1 to block 170 would exceed one turn and leave work
    // pending. Being finished at once shows that the untouched blocks between were skipped.
    EXPECT_FALSE(f.layout()->isLayingOut());
    QTextDocument fresh;
    layOutAfresh(*f.view, fresh);
    expectSameLines(placedLines(*f.view->document()), placedLines(fresh), 0);
}

TEST(NoteDocumentLayoutTest, CaretClicksAndSelectionFollowTheLinesBesideABand)
{
    BandedViewFixture f;
    QPalette palette = f.view->palette();
    // A pure red occurs nowhere else in the view, so the selection can be found again by colour in
    // the grabbed image.
    palette.setColor(QPalette::Highlight, QColor(255, 0, 0));
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    f.view->setPalette(palette);
    // The whole first paragraph lies beside the band.
    f.view->textFlow().setExclusionBands({Rect(0, 0, 150, 200)});
    const QRectF band = QRectF(0, 0, 150, 200).translated(f.inset());

    f.caret(0);
    const QRect caret = f.view->cursorRect();
    // cursorRect is in whole pixels, hence the allowance of one.
    EXPECT_GE(caret.left(), int(band.right()) - 1);
    EXPECT_LT(caret.top(), band.bottom());

    // A click in the band lands on the nearest text of that line; one on a word, in it.
    const QTextBlock first = f.view->document()->firstBlock();
    const QTextLine line = first.layout()->lineAt(1);
    const QPointF lineMiddle =
        first.layout()->position() + QPointF(line.x(), line.y() + line.height() / 2);
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {},
                      QPointF(band.center().x(), lineMiddle.y()).toPoint());
    EXPECT_EQ(f.view->textCursor().position(), line.textStart());
    // cursorToX already includes the line's own x, and so does lineMiddle; subtracting it once
    // keeps it from counting twice.
    const QPointF onWord = lineMiddle + QPointF(line.cursorToX(line.textStart() + 3) - line.x(), 0);
    EXPECT_EQ(f.layout()->hitTest(onWord, Qt::FuzzyHit), line.textStart() + 3);
    // An exact hit accepts only real text, so the empty band gives -1 where the click above
    // settled for the nearest position.
    EXPECT_EQ(f.layout()->hitTest(QPointF(band.center().x(), lineMiddle.y()), Qt::ExactHit), -1);

    // Down keeps to the text beside the band: the caret lands on the next line.
    f.view->setFocus();
    f.caret(line.textStart() + 3);
    f.key(Qt::Key_Down);
    const QTextLine next = first.layout()->lineAt(2);
    EXPECT_GE(f.view->textCursor().position(), next.textStart());
    EXPECT_LE(f.view->textCursor().position(), next.textStart() + next.textLength());

    // The selection is painted over the selected words, beside the band, and nowhere else.
    f.select(line.textStart(), line.textLength());
    const QImage image = f.view->viewport()->grab().toImage();
    const auto isHighlight = [&](int x, int y) {
        // The limits are loose so that pixels blended at the edges of letters still count as
        // highlight.
        const QColor c = image.pixelColor(x, y);
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
    };
    // The natural width covers just the words. The line's full width would include the free space
    // after them, where no highlight is expected.
    const QRect lineRect = QRectF(first.layout()->position() + QPointF(line.x(), line.y()),
                                  QSizeF(line.naturalTextWidth(), line.height()))
                               .toAlignedRect();
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isHighlight(x, y))
                ++(lineRect.adjusted(-2, -2, 2, 2).contains(x, y) ? inside : outside);
        }
    }
    // White letters cover part of the red, so a third of the area is enough to prove that the line
    // was painted.
    EXPECT_GT(inside, lineRect.width() * lineRect.height() / 3);
    EXPECT_EQ(outside, 0);
}

TEST(NoteDocumentLayoutTest, InlineItemsAreSizedAndDrawnByTheirHandlers)
{
    TextViewFixture f;
    BoxItem item;
    f.view->document()->documentLayout()->registerHandler(BoxItem::type, &item);
    f.type(QStringLiteral("Before "));
    QTextCharFormat format;
    format.setObjectType(BoxItem::type);
    // Qt hands a character to an object handler only when it is the object replacement character
    // and its format carries the object type.
    f.view->textCursor().insertText(QString(QChar::ObjectReplacementCharacter), format);
    f.type(QStringLiteral(" after"));

    const QTextLayout *layout = f.view->document()->firstBlock().layout();
    ASSERT_EQ(layout->lineCount(), 1);
    EXPECT_GE(layout->lineAt(0).height(), 30);
    // Grabbing forces a paint, and drawObject is called only while painting.
    f.view->viewport()->grab();
    ASSERT_FALSE(item.drawnAt.isEmpty());
    EXPECT_EQ(item.drawnAt.last().size(), QSizeF(40, 30));
}

#include "NoteDocumentLayoutTest.moc"

// The same text laid out as it comes and by a layout deferred before it came.
struct DeferredAndImmediate
{
    // The first document is laid out as it fills, while the second is deferred while still empty.
    // fill() is separate so that a test can attach its spy before any text arrives.
    DeferredAndImmediate()
    {
        immediate.setDocumentLayout(new NoteDocumentLayout(&immediate));
        prepare(immediate);
        fillWithEveryParagraphStyle(immediate);
        document.setDocumentLayout(layout);
        layout->deferLayout();
    }
    void fill()
    {
        prepare(document);
        fillWithEveryParagraphStyle(document);
    }

    QTextDocument immediate;
    QTextDocument document;
    // Declared after document because it is constructed with its address. The document is its
    // parent and deletes it, so nothing here has to.
    NoteDocumentLayout *layout = new NoteDocumentLayout(&document);
};

TEST(NoteDocumentLayoutTest, ADeferredLayoutAnswersCaretsMeanwhileAndLaysOutOnceWhenItEnds)
{
    DeferredAndImmediate f;
    QSignalSpy laidOut(f.layout, &QAbstractTextDocumentLayout::update);
    f.fill();
    // Sets the same font again: a change of settings must not set off a layout either, and the
    // lines stay comparable with the immediate document.
    f.document.setDefaultFont(Fonts::system(18));
    EXPECT_EQ(laidOut.count(), 0);

    // A caret asks for its own block only; it gets lines at the current width and font.
    const QTextBlock last = f.document.lastBlock();
    EXPECT_FALSE(f.layout->blockBoundingRect(last).isEmpty());
    EXPECT_EQ(last.layout()->lineCount(), f.immediate.lastBlock().layout()->lineCount());
    {
        // While this object lives, documentSize answers with an estimate. Without it the question
        // would lay out the whole text, so the scope is kept small.
        const NoteDocumentLayout::SizeByEstimate estimating(*f.layout);
        EXPECT_GT(f.layout->documentSize().height(), 0);
    }
    EXPECT_EQ(laidOut.count(), 0);

    f.layout->endDeferredLayout();
    // All the changes held back come out as a single pass.
    EXPECT_EQ(laidOut.count(), 1);
    expectSameLines(placedLines(f.document), placedLines(f.immediate));
    EXPECT_EQ(f.layout->documentSize(), f.immediate.documentLayout()->documentSize());

    // Over: an edit is laid out as it comes.
    QTextCursor(&f.document).insertText(QStringLiteral("More "));
    EXPECT_EQ(laidOut.count(), 2);
}

TEST(NoteDocumentLayoutTest, ADeferredLayoutDropsACaretsLinesOnTheNextChangeAndAnswersTheNewWidth)
{
    DeferredAndImmediate f;
    f.fill();
    const QTextBlock last = f.document.lastBlock();
    f.layout->blockBoundingRect(last);
    ASSERT_GT(last.layout()->lineCount(), 0);

    // Lines of the old width go with the change, before anything is asked.
    f.document.setTextWidth(180);
    // Lines kept from the old width would put a caret in the wrong place, so they are dropped at
    // once and made again on the next question.
    EXPECT_EQ(last.layout()->lineCount(), 0);
    f.document.setDefaultFont(Fonts::system(18));
    f.immediate.setTextWidth(180);
    const QRectF asked = f.layout->blockBoundingRect(last);
    EXPECT_EQ(last.layout()->lineCount(), f.immediate.lastBlock().layout()->lineCount());
    EXPECT_EQ(asked.width(),
              f.immediate.documentLayout()->blockBoundingRect(f.immediate.lastBlock()).width());

    f.layout->endDeferredLayout();
    expectSameLines(placedLines(f.document), placedLines(f.immediate));
    EXPECT_EQ(f.layout->documentSize(), f.immediate.documentLayout()->documentSize());
}

TEST(NoteDocumentLayoutTest, ADeferredLayoutsEstimateFollowsTheFont)
{
    DeferredAndImmediate f;
    f.fill();
    const auto estimatedHeight = [&f] {
        // Lives only for the one call, so each estimate is made afresh with the font then set.
        const NoteDocumentLayout::SizeByEstimate estimating(*f.layout);
        return f.layout->documentSize().height();
    };
    const double small = estimatedHeight();
    f.document.setDefaultFont(Fonts::system(36));
    const double large = estimatedHeight();
    // Doubling the font makes lines taller and fits fewer words into each, so growth by half is a
    // modest demand on an estimate.
    EXPECT_GT(large, small * 1.5);
}

TEST(NoteDocumentLayoutTest, ADeferredLayoutAskedForItsSizeLaysOutTheWholeText)
{
    DeferredAndImmediate f;
    // Asked outside a SizeByEstimate scope, so the answer has to be exact. It must also come
    // before the lines are compared, since placedLines sets no layout going.
    f.fill();
    // A view that never shows still measures its text truly.
    EXPECT_EQ(f.document.size(), f.immediate.size());
    expectSameLines(placedLines(f.document), placedLines(f.immediate));
}

TEST(NoteDocumentLayoutTest, AViewGivenItsTextBeforeItShowsLaysItOutOnceWhenShown)
{
    QScrollArea area;
    area.setWidgetResizable(true);
    area.resize(320, 240);
    auto *view = new MirvoTextView;
    area.setWidget(view);
    QSignalSpy laidOut(view->noteLayout(), &QAbstractTextDocumentLayout::update);
    view->setBaseFont(Fonts::system(20));
    QTextCursor(view->document()).insertText(sentence + sentence + QStringLiteral("\n") + sentence);
    view->setTextContainerInset(QSizeF(18, 14));
    // Moving the selection to the end asks about the last position, which must not bring on the
    // full layout either.
    view->setSelectedRangeQuietly(TextRange{view->textLength(), 0});
    EXPECT_EQ(laidOut.count(), 0);

    area.show();
    // Font, text and inset were all set before this point, and showing the view turns them into
    // one pass.
    EXPECT_EQ(laidOut.count(), 1);
    const QTextBlock first = view->document()->firstBlock();
    ASSERT_GT(first.layout()->lineCount(), 1);
    // Laid out at the width the view shows and with the inset it was given.
    EXPECT_NEAR(first.layout()->position().x(), 18, 0.02);
    // The inset of 18 applies on both sides, which takes 36 off the viewport's width.
    EXPECT_LE(first.layout()->lineAt(0).width(), view->viewport()->width() - 36 + 0.02);
    // The first paragraph has two lines or more and the second at least one, so the true height
    // exceeds two lines.
    EXPECT_GT(view->document()->size().height(), 2 * first.layout()->lineAt(0).height());
}

TEST(NoteDocumentLayoutTest, ALongTextEndsTheDeferralAndIsLaidOutASlicePerTurn)
{
    DeferredAndImmediate f;
    QSignalSpy laidOut(f.layout, &QAbstractTextDocumentLayout::update);
    f.fill();
    EXPECT_EQ(laidOut.count(), 0);
    QString text;
    // Runs until the text is strictly longer than the budget, as text of exactly that size might
    // still be laid out in one go.
    while (text.size() <= NoteDocumentLayout::immediateBudget)
        text += sentence + QLatin1Char('\n');
    QTextCursor(&f.document).insertText(text);
    // Nobody calls endDeferredLayout here; the length of the inserted text alone ends the deferral
    // and starts the first slice.
    EXPECT_GE(laidOut.count(), 1);
    EXPECT_TRUE(f.layout->isLayingOut());
    // The remaining slices need the event loop to run, which qWaitFor does while it polls, for ten
    // seconds at the longest.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.layout->isLayingOut(); }, 10000));
}
