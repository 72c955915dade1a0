#pragma once

#include "platform/vision/TextRecognizer.h"

#include <QtCore/QStringList>
#include <memory>

// The text recognition module (libmirvo_ocr), loaded on the first image read: its engine and
// the libraries it brings are not loaded with the program. The first of the candidate files
// that loads is used; where none does, recognition is unavailable. Called from one thread at
// a time, as every recognizer.
class LoadedTextRecognizer final : public TextRecognizer
{
public:
    // The module beside the program, where it is installed, then where the system looks.
    LoadedTextRecognizer();
    explicit LoadedTextRecognizer(QStringList candidates);
    ~LoadedTextRecognizer() override;

    std::expected<QString, TextRecognitionError> recognizeText(const QImage &image,
                                                               std::stop_token stop) override;

private:
    TextRecognizer *loaded();

    QStringList m_candidates;
    std::unique_ptr<TextRecognizer> m_recognizer;
    bool m_loadTried = false;
};
