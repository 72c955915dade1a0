/*
 * Tests live transcription from audio buffers to text, first with a counting decoder and then with
 * the real one. Session wraps a PocketsphinxLiveSession: it waits for the decoder to be made,
 * gathers partial and final texts, and waits for finishing. The decoder works on another thread,
 * so the tests share counters and semaphores with it and run the event loop until callbacks
 * arrive. The last tests cover the transcription of files and its errors.
 */
#include "SpeechSamples.h"
#include "TestSupport.h"
#include "platform/speech/SpeechModels.h"
#include "platform/speech/pocketsphinx/PocketsphinxDecoder.h"
#include "platform/speech/pocketsphinx/PocketsphinxLiveSession.h"
#include "platform/speech/pocketsphinx/PocketsphinxTranscriptionService.h"
#include "platform/speech/pocketsphinx/SpeechAudioConverter.h"

#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Counts what reaches the decoder; the first call may be held until the test lets it go.
class CountingDecoder final : public SpeechDecoder
{
public:
    // Shared between the test and the decoder, which the session owns, so the counts can be read
    // whatever becomes of the decoder. They are atomic because the decoder runs on its own thread.
    struct Seen
    {
        std::atomic<int> calls = 0;
        std::atomic<qsizetype> samples = 0;
        // Starts with plenty of permits, so the first call normally passes straight through. A
        // test that takes all 1000 beforehand holds the decoder in that call until it gives them
        // back.
        QSemaphore firstCallGate{1'000};
        QSemaphore firstCallEntered;
    };
    explicit CountingDecoder(std::shared_ptr<Seen> seen) : m_seen(std::move(seen)) {}
    // Returns the number of samples as a text that isn't final, so the partial texts show how much
    // each call received.
    std::vector<Result> process(std::span<const qint16> samples) override
    {
        if (m_seen->calls++ == 0) {
            // Announced before blocking, so a test can tell that the decoder is inside the call
            // and no longer waiting for a buffer.
            m_seen->firstCallEntered.release();
            m_seen->firstCallGate.acquire();
        }
        m_seen->samples += qsizetype(samples.size());
        return {{QString::number(samples.size()), false}};
    }
    std::optional<QString> finish() override { return QStringLiteral("end"); }

private:
    std::shared_ptr<Seen> m_seen;
};

// Zero bytes are silence for float and for signed integer samples alike.
SpeechAudioBuffer silence(SpeechAudioFormat format, qint64 frames)
{
    return {format, QByteArray(qsizetype(frames) * format.bytesPerFrame(), '\0')};
}

// The callbacks hold a pointer to this object, so it must stay where it was built.
struct Session
{
    std::shared_ptr<CountingDecoder::Seen> seen = std::make_shared<CountingDecoder::Seen>();
    QStringList partials;
    QStringList finals;
    // Declared last and so destroyed first, while the lists its callbacks write to still exist.
    std::unique_ptr<PocketsphinxLiveSession> session;

    explicit Session(SpeechAudioFormat input)
    {
        session = std::make_unique<PocketsphinxLiveSession>(
            input, [this](const QString &text) { partials.append(text); },
            [this](const QString &text) { finals.append(text); });
        bool ready = false;
        session->prepare([seen = seen] { return std::make_unique<CountingDecoder>(seen); },
                         [&ready](bool made) { ready = made; });
        // EXPECT and not ASSERT, because ASSERT returns from the function and can't be used in a
        // constructor.
        EXPECT_TRUE(processEventsUntil([&] { return ready; }));
    }
    void finish()
    {
        bool done = false;
        session->finish([&done] { done = true; });
        ASSERT_TRUE(processEventsUntil([&] { return done; }));
    }
};

} // namespace

