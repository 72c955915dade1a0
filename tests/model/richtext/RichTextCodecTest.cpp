/*
 * Exercises the rich text codec from both ends: attributed text is written as RTF, as a flat
 * package of bytes or as a package folder, then read back and compared. Generated texts and stored
 * fuzz inputs check that a round trip is stable, while hand-written RTF and package bytes pin down
 * the exact words, units and errors. Attributes that standard RTF words can't hold exactly travel
 * in extra groups, and attachments travel as package files beside the text. Reading returns either
 * a value or an error, so the tests assert success before they use a result.
 */
#include "RichTextGenerator.h"
#include "TestSupport.h"
#include "model/richtext/rtf/RtfReader.h"
#include "model/richtext/rtf/RtfWriter.h"
#include "model/richtext/rtf/RtfdCodec.h"
#include "model/richtext/StoredRichText.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A failed read records a failure but still returns an empty text, so callers can go on comparing
// without dereferencing a missing document.
AttributedText readRtf(const QByteArray &rtf)
{
    auto document = RtfReader::read(rtf);
    EXPECT_TRUE(document.has_value()) << rtf.constData();
    return document ? document->text : AttributedText();
}

// Names the first difference, which a whole-value comparison would not show.
::testing::AssertionResult sameText(const AttributedText &expected, const AttributedText &actual)
{
    if (expected == actual)
        return ::testing::AssertionSuccess();
    // Text is compared first because the loop below uses positions of the expected text to index
    // both sides, which needs equal lengths.
    if (expected.text() != actual.text())
        return ::testing::AssertionFailure() << "text differs: " << actual.text().toStdString();
    for (qsizetype i = 0; i < expected.length(); ++i) {
        const TextAttributes &want = expected.attributesAt(i);
        const TextAttributes &got = actual.attributesAt(i);
        for (const AttributeSpec &spec : TextAttributeRegistry::all()) {
            const AttributeValue *a = want.value(spec.key);
            const AttributeValue *b = got.value(spec.key);
            // The first test catches an attribute that only one side has; values are dereferenced
            // only once both pointers are known to be set.
            if (bool(a) != bool(b) || (a && *a != *b))
                return ::testing::AssertionFailure()
                       << "attribute " << spec.name.data() << " differs at " << i;
        }
    }
    // Text and attributes matched at every position by now, so the remaining difference is put
    // down to the attachments.
    return ::testing::AssertionFailure() << "attachments differ";
}

TEST(RichTextCodec, GeneratedTextsRoundTripThroughRtfAndRtfdByteForByte)
{
    // Fixed seeds make a failure repeatable from the seed in its message. The piece count runs
    // from 1 to 40: seed 39 gives 40 pieces and seed 40 gives 1.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        RichTextGenerator generator(seed);
        const AttributedText original = generator.text(1 + int(seed % 40));
        // The original can't be compared directly, since writing drops attributes that aren't
        // stored and evens out paragraph attributes.
        const AttributedText expected = RichTextGenerator::storedForm(original);

        const QByteArray data = *StoredRichText::richTextDataV2(original);
        const auto read =
            StoredRichText::attributedTextFromData(data, StoredRichText::Format::FlatRtfd);
        ASSERT_TRUE(read.has_value()) << "seed " << seed;
        ASSERT_TRUE(sameText(expected, *read)) << "seed " << seed;
        // Writing the text just read must give the same bytes, so saving a note unchanged does not
        // alter its data.
        EXPECT_EQ(StoredRichText::richTextDataV2(*read), data) << "seed " << seed;

        // Plain RTF keeps everything but the attachments' contents.
        const QByteArray rtf = RtfWriter::write(original);
        // Only the characters are compared here, because attachments come back without their
        // contents; the next check covers the attributes through the rewritten bytes.
        EXPECT_EQ(readRtf(rtf).text(), expected.text()) << "seed " << seed;
        EXPECT_EQ(RtfWriter::write(readRtf(rtf)), rtf) << "seed " << seed;
    }
}

