#pragma once

#include "platform/speech/SpeechTranscriptionService.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <memory>

class MediaTool;

// A recorded file's transcript: the media tool decodes its sound into a private scratch file
// of 16 kHz mono samples, which the speech service reads; the scratch file goes afterwards.
// Answers on the main thread, never within the call; none once this object is gone.
class SpeechFileTranscription final : public QObject
{
    Q_OBJECT
public:
    SpeechFileTranscription(std::unique_ptr<SpeechTranscriptionService> service,
                            std::unique_ptr<MediaTool> tool, QObject *parent = nullptr);
    ~SpeechFileTranscription() override;

    void transcribeFile(const QString &path, SpeechTranscriptionService::FileAnswer answer);

private:
    struct Pending;
    std::unique_ptr<SpeechTranscriptionService> m_service;
    std::unique_ptr<MediaTool> m_tool;
    std::vector<std::shared_ptr<Pending>> m_pending;
};
