#pragma once

#include <QtCore/QString>
#include <QtCore/qglobal.h>
#include <optional>
#include <span>
#include <vector>

// Turns 16 kHz mono 16-bit samples into text, phrase by phrase. Used from one thread at a time.
class SpeechDecoder
{
public:
    struct Result
    {
        QString text;
        bool isFinal = false;
    };

    virtual ~SpeechDecoder() = default;
    // What the samples changed: a new guess at the phrase being spoken, or its final text when
    // the speaker paused.
    virtual std::vector<Result> process(std::span<const qint16> samples) = 0;
    // Ends the phrase under way; its final text, if it had one.
    virtual std::optional<QString> finish() = 0;
};