TEST(RichTextCodec, WritesStandardWordsOtherReadersUnderstand)
{
    AttributedText text;
    TextAttributes bold;
    bold.set(TextAttribute::FontWeight, qint64(700));
    bold.set(TextAttribute::ForegroundColor, Rgb::fromBytes(255, 0, 0));
    bold.set(TextAttribute::FontFamily, QStringLiteral("DejaVu Sans"));
    // RTF counts font sizes in half-points, so 14 points is exactly \\fs28 and needs no extra
    // group for the precise value.
    bold.set(TextAttribute::FontSize, 14.0);
    bold.set(TextAttribute::Alignment, TextAlignment::Center);
    text.append(u"Red \u00E9\U0001F600", bold);
    TextAttributes link;
    link.set(TextAttribute::Link, QStringLiteral("https://example.org/"));
    link.set(TextAttribute::UnderlineStyle, qint64(1));
    text.append(u"\nsite", link);

    const QByteArray rtf = RtfWriter::write(text);
    for (const char *expected :
         {"{\\rtf1\\ansi", "{\\fonttbl{\\f0\\fnil DejaVu Sans;}}",
          "{\\colortbl;\\red255\\green0\\blue0;}", "\\pard\\qc", "\\f0\\fs28\\b\\cf1",
          "Red \\u233 \\u-10179 \\u-8704 ", "\\par",
          "{\\field{\\*\\fldinst{HYPERLINK \"https://example.org/\"}}{\\fldrslt {\\ul site}}}"}) {
        EXPECT_TRUE(rtf.contains(expected)) << expected << "\n" << rtf.constData();
    }
    // Nothing that needs our own groups is written with them.
    EXPECT_FALSE(rtf.contains("mirvofontsize"));
    EXPECT_FALSE(rtf.contains("mirvocolortbl"));
}

TEST(RichTextCodec, ReadsRtfOfOtherPrograms)
{
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}"
        "{\\f1\\fswiss Ar\\'3bial;}}\n"
        "{\\colortbl;\\red0\\green0\\blue255;}{\\stylesheet{\\s0 Normal;}}{\\info{\\title Secret}}"
        "{\\*\\generator Other 1.0;}\n"
        "\\pard\\qc\\fi-360\\li720\\sa120\\tqr\\tx1440\\tx2880 \\f0\\fs24 Caf\\'e9 \\uc1\\u8364?"
        "{\\*\\unknown hidden}{\\b\\i bold}\\b0\\i0\\par\n"
        "\\pard{\\field{\\*\\fldinst {\\fs20 HYPERLINK \"https://a.example/\" }}{\\fldrslt "
        "{\\cf1\\ul link}}}"
        " {\\pict\\bin5 }}}}}} after\\line end\\tab x{\\f1 y}}";
    const auto document = RtfReader::read(rtf);
    ASSERT_TRUE(document);
    const AttributedText &text = document->text;
    EXPECT_FALSE(document->marksRedactionExplicitly);
    EXPECT_EQ(text.text(), QStringLiteral(u"Caf\u00E9 \u20ACbold\nlink  after\u2028end\txy"));

    const TextAttributes &first = text.attributesAt(0);
    EXPECT_EQ(first.get<QString>(TextAttribute::FontFamily), QStringLiteral("Times New Roman"));
    EXPECT_EQ(first.get<double>(TextAttribute::FontSize), 12.0);
    EXPECT_EQ(first.get<TextAlignment>(TextAttribute::Alignment), TextAlignment::Center);
    // Indents are in twips, 20 to a point: \\li720 is 36 points, and \\fi-360 is relative to it,
    // so the first line starts at 36 - 18 = 18.
    EXPECT_EQ(first.get<double>(TextAttribute::HeadIndent), 36.0);
    EXPECT_EQ(first.get<double>(TextAttribute::FirstLineHeadIndent), 18.0);
    EXPECT_EQ(first.get<double>(TextAttribute::ParagraphSpacing), 6.0);
    // \\tqr applies only to the next \\tx, so the stop at 1440 twips (72 points) is right-aligned
    // and the one at 2880 falls back to left.
    EXPECT_EQ(first.get<QList<TabStop>>(TextAttribute::TabStops),
              (QList<TabStop>{{72, TabStop::Kind::Right}, {144, TabStop::Kind::Left}}));
    // Position 6 is the "b" of "bold", after the four letters of "Café", a space and the euro
    // sign.
    const TextAttributes &bold = text.attributesAt(6);
    EXPECT_EQ(bold.get<qint64>(TextAttribute::FontWeight), 700);
    EXPECT_EQ(bold.get<bool>(TextAttribute::Italic), true);

    const qsizetype link = text.text().indexOf(QLatin1String("link"));
    const TextAttributes &linked = text.attributesAt(link);
    EXPECT_EQ(linked.get<QString>(TextAttribute::Link), QStringLiteral("https://a.example/"));
    EXPECT_EQ(linked.get<Rgb>(TextAttribute::ForegroundColor), Rgb::fromBytes(0, 0, 255));
    EXPECT_EQ(linked.get<qint64>(TextAttribute::UnderlineStyle), 1);
    EXPECT_FALSE(linked.contains(TextAttribute::Alignment)) << "\\pard resets the paragraph";
    // Two spaces follow the link, one on each side of the dropped picture; offset 5 is the second
    // of them, well outside the field.
    EXPECT_FALSE(text.attributesAt(link + 5).contains(TextAttribute::Link));
    EXPECT_EQ(text.attributesAt(text.length() - 1).get<QString>(TextAttribute::FontFamily),
              QStringLiteral("Ar;ial"));
}

