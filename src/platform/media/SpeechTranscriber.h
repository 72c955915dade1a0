#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <expected>
#include <functional>

// Turns a recorded voice memo into text on this machine. No speech model ships for this
// desktop yet: the stand-in says so, and memos keep no transcript.
class SpeechTranscriber
{
public:
    enum class Failure { unavailable, unsupportedLanguage, audioReadFailed, analyzerFailed };

    virtual ~SpeechTranscriber() = default;

    virtual bool isAvailable() const = 0;
    // Answers once, on the main thread, never within the call.
    virtual void transcribe(const QString &audioPath,
                            std::function<void(std::expected<QString, Failure>)> answer) = 0;
};

class UnavailableSpeechTranscriber final : public SpeechTranscriber
{
public:
    bool isAvailable() const override { return false; }
    void transcribe(const QString &,
                    std::function<void(std::expected<QString, Failure>)> answer) override
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [answer = std::move(answer)] { answer(std::unexpected(Failure::unavailable)); },
            Qt::QueuedConnection);
    }
};
