/*
 * Checks the JSON forms of the clipboard payloads: which members must be there to decode, which
 * error is reported, and how maps, runs and footnotes are written. Tests either encode a struct
 * and look into the JSON, or decode JSON that was altered or typed by hand. The altered bundles
 * start from an encoded one, so a case differs from it only by its own change.
 */
#include "editor/clipboard/ClipboardFormats.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <gtest/gtest.h>

namespace {

// A bundle as the builder writes it, with members taken out or changed.
QByteArray clipboardFormatsBundle(const std::function<void(QJsonObject &)> &change)
{
    FloatingTextBoxClipboardBundle bundle;
    bundle.box.id = QUuid::createUuid();
    bundle.linkPreviews.emplace();
    bundle.contactCards.emplace();
    QJsonObject json = Json<FloatingTextBoxClipboardBundle>::write(bundle).toObject();
    // The change is made on the JSON and not on the struct, so a case can put in what the struct
    // could not hold, such as a map key that is no id.
    change(json);
    return QJsonDocument(json).toJson();
}

} // namespace

TEST(ClipboardFormats, TextBoxBundleKeysThatMayBeMissing)
{
    struct Case
    {
        const char *name;
        std::function<void(QJsonObject &)> change;
        bool decodes;
    };
    // A well-formed key, so the two staged cases differ only in their address.
    const QString id = QStringLiteral("5C4F8E60-1D1B-4C1E-9E43-0D7A4A1B2C3D");
    const std::vector<Case> cases = {
        {"older bundle without the optional lists",
         [](QJsonObject &json) {
             json.remove(u"linkPreviews");
             json.remove(u"contactCards");
         },
         true},
        {"no version", [](QJsonObject &json) { json.remove(u"version"); }, false},
        {"no sidecars", [](QJsonObject &json) { json.remove(u"sidecars"); }, false},
        {"no box", [](QJsonObject &json) { json.remove(u"box"); }, false},
        {"sidecar under a malformed id",
         [](QJsonObject &json) {
             // The value is good Base64, which leaves the key as the one reason to refuse it.
             json[u"sidecars"] = QJsonObject{{QStringLiteral("nope"), QStringLiteral("AA==")}};
         },
         false},
        {"staged file",
         [&](QJsonObject &json) {
             // The test makes no such file: the address has to be accepted by its form alone.
             json[u"stagedSidecarURLs"] =
                 QJsonObject{{id, QStringLiteral("file:///run/user/1/Mirvo/a.bin")}};
         },
         true},
        // Only staged files travel by path; a web address is not one.
        {"staged address that is no file",
         [&](QJsonObject &json) {
             json[u"stagedSidecarURLs"] =
                 QJsonObject{{id, QStringLiteral("https://example.com/a.bin")}};
         },
         false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ClipboardFormats::decodeJson<FloatingTextBoxClipboardBundle>(
                      clipboardFormatsBundle(c.change))
                      .has_value(),
                  c.decodes)
            << c.name;
}

// The members are read in their order, so the error names the first one that does not read.
TEST(ClipboardFormats, TextBoxBundleNamesTheFirstMemberThatDoesNotRead)
{
    QJsonObject json = QJsonDocument::fromJson(clipboardFormatsBundle([](QJsonObject &json) {
                           // A string where a list belongs, and below it a missing version: two
                           // errors at once, to see which is reported.
                           json[u"images"] = QStringLiteral("none");
                           json.remove(u"version");
                       })).object();
    const auto bothWrong = Json<FloatingTextBoxClipboardBundle>::read(json);
    ASSERT_FALSE(bothWrong);
    EXPECT_EQ(bothWrong.error().path, QStringLiteral("images"));

    // An empty list reads, so the images error is gone and the version error behind it comes up.
    json[u"images"] = QJsonArray();
    const auto versionOnly = Json<FloatingTextBoxClipboardBundle>::read(json);
    ASSERT_FALSE(versionOnly);
    EXPECT_EQ(versionOnly.error(),
              (JsonError{QStringLiteral("version"), QStringLiteral("missing")}));
}

TEST(ClipboardFormats, TextBoxBundleMapsAreKeyedByUpperCaseIds)
{
    FloatingTextBoxClipboardBundle bundle;
    const QUuid id = QUuid::createUuid();
    bundle.sidecars.insert(id, QByteArray("bytes"));
    // The space in the path shows that the URL is written percent-encoded, as a%20b.bin.
    bundle.stagedSidecarURLs =
        QMap<QUuid, QUrl>{{id, QUrl::fromLocalFile(QStringLiteral("/tmp/a b.bin"))}};

    const QByteArray payload = ClipboardFormats::encodeJson(bundle);
    const QJsonObject json = QJsonDocument::fromJson(payload).object();
    // QUuid::toString gives lower-case digits, so the expected key has to be raised.
    const QString key = id.toString(QUuid::WithoutBraces).toUpper();

    EXPECT_EQ(json[u"sidecars"][key].toString(), QStringLiteral("Ynl0ZXM="));
    EXPECT_EQ(json[u"stagedSidecarURLs"][key].toString(), QStringLiteral("file:///tmp/a%20b.bin"));
    // Equality of the whole bundle also shows that upper-case keys read back as the same ids.
    EXPECT_EQ(ClipboardFormats::decodeJson<FloatingTextBoxClipboardBundle>(payload), bundle);

    // The optional now holds a map, but an empty one, and its key is still left out.
    bundle.stagedSidecarURLs.emplace();
    EXPECT_FALSE(QJsonDocument::fromJson(ClipboardFormats::encodeJson(bundle))
                     .object()
                     .contains(u"stagedSidecarURLs"));
}

TEST(ClipboardFormats, SmallerPayloads)
{
    const auto footnotes =
        ClipboardFormats::decodeJson<FootnotePasteBundle>(R"({"version":1,"footnotesByOldID":{}})");
    ASSERT_TRUE(footnotes);
    EXPECT_TRUE(footnotes->footnotesByOldID.isEmpty());

    // The run carries its text in memory, but the check below expects no text key in the JSON.
    CopiedHeadingRuns runs{5, {HeadingRun{0, 5, 2, QStringLiteral("Title")}}};
    const QJsonObject written =
        QJsonDocument::fromJson(ClipboardFormats::encodeJson(runs)).object();
    EXPECT_FALSE(written[u"runs"][0].toObject().contains(u"text"));
    // A payload that does have the text key must still decode.
    const auto withText = ClipboardFormats::decodeJson<CopiedHeadingRuns>(
        R"({"length":5,"runs":[{"location":0,"length":5,"level":2,"text":"Title"}]})");
    ASSERT_TRUE(withText);
    // value(0) gives a default run for an empty list, so a lost run fails the comparison instead
    // of reading out of range.
    EXPECT_EQ(withText->runs.value(0).level, 2);

    // An empty footnote text is a valid payload; the last check shows that leaving the member out
    // is not.
    const FloatingChecklistItemFootnotePayload item{QUuid::createUuid(), QString()};
    EXPECT_EQ(ClipboardFormats::decodeJson<QList<FloatingChecklistItemFootnotePayload>>(
                  ClipboardFormats::encodeJson(QList{item})),
              QList{item});
    EXPECT_FALSE(ClipboardFormats::decodeJson<FloatingChecklistItemFootnotePayload>(
        R"({"sourceItemID":"5C4F8E60-1D1B-4C1E-9E43-0D7A4A1B2C3D"})"));
}

TEST(ClipboardFormats, ObjectFootnoteIsOneJsonString)
{
    EXPECT_EQ(ClipboardFormats::encodeObjectFootnote(QStringLiteral("Buy milk")),
              QByteArray("\"Buy milk\""));
    EXPECT_EQ(ClipboardFormats::encodeObjectFootnote(QString()), QByteArray("\"\""));
    // A quote, a line break, a backslash and a letter outside ASCII: the characters that escaping
    // and UTF-8 have to carry through.
    const QString awkward = QStringLiteral("say \"hi\"\n\\ \u00e9");
    EXPECT_EQ(
        ClipboardFormats::decodeObjectFootnote(ClipboardFormats::encodeObjectFootnote(awkward)),
        awkward);
    // The inputs with a comma or a bracket matter to a decoder that wraps the text in [ ] before
    // parsing: "a","b" would then read as a good list of two.
    for (const char *notOne : {"42", "\"a\",\"b\"", "\"a\"]", "", "{}"})
        EXPECT_FALSE(ClipboardFormats::decodeObjectFootnote(notOne)) << notOne;
}
