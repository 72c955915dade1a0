#pragma once

#include "platform/speech/SpeechAudio.h"

#include <QtCore/QString>
#include <expected>
#include <functional>
#include <memory>

// Speech to text on this machine, in the language of the user's locale, from a model that is
// installed with the system (nothing downloads). A live session takes microphone buffers and
// answers partial guesses at the phrase being spoken and the final text of each phrase; a file
// of 16 kHz mono 16-bit samples is transcribed whole. Everything is called and answered on the
// main thread; answers never come within the call.
class SpeechTranscriptionService
{
public:
    enum class TranscriptionError {
        analyzerFailed,
        unsupportedLocale,
        modelUnavailable,
        audioReadFailed
    };
    // The platform's plain description of an error, shown after the program's own sentence.
    static QString describe(TranscriptionError error);

    using TextHandler = std::function<void(const QString &text)>;

    class LiveSession
    {
    public:
        // Destroying a session without finishing drops what it has not decoded yet.
        virtual ~LiveSession() = default;
        // One buffer in the format the session was started with; dropped without a word when
        // it cannot be converted. Returns at once: decoding runs on a thread of its own.
        virtual void append(const SpeechAudioBuffer &buffer) = 0;
        // Ends the input; `done` runs once every final text has reached its handler.
        virtual void finish(std::function<void()> done) = 0;
    };

    using LiveAnswer =
        std::function<void(std::expected<std::unique_ptr<LiveSession>, TranscriptionError>)>;
    using FileAnswer = std::function<void(std::expected<QString, TranscriptionError>)>;

    virtual ~SpeechTranscriptionService() = default;

    virtual void startLiveSession(const SpeechAudioFormat &input, TextHandler partial,
                                  TextHandler final, LiveAnswer answer) = 0;
    // Final phrases, each trimmed, joined by one space; empty without speech.
    virtual void transcribeSamples(const QString &rawPath, FileAnswer answer) = 0;
};
