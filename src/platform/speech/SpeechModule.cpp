#include "platform/speech/SpeechModule.h"

#include "platform/modules/ModuleLibrary.h"
#include "platform/speech/MicrophoneSource.h"
#include "platform/speech/SpeechModels.h"
#include "platform/speech/SpeechTranscriptionService.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>

namespace SpeechModule {

namespace {

class UnavailableTranscriptionService final : public SpeechTranscriptionService
{
public:
    void startLiveSession(const SpeechAudioFormat &, TextHandler, TextHandler,
                          LiveAnswer answer) override
    {
        // Queued on the application object, as this class is no QObject, to keep the promise that
        // answers never come within the call.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [answer = std::move(answer)] {
                answer(std::unexpected(TranscriptionError::modelUnavailable));
            },
            Qt::QueuedConnection);
    }
    void transcribeSamples(const QString &, FileAnswer answer) override
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [answer = std::move(answer)] {
                answer(std::unexpected(TranscriptionError::modelUnavailable));
            },
            Qt::QueuedConnection);
    }
};

class NoMicrophone final : public MicrophoneSource
{
public:
    // Rate and channels stay 0, so isUsable() is false and a caller can tell before start() that
    // there is no input.
    SpeechAudioFormat inputFormat() override { return {}; }
    std::expected<void, QString> start(std::function<void(SpeechAudioBuffer)>) override
    {
        return std::unexpected(
            QCoreApplication::translate("SpeechModule", "No microphone is connected."));
    }
    void stop() override {}
};

// The cast is unchecked: the symbol must name a function that takes nothing and returns a Made
// pointer, so type and name have to be changed together with the module. Null comes back when the
// symbol is not resolved or the function itself returns null.
template<typename Made> Made *fromModule(const char *symbol)
{
    using Entry = Made *(*)();
    const auto entry = reinterpret_cast<Entry>(ModuleLibrary::resolve(
        ModuleLibrary::candidates(QLatin1StringView("libmirvo_speech.so")), symbol));
    return entry ? entry() : nullptr;
}

} // namespace

std::unique_ptr<SpeechTranscriptionService> createTranscriptionService()
{
    // The module hands over a raw pointer, which is owned from here on and deleted through the
    // interface's virtual destructor.
    if (SpeechTranscriptionService *service =
            fromModule<SpeechTranscriptionService>("mirvoCreateSpeechTranscriptionService"))
        return std::unique_ptr<SpeechTranscriptionService>(service);
    return std::make_unique<UnavailableTranscriptionService>();
}

std::unique_ptr<MicrophoneSource> createMicrophoneSource()
{
    if (MicrophoneSource *source = fromModule<MicrophoneSource>("mirvoCreateMicrophoneSource"))
        return std::unique_ptr<MicrophoneSource>(source);
    return std::make_unique<NoMicrophone>();
}

bool hasLanguageForUser()
{
    // Only a matching folder is looked for, not its contents: with files missing this is still
    // true, and modelFor() then answers modelUnavailable.
    return !SpeechModels::languageFor(QLocale::system(),
                                      SpeechModels::languages(SpeechModels::directory()))
                .isEmpty();
}

} // namespace SpeechModule