TEST(RichTextCodec, BlanksBeforeAGroupsFirstWordLeaveItsDestinationOutOfTheText)
{
    // Hand-made and some generated RTF puts a space or a line break after the brace.
    const auto document = RtfReader::read(
        "{\\rtf1\\ansi{ \\fonttbl {\\f0\\froman Times New Roman;}{\\f1\\fswiss Tahoma (Thai);}}\n"
        "{ \\colortbl ;\\red255\\green0\\blue0;}{\t\\stylesheet{\\s0 Normal;}}\n"
        "{\r\n \\info{\\title Secret}}{ \\*\\generator Other 1.0;}\\f1\\cf1 Hello}");
    // The blank before each destination word must neither show up in the text nor hide the word,
    // or the font and colour tables would be lost and \\f1 and \\cf1 would have nothing to refer
    // to.
    ASSERT_TRUE(document);
    EXPECT_EQ(document->text.text(), QStringLiteral("Hello"));
    EXPECT_EQ(document->text.attributesAt(0).get<QString>(TextAttribute::FontFamily),
              QStringLiteral("Tahoma (Thai)"));
    EXPECT_EQ(document->text.attributesAt(0).get<Rgb>(TextAttribute::ForegroundColor),
              Rgb::fromBytes(255, 0, 0));

    // Before a word that names no destination, or before text, the blank stays text.
    struct Case
    {
        const char *rtf;
        QString text;
    };
    const Case cases[] = {
        {"{\\rtf1 a{ \\b b} c}", QStringLiteral("a b c")},
        {"{\\rtf1 a{ }b}", QStringLiteral("a b")},
        {"{\\rtf1 a{ b}}", QStringLiteral("a b")},
        {"{\\rtf1 a{ \\u233 }}", QStringLiteral(u"a \u00E9")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readRtf(c.rtf).text(), c.text) << c.rtf;
    // The blank comes before \\b inside the group, so position 1 stays plain and only the "b" at
    // position 2 is bold.
    const AttributedText bold = readRtf("{\\rtf1 a{ \\b b} c}");
    EXPECT_FALSE(bold.attributesAt(1).contains(TextAttribute::FontWeight));
    EXPECT_EQ(bold.attributesAt(2).get<qint64>(TextAttribute::FontWeight), 700);
}

TEST(RichTextCodec, HostileRtfGetsAnErrorOrWhatCouldBeRead)
{
    // 300 nested groups go past the default depth limit, and the reader must report that instead
    // of descending further.
    const QByteArray deep = "{\\rtf1 " + QByteArray(300, '{') + "x" + QByteArray(300, '}') + "}";
    EXPECT_EQ(RtfReader::read(deep).error(), RichTextError::TooDeep);
    RichTextLimits small;
    // The input is 19 bytes long, so a limit of 10 refuses it although it is well formed.
    small.maxRtfBytes = 10;
    EXPECT_EQ(RtfReader::read("{\\rtf1 Hello world}", small).error(), RichTextError::TooLarge);
    EXPECT_EQ(RtfReader::read("Hello").error(), RichTextError::NotRtf);
    EXPECT_EQ(RtfReader::read("").error(), RichTextError::NotRtf);

    struct Case
    {
        const char *rtf;
        QString text;
    };
    const Case cases[] = {
        {"{\\rtf1 cut {\\b short", QStringLiteral("cut short")},
        {"{\\rtf1 a}} trailing", QStringLiteral("a")},
        {"{\\rtf1 a\\bin99999999999 b}", QStringLiteral("a")},
        {"{\\rtf1 a{\\*\\skip \\bin3 }}}} b}", QStringLiteral("a b")},
        // The default \\uc1 takes "x" as the fallback of the last \\u.
        {"{\\rtf1 \\u-1\\u99999999999\\u55357 x\\'zz\\'4",
         QString(2, QChar(0xFFFF)) + QChar(0xD83D) + QStringLiteral("zz4")},
        {"{\\rtf1\\uc16 \\u233 abc}", QStringLiteral(u"\u00E9")},
        {"{\\rtf1 \\fs-5\\cf99\\f7\\abcdefghijklmnopqrstuvwxyzabcdefghijklmnop1 x\\",
         QStringLiteral("x")},
        {"{\\rtf1 {\\*\\mirvoattachment{\\*\\mirvobounds nan 1 2 3}}\\u-4 }",
         QString(QChar(0xFFFC))},
        {"{\\rtf1 {\\*\\mirvoheadinglevel two}{\\*\\mirvofontsize 1e999}{\\*\\mirvokind x}z}",
         QStringLiteral("z")},
    };
    for (const Case &c : cases) {
        const auto document = RtfReader::read(QByteArray(c.rtf));
        ASSERT_TRUE(document) << c.rtf;
        EXPECT_EQ(document->text.text(), c.text) << c.rtf;
        // The heading level "two" is not a number and must not become an attribute. The earlier
        // conditions keep attributesAt(0) from being asked of a text without runs.
        EXPECT_TRUE(document->text.runs().isEmpty() || document->text.attributesAt(0).isEmpty() ||
                    !document->text.attributesAt(0).contains(TextAttribute::HeadingLevel));
    }
}

TEST(RichTextCodec, ExactValuesTravelBesideTheStandardWords)
{
    AttributedText text;
    TextAttributes attributes;
    // Each value falls outside what the standard words hold: 13.25 points is 26.5 half-points and
    // 10.01 points is 200.2 twips. The nearest standard word is still written for other readers,
    // such as \\fs27 or \\b0 for weight 500, and the exact value follows in a group of its own.
    attributes.set(TextAttribute::FontSize, 13.25);
    attributes.set(TextAttribute::FontWeight, qint64(500));
    attributes.set(TextAttribute::ForegroundColor, Rgb{0.1, 0.2, 0.3, 0.4});
    attributes.set(TextAttribute::StrikethroughStyle, qint64(3));
    attributes.set(TextAttribute::HeadIndent, 10.01);
    attributes.set(TextAttribute::Alignment, TextAlignment::Natural);
    text.append(u"x", attributes);
    const QByteArray rtf = RtfWriter::write(text);
    EXPECT_TRUE(rtf.contains("\\fs27{\\*\\mirvofontsize 13.25}")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\b0{\\*\\mirvofontweight 500}"));
    EXPECT_TRUE(rtf.contains("{\\*\\mirvocolortbl ;0.1 0.2 0.3 0.4;}"));
    // Full equality shows that the exact groups win over the rounded words when both are present.
    EXPECT_EQ(readRtf(rtf), text);
}

TEST(RichTextCodec, FlatPackageOrdersEntriesAndRefusesHostileOnes)
{
    // Files are inserted out of order on purpose. The flat form puts the text first and then sorts
    // names by their UTF-8 bytes, so "é" (0xC3 0xA9) comes after "b".
    RtfdPackage package;
    package.rtf = "{\\rtf1 x}";
    package.files.insert(QStringLiteral("b.png"), "B");
    package.files.insert(QStringLiteral(u"\u00E9.png"), "E");
    package.files.insert(QStringLiteral("a.png"), "A");
    const QByteArray flat = package.serialized();
    EXPECT_TRUE(flat.startsWith("rtfd"));
    const qsizetype text = flat.indexOf("TXT.rtf");
    EXPECT_LT(text, flat.indexOf("a.png"));
    EXPECT_LT(flat.indexOf("a.png"), flat.indexOf("b.png"));
    EXPECT_LT(flat.indexOf("b.png"), flat.indexOf("\xC3\xA9.png"));
    EXPECT_EQ(RtfdPackage::fromSerialized(flat), package);

    // Builds one raw entry: name length, name, data length, data, with each length as four bytes.
    // Nothing is checked, so names that a package must refuse can be put in.
    const auto entry = [](QByteArray name, QByteArray data) {
        QByteArray out;
        const auto u32 = [&out](quint32 v) {
            out.append(reinterpret_cast<const char *>(&v), 4);
        };
        u32(quint32(name.size()));
        out.append(name);
        u32(quint32(data.size()));
        out.append(data);
        return out;
    };
    // The count is passed apart from the entries, so a header can promise more entries than
    // follow.
    const auto flatOf = [](quint32 version, quint32 count, QByteArray entries) {
        QByteArray out("rtfd");
        out.append(reinterpret_cast<const char *>(&version), 4);
        out.append(reinterpret_cast<const char *>(&count), 4);
        out.append(entries);
        return out;
    };
    const QByteArray txt = entry("TXT.rtf", "{\\rtf1 x}");
    struct Case
    {
        QByteArray data;
        RichTextError error;
    };
    // Each input breaks one rule and must get that rule's error. A count of 2 with a single entry
    // is truncated, but 0xFFFFFFFF is refused as too many. The explicit length in
    // QByteArray("a\\0b", 3) keeps the NUL byte inside the name, and "\\xFF\\xFE" is not valid
    // UTF-8. A second TXT.rtf counts as a duplicate just as a repeated file name does.
    const Case cases[] = {
        {"rtfx", RichTextError::NotRtfd},
        {"rtfd\x01", RichTextError::Truncated},
        {flatOf(2, 1, txt), RichTextError::UnsupportedVersion},
        {flatOf(1, 0, {}), RichTextError::MissingText},
        {flatOf(1, 2, txt), RichTextError::Truncated},
        {flatOf(1, 1, txt.left(txt.size() - 1)), RichTextError::Truncated},
        {flatOf(1, 0xFFFFFFFF, txt), RichTextError::TooManyEntries},
        {flatOf(1, 2, txt + entry("", "x")), RichTextError::BadEntryName},
        {flatOf(1, 2, txt + entry("../evil", "x")), RichTextError::BadEntryName},
        {flatOf(1, 2, txt + entry("a/b", "x")), RichTextError::BadEntryName},
        {flatOf(1, 2, txt + entry(QByteArray("a\0b", 3), "x")), RichTextError::BadEntryName},
        {flatOf(1, 2, txt + entry("..", "x")), RichTextError::BadEntryName},
        {flatOf(1, 2, txt + entry("\xFF\xFE", "x")), RichTextError::BadEntryName},
        {flatOf(1, 2, txt + entry(QByteArray(300, 'a'), "x")), RichTextError::BadEntryName},
        {flatOf(1, 3, txt + entry("a", "x") + entry("a", "y")), RichTextError::DuplicateEntry},
        {flatOf(1, 2, txt + txt), RichTextError::DuplicateEntry},
    };
    for (const Case &c : cases) {
        const auto read = RtfdPackage::fromSerialized(c.data);
        ASSERT_FALSE(read) << c.data.toHex().constData();
        EXPECT_EQ(read.error(), c.error) << c.data.toHex().constData();
    }

    RichTextLimits limits;
    // The package is the one that was read successfully above, so the limit alone causes this
    // refusal.
    limits.maxPackageBytes = 8;
    EXPECT_EQ(RtfdPackage::fromSerialized(flat, limits).error(), RichTextError::TooLarge);
}

TEST(RichTextCodec, AttachmentsKeepTheirNamesWhenPackageEntriesCannot)
{
    AttributedText text;
    const TextAttachment first{AttachmentKind::Image, QStringLiteral("photo.jpg"), QByteArray("1"),
                               std::nullopt};
    const TextAttachment same{AttachmentKind::Image, QStringLiteral("photo.jpg"), QByteArray("2"),
                              std::nullopt};
    const TextAttachment hostile{AttachmentKind::Base, QStringLiteral("../../etc/passwd"),
                                 QByteArray("3"), std::nullopt};
    const TextAttachment reserved{AttachmentKind::Base, QStringLiteral("TXT.rtf"), QByteArray("4"),
                                  std::nullopt};
    // Has no contents, only bounds, so it must produce no package file at all.
    const TextAttachment nameless{AttachmentKind::Checklist, QString(), std::nullopt,
                                  Rect(1, 2, 3, 4)};
    for (const TextAttachment &attachment : {first, same, hostile, reserved, nameless})
        text.appendAttachment(attachment, {});

    const RtfdPackage package = *RtfdCodec::write(text);
    // Only the first photo.jpg can use its own name. The repeated name, the path and the reserved
    // TXT.rtf get a substitute numbered by place in the text, with the extension kept if there is
    // one: the second photo becomes attachment-2.jpg.
    EXPECT_EQ(package.files.keys(),
              (QStringList{QStringLiteral("attachment-2.jpg"), QStringLiteral("attachment-3"),
                           QStringLiteral("attachment-4.rtf"), QStringLiteral("photo.jpg")}));
    const auto read = RtfdCodec::read(package);
    ASSERT_TRUE(read);
    // Equality includes the file names, so the original ones, even the path, must come back from
    // the text and not from the package entries.
    EXPECT_EQ(read->text, text);

    // A missing file costs only its contents.
    RtfdPackage damaged = package;
    damaged.files.remove(QStringLiteral("photo.jpg"));
    const auto partial = RtfdCodec::read(damaged);
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->text.text(), text.text());
    EXPECT_FALSE(partial->text.attachmentAt(0)->contents);
    EXPECT_EQ(partial->text.attachmentAt(0)->fileName, QStringLiteral("photo.jpg"));
}

} // namespace

