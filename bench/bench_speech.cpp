// Speech to text over pocketsphinx. "Decode10Seconds": ten seconds of espeak-ng's spoken numbers
// (16 kHz mono) through one decoder, as a live session's thread decodes them; its real-time
// factor is the counter "realTimeFactor" (decoding time over the audio's length, one core).
// "Append48kHzBuffer": one live session's append of a 4,096-frame 48 kHz float buffer, the
// conversion to 16 kHz included, on the caller's thread.
#include "platform/speech/SpeechModels.h"
#include "platform/speech/pocketsphinx/PocketsphinxDecoder.h"
#include "platform/speech/pocketsphinx/PocketsphinxLiveSession.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// In samples per second. The ffmpeg call below spells the same rate out as text, so the two must
// change together, or the real-time factor would be wrong.
constexpr int sampleRate = 16'000;

// Ten seconds of speech and pauses, or empty when espeak-ng or ffmpeg is missing.
QByteArray tenSecondsOfSpeech()
{
    // The folder and both files are removed when the function returns, so the samples are read
    // into memory before then.
    QTemporaryDir folder;
    const QString wav = folder.filePath(QStringLiteral("spoken.wav"));
    const QString raw = folder.filePath(QStringLiteral("spoken.raw"));
    // Each call waits for its program, and a program that fails or cannot start gives a value
    // other than 0. The second runs only if the first succeeded. ffmpeg pads short speech with
    // silence and cuts long speech, so the result is ten seconds either way: 160,000 samples of
    // two bytes, with no header.
    if (QProcess::execute(QStringLiteral("espeak-ng"),
                          {QStringLiteral("-v"), QStringLiteral("en-us+klatt"),
                           QStringLiteral("-s"), QStringLiteral("136"), QStringLiteral("-w"), wav,
                           QStringLiteral("one two three four five. six seven eight nine ten. "
                                          "the quick brown fox jumps over the lazy dog")}) != 0 ||
        QProcess::execute(QStringLiteral("ffmpeg"),
                          {QStringLiteral("-nostdin"), QStringLiteral("-v"),
                           QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"), wav,
                           QStringLiteral("-af"), QStringLiteral("apad=whole_dur=10"),
                           QStringLiteral("-t"), QStringLiteral("10"), QStringLiteral("-ar"),
                           QStringLiteral("16000"), QStringLiteral("-ac"), QStringLiteral("1"),
                           QStringLiteral("-f"), QStringLiteral("s16le"), raw}) != 0)
        return {};
    QFile file(raw);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Decode10Seconds(benchmark::State &state)
{
    const QByteArray speech = tenSecondsOfSpeech();
    const auto model =
        SpeechModels::modelFor(QLocale(QStringLiteral("en_US")), SpeechModels::directory());
    // Both are checked before the loop, which dereferences the model.
    if (speech.isEmpty() || !model) {
        state.SkipWithError("no speech or no model");
        return;
    }
    // A view into the bytes of speech, not a copy, so speech has to outlive it. The file is
    // little-endian, and its samples are read in the machine's own byte order.
    const std::span samples(reinterpret_cast<const qint16 *>(speech.constData()),
                            std::size_t(speech.size() / 2));
    double decodingSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration gets its own decoder, since finish ends the previous one's utterance;
        // making it is kept out of both clocks.
        const std::unique_ptr<PocketsphinxDecoder> decoder = PocketsphinxDecoder::create(*model);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        std::size_t words = 0;
        // Feeds about 85 ms at a time, as long as 4,096 frames last at 48 kHz. The 160,000 samples
        // take 118 calls, and the last one gets the 295 that remain.
        for (std::size_t at = 0; at < samples.size(); at += 1365)
            words +=
                decoder
                    ->process(samples.subspan(at, std::min<std::size_t>(1365, samples.size() - at)))
                    .size();
        // Adds one if the decoder still had text to give. The sum only keeps the results in use;
        // it is not reported.
        words += decoder->finish().has_value();
        decodingSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(words);
    }
    // The mean decoding time of an iteration over the audio's length: 6 seconds over 3 iterations
    // is 2 seconds each, and over 10 seconds of audio that gives 0.2. Below 1 is faster than real
    // time.
    state.counters["realTimeFactor"] =
        decodingSeconds / double(state.iterations()) / (double(samples.size()) / sampleRate);
}
BENCHMARK(Decode10Seconds)->Unit(benchmark::kMillisecond)->Iterations(3);

// Decodes nothing, so that only the caller's share is measured.
class IdleDecoder final : public SpeechDecoder
{
public:
    std::vector<Result> process(std::span<const qint16>) override { return {}; }
    std::optional<QString> finish() override { return std::nullopt; }
};

void Append48kHzBuffer(benchmark::State &state)
{
    const SpeechAudioFormat microphone{SpeechAudioFormat::Sample::float32, 48'000, 1};
    PocketsphinxLiveSession session(microphone, {}, {});
    bool ready = false;
    // The decoder is handed over as a maker function, and the answer comes through a callback.
    // Events are processed until it arrives, so that no append is timed before the session is
    // ready.
    session.prepare([] { return std::make_unique<IdleDecoder>(); },
                    [&ready](bool made) { ready = made; });
    while (!ready)
        QCoreApplication::processEvents();
    // Left uninitialised because the loop below writes every value. With one channel, a frame is a
    // single float.
    QByteArray bytes(4096 * microphone.bytesPerFrame(), Qt::Uninitialized);
    auto *values = reinterpret_cast<float *>(bytes.data());
    for (int i = 0; i < 4096; ++i)
        values[i] = float(std::sin(i * 0.05) * 0.3);
    const SpeechAudioBuffer buffer{microphone, bytes};
    for (auto _ : state)
        session.append(buffer);
    bool done = false;
    // The callback writes to a local variable by reference, so the function must not return before
    // it has run.
    session.finish([&done] { done = true; });
    while (!done)
        QCoreApplication::processEvents();
}
BENCHMARK(Append48kHzBuffer)->Unit(benchmark::kMicrosecond);

} // namespace
