/*
 * Creates the pocketsphinx service, with the system locale and the shared model directory, and the
 * Qt microphone source, handing each to the caller as a plain pointer without keeping it.
 */
#include "platform/speech/SpeechModels.h"
#include "platform/speech/pocketsphinx/PocketsphinxTranscriptionService.h"
#include "platform/speech/pocketsphinx/QtMicrophoneSource.h"

#include <QtCore/QLocale>

// The speech module's entry points, found by name (SpeechModule).
extern "C" Q_DECL_EXPORT SpeechTranscriptionService *mirvoCreateSpeechTranscriptionService()
{
    return new PocketsphinxTranscriptionService(SpeechModels::directory(), QLocale::system());
}

extern "C" Q_DECL_EXPORT MicrophoneSource *mirvoCreateMicrophoneSource()
{
    return new QtMicrophoneSource;
}
