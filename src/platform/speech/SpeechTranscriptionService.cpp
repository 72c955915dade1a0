/*
 * Turns each transcription error into a sentence for the user, translated at the time of the call,
 * so the text follows the translators installed then.
 */
#include "platform/speech/SpeechTranscriptionService.h"

#include <QtCore/QCoreApplication>

QString SpeechTranscriptionService::describe(TranscriptionError error)
{
    // Without a default label the compiler can warn when a new error has no sentence here.
    switch (error) {
    case TranscriptionError::analyzerFailed:
        return QCoreApplication::translate("SpeechTranscriptionService",
                                           "The speech recognizer could not start.");
    case TranscriptionError::unsupportedLocale:
        return QCoreApplication::translate("SpeechTranscriptionService",
                                           "No speech model is installed for this language.");
    case TranscriptionError::modelUnavailable:
        return QCoreApplication::translate("SpeechTranscriptionService",
                                           "The speech model for this language is incomplete.");
    case TranscriptionError::audioReadFailed:
        return QCoreApplication::translate("SpeechTranscriptionService",
                                           "No audio could be read from the input.");
    }
    // Reached only by a value outside the enumerators, which gets an empty text.
    return {};
}
