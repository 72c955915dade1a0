#pragma once

#include "platform/vision/TextRecognizer.h"

#include <memory>

namespace tesseract {
class TessBaseAPI;
}

// Text recognition with libtesseract's LSTM engine and its English data. Built as a module of
// its own (libmirvo_ocr), which the program loads on the first image it reads: the engine and
// the libraries it brings cost nothing until then.
class TesseractTextRecognizer final : public TextRecognizer
{
public:
    // `dataFolder` holds "eng.traineddata"; empty, the folder the library was installed with.
    explicit TesseractTextRecognizer(QString dataFolder = {});
    ~TesseractTextRecognizer() override;
    TesseractTextRecognizer(const TesseractTextRecognizer &) = delete;
    TesseractTextRecognizer &operator=(const TesseractTextRecognizer &) = delete;

    std::expected<QString, TextRecognitionError> recognizeText(const QImage &image,
                                                               std::stop_token stop) override;

private:
    // Started on first use, on the thread that recognises; null when it could not start. The
    // data is loaded once: a failed start is not tried again.
    tesseract::TessBaseAPI *engine();

    QString m_dataFolder;
    std::unique_ptr<tesseract::TessBaseAPI> m_engine;
    bool m_engineTried = false;
};
