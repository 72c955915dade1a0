/*
 * Checks how link-like cards are read from JSON and how typed web addresses are tidied. The record
 * tests decode small objects and look at which values were kept, held to a range or replaced by a
 * fallback; some encode the card again to see what is written. The address test calls
 * normalizedURL() and displayDomain() directly, with no JSON involved. The tests share no state.
 */
#include "JsonTestSupport.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/cards/FloatingLinkPreview.h"
#include "model/objects/cards/FloatingNoteReference.h"
#include "model/objects/cards/LinkPreviewAddress.h"

TEST(LinkRecordsTest, NoteReferences)
{
    const auto card = decoded<FloatingNoteReference>("{}");
    EXPECT_FALSE(card.targetNoteID.isNull());
    EXPECT_NE(card.targetNoteID, card.id);
    // An unreadable id is replaced by a fresh one on each read, so two reads of the same text
    // differ.
    EXPECT_NE(decoded<FloatingNoteReference>(R"({"targetNoteID": "nope"})").targetNoteID,
              decoded<FloatingNoteReference>(R"({"targetNoteID": "nope"})").targetNoteID);
    EXPECT_EQ(card.widthPoints, std::nullopt);
    EXPECT_EQ(card.heightPoints, std::nullopt);
    // Zero and negative sizes read as absent instead of being raised to a minimum, while 250000 is
    // cut to the upper limit of 100000.
    EXPECT_EQ(decoded<FloatingNoteReference>(R"({"widthPoints": 0})").widthPoints, std::nullopt);
    EXPECT_EQ(decoded<FloatingNoteReference>(R"({"widthPoints": -4})").widthPoints, std::nullopt);
    EXPECT_EQ(decoded<FloatingNoteReference>(R"({"widthPoints": 250000})").widthPoints, 100'000);
}

TEST(LinkRecordsTest, FolderShortcuts)
{
    const auto card = decoded<FloatingFolderShortcut>(R"({"bookmarkData": 12})");
    EXPECT_EQ(card.caption, std::nullopt);
    EXPECT_TRUE(card.bookmarkData.isEmpty());
    EXPECT_EQ(card.displayName, QStringLiteral("Folder"));
    EXPECT_EQ(encoded(card).value(QStringLiteral("bookmarkData")), QString());
}

TEST(LinkRecordsTest, LinkPreviews)
{
    const auto card = decoded<FloatingLinkPreview>("{}");
    EXPECT_EQ(card.urlString, QString());
    EXPECT_EQ(card.domain, QString());
    EXPECT_EQ(card.metadataState, FloatingLinkPreviewMetadataState::failed);
    EXPECT_EQ(card.widthPoints, 280);
    EXPECT_EQ(card.heightPoints, 64);
    // QJsonObject returns its keys sorted, so the expected list has to be alphabetical. It is
    // compared whole, so a newly written key must be added here.
    EXPECT_EQ(encoded(card).keys(),
              QStringList({"addedAt", "colorTheme", "domain", "heightPoints", "id", "metadataState",
                           "urlString", "widthPoints", "x", "y"}));

    // A row that stops early expects the fallbacks below. Width is held to 180 to 620 and height
    // to 48 to 180, so 100 by 10 reads as 180 by 48. A height of 0 is raised to 48, but a width
    // that is no number becomes 280.
    const struct
    {
        const char *json;
        FloatingLinkPreviewMetadataState state = FloatingLinkPreviewMetadataState::failed;
        double width = 280;
        double height = 64;
    } cases[] = {
        {R"({"metadataState": "Ready"})"},
        {R"({"metadataState": "done"})"},
        {R"({"metadataState": 1})"},
        {R"({"metadataState": "loading"})", FloatingLinkPreviewMetadataState::loading},
        {R"({"widthPoints": 100, "heightPoints": 10})", FloatingLinkPreviewMetadataState::failed,
         180, 48},
        {R"({"widthPoints": 1000, "heightPoints": 500})", FloatingLinkPreviewMetadataState::failed,
         620, 180},
        {R"({"widthPoints": 300.5, "heightPoints": 0})", FloatingLinkPreviewMetadataState::failed,
         300.5, 48},
        {R"({"widthPoints": "wide"})"},
    };
    for (const auto &c : cases) {
        const auto read = decoded<FloatingLinkPreview>(c.json);
        EXPECT_EQ(read.metadataState, c.state) << c.json;
        EXPECT_EQ(read.widthPoints, c.width) << c.json;
        EXPECT_EQ(read.heightPoints, c.height) << c.json;
    }
    const auto padded = decoded<FloatingLinkPreview>(
        R"({"domain": "  example.com \n", "urlString": " https://example.com "})");
    // The domain is trimmed; the address keeps its spaces as stored.
    EXPECT_EQ(padded.domain, QStringLiteral("example.com"));
    EXPECT_EQ(padded.urlString, QStringLiteral(" https://example.com "));
}

TEST(LinkRecordsTest, LinkCardAddresses)
{
    using namespace LinkPreviewAddress;
    // Typed text is trimmed and gets https when it names no scheme. Having something in the host's
    // place is not enough: ftp and javascript are refused for their scheme.
    const struct
    {
        const char16_t *typed;
        std::optional<QUrl> expected;
    } cases[] = {
        {u"  example.com/page \n", QUrl(QStringLiteral("https://example.com/page"))},
        {u"HTTP://Example.com", QUrl(QStringLiteral("http://example.com"))},
        {u"ftp://example.com", std::nullopt},
        {u"javascript://alert(1)", std::nullopt},
        {u"https://", std::nullopt},
        {u"exa mple.com", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normalizedURL(QStringView(c.typed)), c.expected)
            << QString::fromUtf16(c.typed).toStdString();

    EXPECT_EQ(displayDomain(QUrl(QStringLiteral("https://WWW.Example.com/a"))),
              QStringLiteral("example.com"));
    // The prefix goes only together with its dot, so this host stays whole.
    EXPECT_EQ(displayDomain(QUrl(QStringLiteral("https://wwwexample.com"))),
              QStringLiteral("wwwexample.com"));
    // A mailto address has no host, so the whole address is shown in lower case.
    EXPECT_EQ(displayDomain(QUrl(QStringLiteral("mailto:Ada@Example.com"))),
              QStringLiteral("mailto:ada@example.com"));
}