// The capacity is frames × to ÷ from, plus 1024, with the fraction dropped. 4096 frames from 48
// kHz to 16 kHz give 1365.33 + 1024, so 2389. A source rate of zero has no answer.
TEST(LiveSessionTest, OutputCapacityIsTheScaledLengthAnd1024)
{
    const struct
    {
        qint64 frames;
        double from;
        double to;
        std::optional<quint32> capacity;
    } cases[] = {{4096, 48'000, 16'000, 2389}, {4096, 44'100, 16'000, 2510},
                 {4096, 16'000, 16'000, 5120}, {4096, 16'000, 48'000, 13312},
                 {0, 48'000, 16'000, 1024},    {4096, 0, 16'000, std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(SpeechAudioConverter::outputCapacity(c.frames, c.from, c.to), c.capacity)
            << c.frames << " " << c.from << " " << c.to;
}

TEST(LiveSessionTest, BuffersAreConvertedAndOnlyFramesReachTheDecoder)
{
    Session session({SpeechAudioFormat::Sample::float32, 48'000, 2});
    // A single frame stays inside the resampler's filter: nothing is sent.
    session.session->append(silence({SpeechAudioFormat::Sample::float32, 48'000, 2}, 1));
    session.session->append(silence({SpeechAudioFormat::Sample::float32, 48'000, 2}, 4096));
    session.finish();
    // One call for two buffers: the single frame caused none.
    EXPECT_EQ(session.seen->calls, 1);
    // A third of the frames, less what the filter still holds.
    EXPECT_GT(session.seen->samples, 1200);
    // 4096 ÷ 3 is 1365.33, so 1366 is the most that rounding up could give.
    EXPECT_LE(session.seen->samples, 1366);
    // Texts come back in order, the final one after finishing.
    EXPECT_EQ(session.partials, QStringList{QString::number(session.seen->samples)});
    EXPECT_EQ(session.finals, QStringList{QStringLiteral("end")});
}

TEST(LiveSessionTest, DecoderFormatPassesUnchangedAndTheNewest256Wait)
{
    Session session(SpeechAudioFormat::decoderFormat());
    // Takes every permit before the first buffer is sent, so the decoder will stop in its first
    // call.
    session.seen->firstCallGate.acquire(1'000);
    session.session->append(silence(SpeechAudioFormat::decoderFormat(), 100));
    // Without this wait the first buffer might still be in the queue and would count among the
    // 256.
    session.seen->firstCallEntered.acquire();
    // The decoder is busy with the first: of the 300 after it, the oldest 44 are dropped.
    for (int i = 0; i < 300; ++i)
        session.session->append(silence(SpeechAudioFormat::decoderFormat(), 10));
    session.seen->firstCallGate.release(1'000);
    session.finish();
    EXPECT_EQ(session.seen->calls, 1 + 256);
    // The first buffer's 100 samples and 256 buffers of 10 make 2660.
    EXPECT_EQ(session.seen->samples, 100 + 256 * 10);
}

TEST(LiveSessionTest, AppendAfterFinishSendsNothing)
{
    Session session(SpeechAudioFormat::decoderFormat());
    session.finish();
    session.session->append(silence(SpeechAudioFormat::decoderFormat(), 100));
    // Finishing a second time must still call back, or this wait would fail.
    session.finish();
    EXPECT_EQ(session.seen->calls, 0);
}

TEST(LiveSessionTest, RealDecoderHearsSpokenNumbersLiveAndFromAFile)
{
    QTemporaryDir folder;
    const QString raw = folder.filePath(QStringLiteral("spoken.raw"));
    ASSERT_TRUE(writeSpokenNumbers(folder.path(), raw));
    PocketsphinxTranscriptionService service(SpeechModels::directory(),
                                             QLocale(QStringLiteral("en_US")));

    QStringList finals;
    std::unique_ptr<SpeechTranscriptionService::LiveSession> live;
    bool answered = false;
    service.startLiveSession(
        SpeechAudioFormat::decoderFormat(), [](const QString &) {},
        [&finals](const QString &text) { finals.append(text); },
        [&](auto session) {
            // Set on failure as well, so the wait ends either way and the check of the live
            // session shows which it was.
            answered = true;
            if (session)
                live = std::move(*session);
        });
    ASSERT_TRUE(processEventsUntil([&] { return answered; }, 30'000));
    ASSERT_TRUE(live);
    QFile file(raw);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // 8192 bytes are 4096 samples of 16 bits, about a quarter of a second at 16 kHz. Sent without
    // pauses, the short recording is still far below 256 buffers.
    for (QByteArray chunk = file.read(8192); !chunk.isEmpty(); chunk = file.read(8192))
        live->append({SpeechAudioFormat::decoderFormat(), chunk});
    bool done = false;
    live->finish([&done] { done = true; });
    ASSERT_TRUE(processEventsUntil([&] { return done; }, 30'000));
    // Two of the five words are enough, since recognition of a synthetic voice isn't exact.
    EXPECT_GE(spokenNumbersHeard(finals.join(u' ')), 2) << finals.join(u'|').toStdString();

    // The outer optional says whether an answer has come, the inner expected whether it is a text
    // or an error.
    std::optional<std::expected<QString, SpeechTranscriptionService::TranscriptionError>> text;
    service.transcribeSamples(raw, [&text](auto result) { text = result; });
    ASSERT_TRUE(processEventsUntil([&] { return text.has_value(); }, 30'000));
    ASSERT_TRUE(text->has_value());
    EXPECT_GE(spokenNumbersHeard(**text), 2) << text->value().toStdString();
    // Simplifying changes nothing, so the text has no space at its ends and no double spaces.
    EXPECT_EQ(**text, (*text)->simplified());
}

TEST(LiveSessionTest, FileTranscriptJoinsTrimmedPhrasesWithOneSpace)
{
    // The middle phrase is empty once trimmed and must not add a second space.
    EXPECT_EQ(PocketsphinxTranscriptionService::joinPhrases(
                  {QStringLiteral("hello "), QStringLiteral(" "), QStringLiteral("world")}),
              QStringLiteral("hello world"));
}

TEST(LiveSessionTest, UnreadableFileAndUnservedLocaleFail)
{
    using TranscriptionError = SpeechTranscriptionService::TranscriptionError;
    const auto transcribe = [](const QString &locale, const QString &path) {
        PocketsphinxTranscriptionService service(SpeechModels::directory(), QLocale(locale));
        std::optional<std::expected<QString, TranscriptionError>> text;
        service.transcribeSamples(path, [&text](auto result) { text = result; });
        EXPECT_TRUE(processEventsUntil([&] { return text.has_value(); }, 30'000));
        // analyzerFailed stands for a missing answer or an unexpected success. Neither check below
        // expects it, so both cases fail the test.
        return text && !*text ? text->error() : TranscriptionError::analyzerFailed;
    };
    EXPECT_EQ(transcribe(QStringLiteral("en_US"), QStringLiteral("/nonexistent/raw")),
              TranscriptionError::audioReadFailed);
    // The file is just as absent here, yet the error is about the locale, so an unserved locale
    // takes precedence over an unreadable file.
    EXPECT_EQ(transcribe(QStringLiteral("fr_FR"), QStringLiteral("/nonexistent/raw")),
              TranscriptionError::unsupportedLocale);
}
