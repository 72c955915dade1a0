#pragma once

#include "platform/speech/SpeechTranscriptionService.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <expected>

class QLocale;

// The speech models installed with the engine: one folder per language under the engine's
// model directory ("en-us": an acoustic model folder, a language model ".lm.bin" and a
// pronunciation dictionary ".dict"). A locale takes the folder of its language and region,
// else one of its language alone.
struct SpeechModel
{
    QString acousticModel;
    QString languageModel;
    QString dictionary;
};

namespace SpeechModels {

// The engine's model directory, as the build found it.
QString directory();
// The language folders of `directory`, sorted.
QStringList languages(const QString &directory);
// The folder name that serves the locale, or empty.
QString languageFor(const QLocale &locale, const QStringList &languages);
// unsupportedLocale without a folder for the locale, modelUnavailable when it is incomplete.
std::expected<SpeechModel, SpeechTranscriptionService::TranscriptionError>
modelFor(const QLocale &locale, const QString &directory);

} // namespace SpeechModels
