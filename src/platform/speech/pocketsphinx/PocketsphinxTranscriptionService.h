#pragma once

#include "platform/speech/SpeechTranscriptionService.h"

#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <memory>

// SpeechTranscriptionService over pocketsphinx with the model of the locale's language from the
// model directory. Decoders load and decode on threads of their own.
class PocketsphinxTranscriptionService final : public SpeechTranscriptionService
{
public:
    PocketsphinxTranscriptionService(QString modelDirectory, QLocale locale);
    ~PocketsphinxTranscriptionService() override;

    void startLiveSession(const SpeechAudioFormat &input, TextHandler partial, TextHandler final,
                          LiveAnswer answer) override;
    void transcribeSamples(const QString &rawPath, FileAnswer answer) override;

    // Final phrases trimmed and joined by one space.
    static QString joinPhrases(const QStringList &phrases);

private:
    QString m_modelDirectory;
    QLocale m_locale;
    // Answers go through it: none comes once the service is gone.
    std::unique_ptr<QObject> m_context;
};