namespace {

TEST(RichTextCodec, PackageFoldersHoldRegularFilesOnly)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    RtfdPackage package;
    package.rtf = "{\\rtf1 x}";
    package.files.insert(QStringLiteral("a.png"), QByteArray("A"));
    const QString path = folder.filePath(QStringLiteral("note.rtfd"));
    ASSERT_TRUE(package.writeFolder(path));
    // Confirms a plain round trip first, so that the later comparisons with the same package show
    // that the additions were ignored.
    EXPECT_EQ(RtfdPackage::readFolder(path), package);

    // What does not belong is left out: links (even to readable files) and folders.
    QFile secret(folder.filePath(QStringLiteral("secret")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly) && secret.write("private") > 0);
    // Closing flushes the bytes, so the link below points at a file that really has contents to
    // leak.
    secret.close();
    ASSERT_TRUE(
        QFile::link(folder.filePath(QStringLiteral("secret")), path + QStringLiteral("/link.png")));
    ASSERT_TRUE(QDir(path).mkdir(QStringLiteral("sub")));
    EXPECT_EQ(RtfdPackage::readFolder(path), package);

    QFile::remove(path + QStringLiteral("/TXT.rtf"));
    // A folder without its text and a folder that doesn't exist are told apart by their errors.
    EXPECT_EQ(RtfdPackage::readFolder(path).error(), RichTextError::MissingText);
    EXPECT_EQ(RtfdPackage::readFolder(folder.filePath(QStringLiteral("none"))).error(),
              RichTextError::FileSystem);

