/*
 * Times the stored rich text format in both directions and the reading of a large RTF text from
 * outside. The write and read benchmarks share one generated text: the first encodes it again and
 * again, the second encodes it once and then times only decoding. The third builds its RTF by
 * hand, decodes it and encodes the result in the same iteration, and also reports the run count
 * and memory growth, which it takes from Linux's /proc files.
 */
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"

#include <QtCore/QFile>
#include <benchmark/benchmark.h>

namespace {

// Counted in UTF-16 units. It must stay a multiple of runCount, here 100 units a run, or the text
// would be shorter than the length the throughput figures are computed from.
constexpr qsizetype textLength = 1'000'000;
constexpr int runCount = 10'000;

// One megabyte of note-like text in 10,000 runs over a dozen attribute sets, with a
// paragraph every 80 characters and some non-ASCII text.
AttributedText megabyteText()
{
    QList<TextAttributes> styles;
    // The different moduli mix the attributes: style 0 has only size 13 and a colour, while style
    // 9 has size 14, weight, colour, keyword and centring together.
    for (int i = 0; i < 12; ++i) {
        TextAttributes attributes;
        attributes.set(TextAttribute::FontSize, 13.0 + i % 4);
        if (i % 2)
            attributes.set(TextAttribute::FontWeight, qint64(700));
        if (i % 3 == 0)
            attributes.set(TextAttribute::ForegroundColor, Rgb{0.1 * i / 12, 0.4, 0.8, 1});
        if (i % 4 == 1)
            attributes.set(TextAttribute::Keyword,
                           QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000F"));
        if (i % 5 == 2)
            attributes.set(TextAttribute::Link, QStringLiteral("https://example.org/some/page"));
        if (i % 6 == 3)
            attributes.set(TextAttribute::Alignment, TextAlignment::Center);
        styles.append(attributes);
    }
    const QString words =
        QStringLiteral(u"The quick brown fox jumps over the lazy dog, caf\u00E9 \u65E5\u672C. ");
    AttributedText text;
    const qsizetype runLength = textLength / runCount;
    for (int run = 0; run < runCount; ++run) {
        QString piece;
        piece.reserve(runLength);
        // The sentence is 54 units long, so two copies make 108 and the cut below leaves exactly
        // 100.
        while (piece.size() < runLength)
            piece += words;
        piece.truncate(runLength);
        // The newline replaces the last character instead of being added, which keeps the run at
        // 100 units. Only odd runs get one, so a paragraph spans two runs with different styles.
        if (run % 2)
            piece[runLength - 1] = QLatin1Char('\n');
        text.append(piece, styles[run % styles.size()]);
    }
    return text;
}

void writeRichText(benchmark::State &state)
{
    const AttributedText text = megabyteText();
    for (auto _ : state)
        benchmark::DoNotOptimize(StoredRichText::richTextDataV2(text));
    state.SetBytesProcessed(state.iterations() * textLength);
}
BENCHMARK(writeRichText)->Unit(benchmark::kMillisecond);

void readRichText(benchmark::State &state)
{
    const QByteArray data = *StoredRichText::richTextDataV2(megabyteText());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            StoredRichText::attributedTextFromData(data, StoredRichText::Format::FlatRtfd));
    state.SetBytesProcessed(state.iterations() * textLength);
    state.counters["stored bytes"] = double(data.size());
}
BENCHMARK(readRichText)->Unit(benchmark::kMillisecond);

// Kilobytes of a /proc/self/status field.
qint64 statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The field is passed with its colon, and the rest of its line is a padded number and a unit:
    // "VmRSS:   5120 kB" gives 5120. An unreadable file or an absent field gives 0.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// 10 MiB of alternating bold from outside, read and written back: its runs stop at the cap.
// "peak MB" is the growth of resident memory over the first iteration.
void readAlternatingBoldFromOutside(benchmark::State &state)
{
    QByteArray rtf("{\\rtf1 ");
    // Each repeat is nine bytes and switches bold on and off, so filling 10,485,760 bytes asks for
    // over two million runs.
    while (rtf.size() < (10 << 20))
        rtf.append("\\b x\\b0 y");
    rtf.append('}');
    // Writing 5 here resets the process's peak resident size to its current size. It comes after
    // the RTF is built, so that building is not counted in the peak, and closing the file flushes
    // the write before the baseline is read.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    const bool measured = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
    clear.close();
    const qint64 before = statusKilobytes("VmRSS:");
    qint64 runs = 0;
    double peakMegabytes = 0;
    for (auto _ : state) {
        const auto text = StoredRichText::attributedTextFromData(rtf, StoredRichText::Format::Rtf);
        runs = text ? text->runs().size() : 0;
        benchmark::DoNotOptimize(text ? StoredRichText::richTextDataV2(*text) : std::nullopt);
        // Read after the first iteration, since VmHWM is a high-water mark that does not fall
        // again by itself. Kilobytes are divided by 1024, and the counter stays 0 if the reset did
        // not succeed.
        if (measured && peakMegabytes == 0)
            peakMegabytes = double(statusKilobytes("VmHWM:") - before) / 1024;
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
    state.counters["runs"] = double(runs);
    state.counters["peak MB"] = peakMegabytes;
}
BENCHMARK(readAlternatingBoldFromOutside)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
