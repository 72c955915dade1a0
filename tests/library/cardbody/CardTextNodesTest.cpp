/*
 * Drives text nodes built over one segment of lines and checks that what they show, hit and report
 * agree. `make` turns the fixture's lines into a node, lays it out and gives it a frame; the tests
 * then read its link regions, send it pointer events or paint it into an image. Expected x
 * positions come from a separate text layout in the same font, so they don't lean on the node's
 * own arithmetic. Link state and opened links live in the fake context.
 */
#include "FakeCardBodyContext.h"
#include "library/cardbody/CardTextBlockNode.h"
#include "library/cardbody/CardTextNodes.h"

#include <gtest/gtest.h>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>

using namespace Qt::StringLiterals;

class CardTextNodesTest : public ::testing::Test
{
protected:
    static AttributedText linked(const QString &before, const QString &link, const QString &url,
                                 const QString &after)
    {
        AttributedText text(before);
        TextAttributes attributes;
        attributes.set(TextAttribute::Link, url);
        text.append(link, attributes);
        text.append(after, {});
        return text;
    }
    // One line's text with its attributed form.
    void setLines(const QList<AttributedText> &attributed)
    {
        lines.lines.clear();
        for (const AttributedText &line : attributed)
            lines.lines.append(line.text());
        lines.attributedLines = attributed;
    }
    std::unique_ptr<CardNode> make(double width, bool withHover = true, QString query = {})
    {
        CardTextSegment segment;
        // The segment only points at the fixture's lines, so the tests set them before they make a
        // node.
        segment.lines = &lines;
        segment.range = {0, lines.lines.size()};
        segment.searchQuery = std::move(query);
        segment.look.textColor = Qt::black;
        segment.look.bodyFont = font;
        segment.look.bodyOpacity = 0.7;
        segment.linkState = &context.textLinkState(0);
        if (withHover)
            segment.onHover = [](const QUuid &, bool) {};
        auto node = CardTextNodes::makeText(segment, context);
        // Layout comes first because it returns the size the frame needs.
        node->frame = QRectF(QPointF(), node->layout(width));
        return node;
    }
    static const CardTextBlockNode &block(const CardNode &node)
    {
        return dynamic_cast<const CardTextBlockNode &>(node);
    }
    // The x where the character at `index` of a one-line text starts.
    double xOf(const QString &text, qsizetype index) const
    {
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // Far wider than the sample texts, so nothing wraps and the x counts from the start of a
        // single line.
        line.setLineWidth(10000);
        layout.endLayout();
        return line.cursorToX(int(index));
    }

    FakeCardBodyContext context;
    CardBodyLines lines;
    QFont font{u"DejaVu Sans"_s, 13};
};

TEST_F(CardTextNodesTest, LinkRectanglesLandOnTheLinksGlyphsOnePerDrawnLine)
{
    const QString first = u"see "_s;
    setLines({linked(first, u"docs"_s, u"https://example.org/docs"_s, u" now"_s),
              linked(u""_s, u"alpha beta gamma"_s, u"https://example.org/long"_s, u""_s)});
    // Wide enough for the first line, narrow enough that the second link wraps.
    const double width = xOf(u"see docs now"_s, 12) + 4;
    // The width is the end of the 12-character first line plus 4, so that line stays whole and the
    // longer link below it breaks.
    const auto node = make(width);
    const QList<FanTextLinkInteraction::Region> regions = block(*node).interaction().regions();
    // One region for "docs" and at least two for the wrapped link. The assertion also stops the
    // test before the indexing below could run past the list.
    ASSERT_GE(regions.size(), 3);
    const QRectF docs = regions[0].rect;
    // "docs" runs from character 4 to character 8, after the four characters of "see ".
    EXPECT_NEAR(docs.left(), xOf(u"see docs now"_s, first.size()), 0.5);
    EXPECT_NEAR(docs.right(), xOf(u"see docs now"_s, first.size() + 4), 0.5);
    EXPECT_EQ(docs.top(), 0);
    const QFontMetricsF metrics(font);
    EXPECT_NEAR(docs.height(), metrics.ascent() + metrics.descent(), 0.5);
    EXPECT_EQ(regions[0].url, QUrl(u"https://example.org/docs"_s));
    // The wrapped link: one piece per line it runs over, all the same link, each lower.
    for (qsizetype i = 1; i < regions.size(); ++i) {
        // `link` counts links across the segment, not regions, so the pieces of the second link
        // share the number 1.
        EXPECT_EQ(regions[i].link, 1);
        EXPECT_GT(regions[i].rect.top(), regions[i - 1].rect.top());
    }
    // Only the links take the pointer.
    EXPECT_EQ(node->interactiveNodeAt(docs.center()), node.get());
    EXPECT_EQ(node->interactiveNodeAt({docs.left() - 8, docs.center().y()}), nullptr);
    EXPECT_EQ(node->cursorAt(docs.center()), Qt::PointingHandCursor);
}

