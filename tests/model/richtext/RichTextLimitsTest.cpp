/*
 * Pins down how the size and count limits of the RTF code behave at their edges. Inputs are built
 * in memory, read through RtfReader with default or lowered RichTextLimits, and then passed to
 * expectLimitsRoundTrip, which saves and reloads the text. Two rules run through the cases: input
 * from outside is refused or cut back at a limit, while a text that has been accepted must survive
 * being stored, even when its written form is larger than an outside input may be. The memory case
 * reads its figures from Linux's /proc and is skipped where the peak cannot be reset.
 */
#include "model/richtext/rtf/RtfReader.h"
#include "model/richtext/rtf/RtfWriter.h"
#include "model/richtext/rtf/RtfdCodec.h"
#include "model/richtext/StoredRichText.h"

#include <QtCore/QFile>
#include <gtest/gtest.h>

namespace {

// Writes the text, reads it back as our stored form and writes it again: what a save and the
// next launch do to it.
void expectLimitsRoundTrip(const AttributedText &text)
{
    // A failed ASSERT in here ends only this helper, and the calling test carries on after the
    // call.
    const auto package = RtfdCodec::write(text);
    ASSERT_TRUE(package.has_value());
    const QByteArray bytes = package->serialized();
    // No older form is passed along, so a stored form that cannot be read has nothing to fall back
    // on and shows up as a failure.
    const auto loaded = StoredRichText::attributedTextFromStoredRichText(bytes, std::nullopt);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(*loaded == text);
    EXPECT_EQ(StoredRichText::richTextDataV2(*loaded), bytes);
}

QByteArray limitsRtfOfHighBytes(qsizetype totalSize)
{
    // Each 0x80 is U+20AC, written back as "\u8364 ": the writer's largest growth per byte.
    const QByteArray head("{\\rtf1\\ansi ");
    // The head is 12 bytes and the closing brace one more, so a total of N bytes holds N - 13
    // characters. Callers rely on that 13, and totalSize must not be below it.
    return head + QByteArray(totalSize - head.size() - 1, '\x80') + '}';
}

// Peak resident memory since the last reset, in bytes; nothing where the kernel cannot
// reset the peak.
std::optional<qint64> limitsStatusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return std::nullopt;
}

bool limitsResetPeakMemory()
{
    // Writing 5 to clear_refs sets the process's peak resident size, VmHWM, back to its present
    // size.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

AttributedText limitsTextWithAttachments(int count)
{
    AttributedText text;
    for (int i = 0; i < count; ++i) {
        TextAttachment attachment;
        attachment.kind = AttachmentKind::Image;
        attachment.fileName = QStringLiteral("image-%1.png").arg(i);
        // The index serves as both name and contents, so no two attachments are alike and the
        // package must hold a file for each of them.
        attachment.contents = QByteArray::number(i);
        text.appendAttachment(attachment, {});
    }
    return text;
}

} // namespace

TEST(RichTextLimits, TextThatGrowsPastTheOutsideCapWhenWrittenStillLoads)
{
    // The case that once saved without complaint and then failed to load: 38,347,915 bytes
    // of 0x80 write as 268,435,463 bytes of RTF, over the 256 MiB allowed from outside.
    const QByteArray input = limitsRtfOfHighBytes(38'347'915 + 13);
    const auto read = RtfReader::read(input);
    ASSERT_TRUE(read.has_value());
    const auto package = RtfdCodec::write(read->text);
    ASSERT_TRUE(package.has_value());
    // Guards the test's own premise: if the writer became more compact, the round trip below would
    // no longer cover an oversized text.
    EXPECT_GT(package->rtf.size(), RichTextLimits().maxRtfBytes);
    expectLimitsRoundTrip(read->text);
}

TEST(RichTextLimits, TheLargestOutsideInputSavesAndLoadsAndOneByteMoreIsRefused)
{
    RichTextLimits outside;
    outside.maxRtfBytes = 64 * 1024;
    const QByteArray largest = limitsRtfOfHighBytes(outside.maxRtfBytes);
    const auto read = RtfReader::read(largest, outside);
    ASSERT_TRUE(read.has_value());
    // 65,536 bytes of input give 65,523 characters, which write as more than 450,000 bytes, far
    // over the lowered limit.
    EXPECT_EQ(read->text.length(), outside.maxRtfBytes - 13);
    expectLimitsRoundTrip(read->text);

    const auto pasted = StoredRichText::attributedTextFromData(largest, StoredRichText::Format::Rtf,
                                                               outside);
    ASSERT_TRUE(pasted.has_value());
    EXPECT_TRUE(*pasted == read->text);

    const auto tooLarge = RtfReader::read(limitsRtfOfHighBytes(outside.maxRtfBytes + 1), outside);
    ASSERT_FALSE(tooLarge.has_value());
    EXPECT_EQ(tooLarge.error(), RichTextError::TooLarge);
}

