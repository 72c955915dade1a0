/*
 * Checks what a link preview takes from a page: its title, its icon links in order of preference,
 * and the icon itself, measured and scaled down. The page functions work on text and URLs and the
 * icon functions on raw bytes, so no network is needed; images are encoded in memory.
 */
#include "platform/network/LinkPreviewIcon.h"
#include "platform/network/qtnetwork/LinkPreviewPage.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>
#include <gtest/gtest.h>

namespace {

// Encodes a plain red picture of the given size; the buffer writes straight into `bytes`, which is
// then returned.
QByteArray imageBytes(int width, int height, const char *format = "png")
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

} // namespace

TEST(LinkPreviewPageTest, TheTitleIsOneCleanLine)
{
    using LinkPreviewPage::extractTitle;
    // Entities are decoded in two steps here: &amp;lt; first becomes &lt; and then "<". Runs of
    // blanks, tabs and line breaks shrink to one space.
    EXPECT_EQ(extractTitle("<TITLE lang=en>\n  A\t &amp;lt;   B\n</title>"), "A < B");
    // Just the basic entities are decoded; &nbsp; and the numeric &#8212; stay as written.
    EXPECT_EQ(extractTitle("<title>Tom &amp; Jerry &quot;&#39;&gt;&nbsp;&#8212;</title>"),
              "Tom & Jerry \"'>&nbsp;&#8212;");
    EXPECT_EQ(extractTitle("<title>first</title><title>second</title>"), "first");
    EXPECT_EQ(extractTitle("<title> \n </title>"), std::nullopt);
    EXPECT_EQ(extractTitle("<titles>no</titles>"), std::nullopt);
    EXPECT_EQ(extractTitle("no title"), std::nullopt);
}

TEST(LinkPreviewPageTest, IconLinksPutTouchIconsFirstAndSkipMaskIcons)
{
    const QUrl base("https://example.com/dir/page");
    const QString page =
        QStringLiteral("<link rel=\"icon\" href=\"/a.png\">"
                       "<LINK REL='mask-icon' HREF='/mask.svg'>"
                       "<link rel=\"stylesheet\" href=\"/s.css\">"
                       "<link rel=\"icon\">"
                       "<link href=\"b.png\" rel=\"apple-touch-icon-precomposed\">"
                       "<link rel=\"shortcut icon\" href=\"//cdn.example.net/c.ico\">");
    // The touch icon moves to the front although it comes late in the page, and the others keep
    // their order. "b.png" resolves against /dir/, "//cdn…" takes the page's scheme, and the link
    // without an href is dropped.
    EXPECT_EQ(LinkPreviewPage::extractIconURLs(page, base),
              (QList<QUrl>{QUrl("https://example.com/dir/b.png"), QUrl("https://example.com/a.png"),
                           QUrl("https://cdn.example.net/c.ico")}));
}

TEST(LinkPreviewPageTest, CandidatesAreUniqueFallbacksIncludedAndAtMostTwelve)
{
    const QUrl base("http://example.com:8080/x?q=1#f");
    const QList<QUrl> fallbacks = LinkPreviewPage::fallbackIconURLs(base);
    ASSERT_EQ(fallbacks.size(), 5);
    // Fallbacks keep scheme, host and port, while the page's path, query and fragment go.
    EXPECT_EQ(fallbacks[0], QUrl("http://example.com:8080/favicon-192x192.png"));
    EXPECT_EQ(fallbacks[4], QUrl("http://example.com:8080/apple-touch-icon-precomposed.png"));
    EXPECT_TRUE(LinkPreviewPage::fallbackIconURLs(QUrl("about:blank")).isEmpty());

    QList<QUrl> listed{fallbacks[2], fallbacks[2]};
    for (int i = 0; i < 20; ++i)
        listed.append(QUrl(QStringLiteral("http://example.com/%1.png").arg(i)));
    // The 27 entries hold 25 different URLs, so the limit of twelve cuts the list; the first
    // occurrence of a duplicate keeps its place.
    const QList<QUrl> unique = LinkPreviewPage::uniqueIconCandidates(listed + fallbacks);
    EXPECT_EQ(unique.size(), 12);
    EXPECT_EQ(unique[0], fallbacks[2]);
    EXPECT_EQ(unique[1], QUrl("http://example.com/0.png"));
}

TEST(LinkPreviewPageTest, PagesDecodeAsUtf8ElseLatin1)
{
    EXPECT_EQ(LinkPreviewPage::decodedText("caf\xc3\xa9"), QStringLiteral("café"));
    // A lone 0xE9 is not valid UTF-8, so the whole text is read as Latin-1, where that byte is
    // "é".
    EXPECT_EQ(LinkPreviewPage::decodedText("caf\xe9"), QStringLiteral("café"));
}

TEST(LinkPreviewIconTest, IconsAreMeasuredBeforeDecodingAndStoredSmall)
{
    EXPECT_EQ(LinkPreviewIcon::pixelDimension(imageBytes(180, 90)), 180);
    // The dimension is the longer side, and one of 4097 is still reported; it is pngThumbnail that
    // refuses such a picture, as the last check here shows.
    EXPECT_EQ(LinkPreviewIcon::pixelDimension(imageBytes(16, 4097)), 4097);
    EXPECT_EQ(LinkPreviewIcon::pixelDimension("not an image"), std::nullopt);
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\"/>";
    EXPECT_EQ(LinkPreviewIcon::pixelDimension(svg), std::nullopt);
    EXPECT_FALSE(LinkPreviewIcon::pngThumbnail(svg));

    const std::optional<QByteArray> large = LinkPreviewIcon::pngThumbnail(imageBytes(512, 256));
    ASSERT_TRUE(large);
    EXPECT_TRUE(large->startsWith("\x89PNG"));
    // The longer side is brought down to 256 with the proportions kept, so 512x256 is halved; the
    // 32x32 picture below is not enlarged.
    EXPECT_EQ(QImage::fromData(*large).size(), QSize(256, 128));
    const std::optional<QByteArray> small =
        LinkPreviewIcon::pngThumbnail(imageBytes(32, 32, "jpeg"));
    ASSERT_TRUE(small);
    EXPECT_EQ(QImage::fromData(*small).size(), QSize(32, 32));
    EXPECT_FALSE(LinkPreviewIcon::pngThumbnail(imageBytes(4097, 16)));
}

TEST(LinkPreviewIconTest, DrawnIconsRefuseOversizedData)
{
    EXPECT_FALSE(LinkPreviewIcon::image(imageBytes(64, 64)).isNull());
    QByteArray padded = imageBytes(8, 8);
    // Zero bytes bring the data to exactly one byte over the limit while the picture stays 8x8, so
    // the refusal depends on the byte count and not on the dimensions.
    padded.append(QByteArray(LinkPreviewIcon::largestDrawnBytes + 1 - padded.size(), '\0'));
    EXPECT_TRUE(LinkPreviewIcon::image(padded).isNull());
    EXPECT_TRUE(LinkPreviewIcon::image("junk").isNull());
}
