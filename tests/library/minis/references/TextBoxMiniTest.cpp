/*
 * Checks the mini of a text box: its border, title, cut text, links and caption. The constructor
 * fills one preview, each test changes a field or two, and card() builds and lays out a fresh tree
 * from the result. Clicked links end up in the fake context, so nothing outside the test is
 * opened.
 */
#include "cardbody/FakeCardBodyContext.h"
#include "library/cardbody/CardTextBlockNode.h"
#include "library/minis/MiniRoundedBoxNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/MiniViewColors.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/references/ReferenceMinis.h"
#include "minis/MiniTestSupport.h"
#include "model/previews/minis/MiniColors.h"

#include <gtest/gtest.h>

class TextBoxMiniTest : public ::testing::Test
{
protected:
    TextBoxMiniTest()
    {
        mini.preview.kind = StructuredCardPreview::Kind::textBox;
        mini.preview.objectID = QUuid::createUuid();
        mini.preview.textBoxTitle = QStringLiteral("Notes");
        mini.preview.textBoxText = QStringLiteral("Read https://example.org/a first");
        mini.textColor = QColor(40, 40, 40);
        mini.noteBottomHex = QStringLiteral("FFFFFF");
    }

    std::unique_ptr<CardNode> card(double width = 200)
    {
        std::unique_ptr<CardNode> node =
            ReferenceMinis::textBoxCard(mini, context, miniColorInputs(mini));
        // layout() only returns the size. The root has no parent to place it, so its frame is set
        // here; the checks on frames and pixels depend on it.
        node->frame = QRectF(QPointF(), node->layout(width));
        return node;
    }
    static CardTextBlockNode &bodyOf(CardNode &card)
    {
        // Needs a box with text: an empty one has no text block, and front() must not be called on
        // an empty list.
        return *nodesOfType<CardTextBlockNode>(card).front();
    }
    void takeActions()
    {
        // The callbacks do nothing; that they are set is enough to make the card act.
        mini.onObjectControlTap = [](const QUuid &, const FanObjectControl &) {
        };
        mini.onInteractiveHover = [](const QUuid &, bool) {
        };
    }

    FakeCardBodyContext context;
    StructuredCardMiniView mini;
};

TEST_F(TextBoxMiniTest, BorderIsAFilledBoxAroundThePaddedText)
{
    std::unique_ptr<CardNode> bordered = card();
    ASSERT_TRUE(dynamic_cast<MiniRoundedBoxNode *>(bordered.get()));
    const QRectF title = nodesOfType<MiniTextLineNode>(*bordered).front()->rootFrame();
    EXPECT_EQ(title.topLeft(), QPointF(8, 6));
    EXPECT_EQ(bordered->frame.width(), 200);
    // The pixel at x = 4 lies in the 8 points of padding left of the text, so its colour comes
    // from the fill and not from a letter.
    EXPECT_NE(paintedOnWhite(*bordered).pixelColor(4, 12), QColor(Qt::white));

    mini.preview.textBoxHasBorder = false;
    std::unique_ptr<CardNode> bare = card();
    EXPECT_FALSE(dynamic_cast<MiniRoundedBoxNode *>(bare.get()));
    EXPECT_EQ(nodesOfType<MiniTextLineNode>(*bare).front()->rootFrame().topLeft(), QPointF(0, 0));
    EXPECT_EQ(paintedOnWhite(*bare).pixelColor(4, 12), QColor(Qt::white));
}

TEST_F(TextBoxMiniTest, LinksOpenOnClickInActingCards)
{
    EXPECT_FALSE(bodyOf(*card()).isInteractive()) << "a read-only card lets clicks through";

    takeActions();
    std::unique_ptr<CardNode> node = card();
    CardTextBlockNode &body = bodyOf(*node);
    ASSERT_TRUE(body.isInteractive());
    ASSERT_FALSE(body.interaction().regions().isEmpty());
    // The regions are in the block's own coordinates, the same ones its pointer methods take, so
    // no offset is added.
    const QPointF onLink = body.interaction().regions().first().rect.center();
    EXPECT_EQ(body.cursorAt(onLink), Qt::PointingHandCursor);
    body.pointerPressed(onLink);
    body.pointerReleased(onLink, true);
    EXPECT_EQ(context.openedLinks, QList<QUrl>{QUrl(QStringLiteral("https://example.org/a"))});

    // The hover keeps naming the same text when the card is built again.
    EXPECT_EQ(bodyOf(*card()).hoverIdentity(), body.hoverIdentity());
}

TEST_F(TextBoxMiniTest, LongTextIsCutAfterTwoLinesAndAnEmptyOneShowsNone)
{
    mini.preview.textBoxText = QStringLiteral("word");
    const double oneLine = bodyOf(*card(120)).frame.height();
    // 400 characters at 120 points would fill many lines. The height of a single line, measured
    // above at the same width, gives the limit without naming a font size.
    mini.preview.textBoxText = QString(QStringLiteral("word ")).repeated(80);
    EXPECT_NEAR(bodyOf(*card(120)).frame.height(), 2 * oneLine, 1);

    mini.preview.textBoxText = QString();
    EXPECT_TRUE(nodesOfType<CardTextBlockNode>(*card()).empty());
}

TEST_F(TextBoxMiniTest, CaptionShowsOnceUnderTheBox)
{
    mini.preview.caption = QStringLiteral("Under it");
    // Builds the whole mini, not just the text box as card() does. The captions are counted
    // because a search for the first one would miss a second.
    std::unique_ptr<CardNode> node = MiniNodes::make(mini, context);
    node->frame = QRectF(QPointF(), node->layout(200));
    int captions = 0;
    for (MiniTextLineNode *line : nodesOfType<MiniTextLineNode>(*node))
        captions += line->shownText() == QStringLiteral("Under it") ? 1 : 0;
    EXPECT_EQ(captions, 1);
}

TEST_F(TextBoxMiniTest, AnEmptyTitleStillTakesItsLineAndHoverNeedsACardThatActs)
{
    // No title and an empty title differ: without one the text moves up, while an empty string
    // keeps the room of its line.
    mini.preview.textBoxTitle.reset();
    const double untitled = bodyOf(*card()).rootFrame().top();
    mini.preview.textBoxTitle = QString();
    const double emptyTitle = bodyOf(*card()).rootFrame().top();
    EXPECT_GT(emptyTitle, untitled + 10);

    // Hover reports alone do not make the links live: only a card that reports controls.
    mini.onInteractiveHover = [](const QUuid &, bool) {
    };
    EXPECT_FALSE(bodyOf(*card()).isInteractive());
}
