/*
 * Checks the link mini as it is laid out and painted, and the icon cache by itself. The mini's
 * tests set preview fields, build a tree through link() and read its texts, boxes, buttons or one
 * pixel of the icon. The cache's tests hand in a decoder that counts its calls, so a picture
 * served from the cache shows as a count that stays the same.
 */
#include "library/minis/MiniRoundedBoxNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/links/LinkIconCache.h"
#include "library/minis/links/LinkMini.h"
#include "minis/MiniCardFixture.h"
#include "minis/MiniTestSupport.h"

#include <QtCore/QBuffer>
#include <gtest/gtest.h>

namespace {

// Encodes a plain 32 × 32 picture. PNG is lossless, so tests can compare the decoded colour
// exactly.
QByteArray pngOf(const QColor &color)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class LinkMiniTest : public MiniCardFixture
{
protected:
    std::unique_ptr<CardNode> link(double width = 200)
    {
        return card(Kind::link, LinkMini::make, width);
    }
    // The icon's middle, 8 + 10 points in from the card's top-leading corner.
    QColor iconMiddle(CardNode &node)
    {
        // The first rounded box in the tree is the card's own; measuring from its corner keeps the
        // sample on the icon wherever the card stands.
        const QPointF corner = nodesOfType<MiniRoundedBoxNode>(node).front()->rootFrame().topLeft();
        return paintedOnWhite(node).pixelColor((corner + QPointF(18, 17)).toPoint());
    }
};

TEST_F(LinkMiniTest, TitleFallsBackToTheHostThenToLinkAndTheHostShowsOnlyUnderATitle)
{
    const struct
    {
        // Both fields can be missing or present but empty. The fourth case gives an empty host,
        // which must add no second line.
        std::optional<QString> title;
        std::optional<QString> host;
        QStringList shown;
    } cases[] = {
        {"Release notes", "example.org", {"Release notes", "example.org"}},
        {std::nullopt, "example.org", {"example.org"}},
        {std::nullopt, std::nullopt, {"Link"}},
        {"Release notes", "", {"Release notes"}},
        // Shown as typed: no markup is read.
        {"<b>bold</b>", std::nullopt, {"<b>bold</b>"}},
    };
    for (const auto &c : cases) {
        mini.preview.linkTitle = c.title;
        mini.preview.linkDomain = c.host;
        std::unique_ptr<CardNode> node = link(300);
        EXPECT_EQ(shownTexts(*node), c.shown) << c.title.value_or("none").toStdString();
    }
}

TEST_F(LinkMiniTest, IconShowsTheSitesPictureElseTheGlobe)
{
    mini.preview.linkIconData = pngOf(Qt::red);
    EXPECT_EQ(iconMiddle(*link()), QColor(Qt::red));

    // Neither value decodes to a picture, and the second is also over the size allowed. The cache
    // test below tells the two reasons apart by counting decodes.
    for (const QByteArray &refused : {QByteArray("not an image"), QByteArray(1'000'001, 'x')}) {
        mini.preview.linkIconData = refused;
        EXPECT_NE(iconMiddle(*link()), QColor(Qt::red));
    }
}

TEST_F(LinkMiniTest, ArrowOpensTheLinkOnlyInCardsThatTakeActions)
{
    mini.preview.linkTitle = QStringLiteral("Docs");
    EXPECT_TRUE(interactiveNodes(*link()).empty());

    takeActions();
    std::unique_ptr<CardNode> node = link();
    const std::vector<CardNode *> buttons = interactiveNodes(*node);
    ASSERT_EQ(buttons.size(), 1u);
    CardNode &arrow = *buttons.front();
    EXPECT_EQ(arrow.accessibleName(), QStringLiteral("Open Link"));
    // A 20-point circle at the card's trailing end.
    EXPECT_EQ(arrow.frame.size(), QSizeF(20, 20));
    // The card fills the 200 points, so the arrow ends 8 points in, at 192.
    EXPECT_DOUBLE_EQ(arrow.rootFrame().right(), 200 - 8);
    // About 12.7 points from the centre at (10, 10), so outside the circle's radius of 10.
    EXPECT_FALSE(arrow.hits({1, 1}));
    arrow.pointerPressed({10, 10});
    arrow.pointerReleased({10, 10}, true);
    EXPECT_EQ(reported, QList{FanObjectControl::of(FanObjectControl::Kind::openLink)});
}

TEST_F(LinkMiniTest, StandsWhereItsObjectStandsAndKeepsItsCaption)
{
    // A source position of 1 moves the card to the trailing end. The node keeps all 400 points,
    // the card inside is held to its maximum width, and their right edges meet.
    mini.preview.sourceX = 1;
    mini.preview.caption = QStringLiteral("  For Monday ");
    std::unique_ptr<CardNode> node = link(400);
    EXPECT_EQ(node->frame.width(), 400);
    const CardNode &cardBox = *nodesOfType<MiniRoundedBoxNode>(*node).front();
    EXPECT_DOUBLE_EQ(cardBox.frame.width(), LinkMini::maximumWidth);
    EXPECT_DOUBLE_EQ(cardBox.rootFrame().right(), 400);
    // The caption comes after the card's own texts and loses the blanks around it.
    EXPECT_EQ(shownTexts(*node).last(), QStringLiteral("For Monday"));
}

TEST(LinkIconCacheTest, TheSameBytesDecodeOnceAndRefusedOnesAreNotKept)
{
    int decodes = 0;
    // The decoder writes to the counter by reference, so the counter is declared before the cache
    // and outlives it.
    LinkIconCache cache([&decodes](const QByteArray &bytes) {
        ++decodes;
        QImage image;
        image.loadFromData(bytes);
        return image;
    });
    const QByteArray icon = pngOf(Qt::blue);
    EXPECT_EQ(cache.image(icon).pixelColor(4, 4), QColor(Qt::blue));
    // Another QByteArray object with equal contents still finds the kept picture, so the count
    // stays at 1.
    EXPECT_EQ(cache.image(QByteArray(icon)).pixelColor(4, 4), QColor(Qt::blue));
    EXPECT_EQ(decodes, 1);

    const QByteArray damaged("\x89PNG broken");
    EXPECT_TRUE(cache.image(damaged).isNull());
    EXPECT_TRUE(cache.image(damaged).isNull());
    // One decode for the good icon and one for each of the two failed tries. A failure is not
    // remembered.
    EXPECT_EQ(decodes, 3) << "refused data is tried again";

    // The size is checked before the decoder is called, so the count does not move.
    EXPECT_TRUE(cache.image(QByteArray(1'000'001, 'x')).isNull());
    EXPECT_EQ(decodes, 3) << "too large to be decoded at all";
}

TEST(LinkIconCacheTest, KeepsTheSixtyDrawnLast)
{
    int decodes = 0;
    LinkIconCache cache([&decodes](const QByteArray &) {
        ++decodes;
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::green);
        return image;
    });
    // The loop includes the limit itself, so it draws 61 different icons into 60 places and the
    // last one pushes out icon 0. The decoder ignores its bytes, which is why plain numbers serve
    // as icon data.
    for (int icon = 0; icon <= LinkIconCache::countLimit; ++icon)
        cache.image(QByteArray::number(icon));
    EXPECT_EQ(decodes, 61);
    // The newest icon is still held and costs no decode. Icon 0 then has to be decoded again,
    // which brings the count to 62.
    cache.image(QByteArray::number(LinkIconCache::countLimit));
    EXPECT_EQ(decodes, 61);
    cache.image(QByteArray::number(0));
    EXPECT_EQ(decodes, 62) << "the first icon made room";
}