TEST(RichTextLimits, AttachmentsUpToTheCapRoundTripAndOneMoreOnlyAsOurOwnForm)
{
    // The expected outcome is worked out from maxEntries, so if that default changes, these counts
    // have to move with it to keep cases on both sides of the cap.
    for (const int count : {4095, 4096, 4097}) {
        SCOPED_TRACE(count);
        const AttributedText text = limitsTextWithAttachments(count);
        const auto package = RtfdCodec::write(text);
        ASSERT_TRUE(package.has_value());
        EXPECT_EQ(package->files.size(), count);
        const QByteArray bytes = package->serialized();

        // From outside: a package holds at most the cap of attachment files beside its text.
        const auto outside = RtfdPackage::fromSerialized(bytes);
        EXPECT_EQ(outside.has_value(), count <= RichTextLimits().maxEntries);
        if (!outside) {
            EXPECT_EQ(outside.error(), RichTextError::TooManyEntries);
        }
        expectLimitsRoundTrip(text);
    }
}

TEST(RichTextLimits, ColourAndFontTablesStopAtTheirCapsAndLaterEntriesReadAsDefaults)
{
    RichTextLimits limits;
    limits.maxColourTableEntries = 2;
    limits.maxFontTableEntries = 1;
    // The lone semicolon that opens the colour table takes entry 0, so a cap of two keeps that and
    // red, and \cf2 points past the end. In the same way a font cap of one keeps \f0 and drops
    // \f1.
    const QByteArray rtf("{\\rtf1{\\fonttbl{\\f0 Alpha;}{\\f1 Beta;}}"
                         "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green255\\blue0;}"
                         "\\f1\\cf2 past\\f0\\cf1 within}");
    const auto read = RtfReader::read(rtf, limits);
    ASSERT_TRUE(read.has_value());
    const AttributedText &text = read->text;
    ASSERT_EQ(text.text(), QStringLiteral("pastwithin"));
    EXPECT_FALSE(text.attributesAt(0).contains(TextAttribute::FontFamily));
    EXPECT_FALSE(text.attributesAt(0).contains(TextAttribute::ForegroundColor));
    EXPECT_EQ(text.attributesAt(4).get<QString>(TextAttribute::FontFamily),
              QStringLiteral("Alpha"));
    EXPECT_EQ(text.attributesAt(4).get<Rgb>(TextAttribute::ForegroundColor),
              Rgb::fromBytes(255, 0, 0));
}

TEST(RichTextLimits, FortyMebibyteColourTableReadsInBoundedMemory)
{
    QByteArray rtf("{\\rtf1{\\colortbl;");
    rtf.append(QByteArray(40 * 1024 * 1024, ';'));
    rtf.append("}text}");
    // The reset comes after the 40 MiB input is built, so the input counts in both figures and the
    // difference shows what reading added.
    if (!limitsResetPeakMemory())
        GTEST_SKIP() << "the kernel cannot reset the peak memory here";
    const std::optional<qint64> before = limitsStatusBytes("VmRSS:");
    const auto read = RtfReader::read(rtf);
    const std::optional<qint64> peak = limitsStatusBytes("VmHWM:");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->text.text(), QStringLiteral("text"));
    ASSERT_TRUE(before && peak);
    // Uncapped, the table alone took about 1.6 GB.
    EXPECT_LT(*peak - *before, qint64(64) << 20);
}

TEST(RichTextLimits, AlternatingFormattingStopsAddingRunsAtTheCapAndStillRoundTrips)
{
    RichTextLimits limits;
    limits.maxAttributeRuns = 100;
    QByteArray rtf("{\\rtf1 ");
    // Bold flips at every character, which uncapped would make a thousand runs. Past the cap the
    // characters must still arrive, only without new runs: 1000 letters, one paragraph end and the
    // seven of "centred".
    for (int i = 0; i < 1000; ++i)
        rtf.append(i % 2 ? "\\b0 x" : "\\b x");
    rtf.append("\\par\\qc centred}");
    const auto read = RtfReader::read(rtf, limits);
    ASSERT_TRUE(read.has_value());
    const AttributedText &text = read->text;
    EXPECT_EQ(text.length(), 1000 + 1 + 7);
    EXPECT_LE(text.runs().size(), limits.maxAttributeRuns);
    expectLimitsRoundTrip(text);
    // Read again from outside, the written form keeps the same runs.
    const auto again = RtfReader::read(RtfWriter::write(text), limits);
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(again->text == text);
}
