#pragma once

#include "platform/session/SleepInhibitor.h"
#include "platform/speech/MicrophoneSource.h"
#include "platform/speech/SpeechTranscriptionService.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QList>

// A live session that keeps what it was given; its finish answers on a later turn.
struct FakeLiveSession final : SpeechTranscriptionService::LiveSession
{
    struct Seen
    {
        int appended = 0;
        int finished = 0;
    };
    explicit FakeLiveSession(std::shared_ptr<Seen> seen) : seen(std::move(seen)) {}
    void append(const SpeechAudioBuffer &) override { ++seen->appended; }
    void finish(std::function<void()> done) override
    {
        ++seen->finished;
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(done),
                                  Qt::QueuedConnection);
    }
    std::shared_ptr<Seen> seen;
};

// A speech service the test answers by hand, with the handlers of the newest start.
struct FakeSpeechService final : SpeechTranscriptionService
{
    void startLiveSession(const SpeechAudioFormat &input, TextHandler partial, TextHandler final,
                          LiveAnswer answer) override
    {
        ++starts;
        format = input;
        this->partial = std::move(partial);
        this->final = std::move(final);
        pending = std::move(answer);
    }
    void transcribeSamples(const QString &, FileAnswer) override {}

    // Answers the newest start with a session; its record.
    std::shared_ptr<FakeLiveSession::Seen> answerWithSession()
    {
        auto seen = std::make_shared<FakeLiveSession::Seen>();
        std::exchange(pending, nullptr)(std::make_unique<FakeLiveSession>(seen));
        return seen;
    }

    int starts = 0;
    SpeechAudioFormat format;
    TextHandler partial;
    TextHandler final;
    LiveAnswer pending;
};

// A microphone that plays what the test hands it, in the format it says it has.
struct FakeMicrophone final : MicrophoneSource
{
    SpeechAudioFormat inputFormat() override { return format; }
    std::expected<void, QString> start(std::function<void(SpeechAudioBuffer)> onBuffer) override
    {
        if (refusal)
            return std::unexpected(*refusal);
        this->onBuffer = std::move(onBuffer);
        return {};
    }
    void stop() override { onBuffer = nullptr; }
    void play(qint64 frames)
    {
        if (onBuffer)
            onBuffer({format, QByteArray(qsizetype(frames) * format.bytesPerFrame(), '\0')});
    }

    SpeechAudioFormat format{SpeechAudioFormat::Sample::float32, 48'000, 1};
    std::optional<QString> refusal;
    std::function<void(SpeechAudioBuffer)> onBuffer;
};

struct FakeSleepInhibitor final : SleepInhibitor
{
    void hold(const QString &) override { held = true; }
    void release() override { held = false; }
    bool isHeld() const override { return held; }
    bool held = false;
};
