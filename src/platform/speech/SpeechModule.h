#pragma once

#include <memory>

class MicrophoneSource;
class SpeechTranscriptionService;

// The speech module (libmirvo_speech): pocketsphinx and the microphone over Qt Multimedia,
// loaded with the first dictation or transcript. Without the module the service answers
// `modelUnavailable` and the microphone has no input.
namespace SpeechModule {

std::unique_ptr<SpeechTranscriptionService> createTranscriptionService();
std::unique_ptr<MicrophoneSource> createMicrophoneSource();
// Whether a model serves the user's locale; reads folders only, loads nothing.
bool hasLanguageForUser();

} // namespace SpeechModule
