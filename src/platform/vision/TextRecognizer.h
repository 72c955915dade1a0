#pragma once

#include <QtCore/QString>
#include <expected>
#include <stop_token>

class QImage;

enum class TextRecognitionError {
    // No engine or no language data on this machine.
    unavailable,
    // The engine could not take the image or gave up on it.
    failed,
    // The stop token asked the engine to give up.
    cancelled,
};

// Reads the text shown in an image with the platform's text recognition. Slow: call it off the
// main thread, and from one thread at a time.
class TextRecognizer
{
public:
    virtual ~TextRecognizer() = default;

    // The recognised lines in reading order joined by "\n", without a line feed at the end; the
    // empty string when the image shows no text. Transparent pixels count as white.
    virtual std::expected<QString, TextRecognitionError> recognizeText(const QImage &image,
                                                                       std::stop_token stop) = 0;
};