    RtfdPackage hostile = package;
    hostile.files.insert(QStringLiteral("../escape"), QByteArray("x"));
    EXPECT_EQ(hostile.writeFolder(folder.filePath(QStringLiteral("other"))).error(),
              RichTextError::FileSystem);
    // From inside "other", the name "../escape" would resolve to this path, so a file here would
    // mean that the write had left its folder.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("escape"))));
}

} // namespace

namespace {

// Inputs the fuzzer found: whatever is read must write and read back the same.
TEST(RichTextCodec, FuzzFindingsRoundTrip)
{
    for (const char *name : {"fuzz-roundtrip-1.rtfd"}) {
        const QByteArray data = readTestData(QString::fromLatin1(name));
        // An empty result would otherwise be refused by the reader and pass through the continue
        // below without testing anything.
        ASSERT_FALSE(data.isEmpty()) << name;
        const auto read =
            StoredRichText::attributedTextFromData(data, StoredRichText::Format::FlatRtfd);
        // Refusing a fuzz input is acceptable; the round trip is demanded only of input that was
        // read.
        if (!read)
            continue;
        // The first rewrite isn't compared with the input, which need not be in the writer's own
        // form. From here on, text and bytes must stay the same.
        const QByteArray written = *StoredRichText::richTextDataV2(*read);
        const auto again =
            StoredRichText::attributedTextFromData(written, StoredRichText::Format::FlatRtfd);
        ASSERT_TRUE(again) << name;
        EXPECT_TRUE(sameText(*read, *again)) << name << "\n" << written.constData();
        EXPECT_EQ(StoredRichText::richTextDataV2(*again), written) << name;
    }
}

} // namespace