TEST_F(CardTextNodesTest, AClickOnALinkOpensItAndAClickBesideItFallsThrough)
{
    setLines({linked(u"see "_s, u"docs"_s, u"https://example.org/docs"_s, u" now"_s)});
    const auto node = make(400);
    const QRectF docs = block(*node).interaction().regions().first().rect;

    node->pointerPressed(docs.center());
    node->pointerReleased(docs.center(), true);
    EXPECT_EQ(context.openedLinks, QList<QUrl>{QUrl(u"https://example.org/docs"_s)});

    // Beside the link nothing is hit, so the card gets the click; pressed beside and released on
    // the link opens nothing either.
    const QPointF beside(docs.right() + 12, docs.center().y());
    EXPECT_EQ(node->interactiveNodeAt(beside), nullptr);
    // Sent straight to the node, past the hit test that would have kept it away, so the node
    // itself must take into account where the press began.
    node->pointerPressed(beside);
    node->pointerReleased(docs.center(), true);
    EXPECT_EQ(context.openedLinks.size(), 1);
}

TEST_F(CardTextNodesTest, HoverIdentityOnlyOverALinkAndOnlyWithAHoverCallback)
{
    setLines({linked(u"see "_s, u"docs"_s, u"https://example.org/docs"_s, u" now"_s)});
    // Read from the context before a node exists: the identity belongs to the state at segment
    // position 0, which the nodes made below share and only report.
    const QUuid identity = context.textLinkState(0).identity;
    {
        const auto node = make(400);
        const QRectF docs = block(*node).interaction().regions().first().rect;
        CardNode *over = node->interactiveNodeAt(docs.center());
        ASSERT_TRUE(over);
        EXPECT_EQ(over->hoverIdentity(), identity);
    }
    {
        // Links drawn and underlined, but nobody to tell: no pointer, no identity, no click.
        const auto node = make(400, false);
        // first() needs a region to be there, so the links must keep their rectangles even without
        // a hover callback.
        const QRectF docs = block(*node).interaction().regions().first().rect;
        EXPECT_FALSE(node->isInteractive());
        EXPECT_FALSE(node->hoverIdentity());
        EXPECT_EQ(node->interactiveNodeAt(docs.center()), nullptr);
    }
    {
        // A text without links never takes the pointer.
        setLines({AttributedText(u"plain words"_s)});
        const auto node = make(400);
        EXPECT_FALSE(node->isInteractive());
        EXPECT_FALSE(node->hoverIdentity());
        EXPECT_TRUE(block(*node).interaction().regions().isEmpty());
    }
}

TEST_F(CardTextNodesTest, SearchHighlightIsPaintedWhereTheWordIs)
{
    lines.lines = {u"alpha needle omega"_s};
    lines.attributedLines.reset();
    const auto node = make(400, true, u"needle"_s);
    QImage image(node->frame.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        node->paint(painter);
    }
    // Sample just above the glyphs' tops, where only a highlight can colour the background.
    const int y = 1;
    // "needle" takes characters 6 to 12, after "alpha " with its space. One sample is taken at the
    // middle of that stretch, the other halfway through what comes before it.
    const double start = xOf(u"alpha needle omega"_s, 6);
    const double end = xOf(u"alpha needle omega"_s, 12);
    const QColor inside = image.pixelColor(int((start + end) / 2), y);
    const QColor before = image.pixelColor(int(start / 2), y);
    EXPECT_EQ(before, QColor(Qt::white));
    // Black at 0.28 leaves 255 times 0.72, about 184. The bounds stand well clear of that on both
    // sides, yet rule out bare white and solid black.
    EXPECT_LT(inside.red(), 230); // black at 0.28 on white
    EXPECT_GT(inside.red(), 150);
}
