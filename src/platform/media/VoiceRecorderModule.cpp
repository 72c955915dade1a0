/*
 * Loads the recorder module on demand and falls back to a recorder that refuses every start.
 * create resolves the module's factory and passes it a callback bound to the staging folder,
 * through which the recorder asks for a fresh file for each take.
 */
#include "platform/media/VoiceRecorderModule.h"

#include "platform/media/VoiceRecorder.h"
#include "platform/modules/ModuleLibrary.h"
#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QFile>

namespace VoiceRecorderModule {

namespace {

using FileMaker = std::function<std::optional<QString>(const QUuid &requestID)>;
using Entry = VoiceRecorder *(*)(FileMaker makeFile);

class UnavailableVoiceRecorder final : public VoiceRecorder
{
public:
    void start(const QUuid &, std::function<void(StartResult)> answer) override
    {
        answer(StartResult::unavailable);
    }
    std::optional<VoiceRecording> stop(const QUuid &) override { return std::nullopt; }
    void cancel(const QUuid &) override {}
};

} // namespace

QString fileBase(const QString &stagingFolder, const QUuid &requestID)
{
    return stagingFolder + QStringLiteral("/mirvo-voice-") +
           requestID.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QString> makeRecordingFile(const QString &stagingFolder, const QUuid &requestID)
{
    const QString base = fileBase(stagingFolder, requestID);
    if (!PrivateTemporaryRoot(stagingFolder).ensure() ||
        !PrivateTemporaryRoot::createExclusiveFile(base + QStringLiteral(".mp4")))
        return std::nullopt;
    // Without the extension, because the recorder adds its own to the location it is given.
    return base;
}

std::unique_ptr<VoiceRecorder> create(const QString &stagingFolder)
{
    // Looked up once per process, so a failed lookup is kept too. The type must match the module's
    // extern "C" function, as the cast checks nothing.
    static const auto entry = reinterpret_cast<Entry>(
        ModuleLibrary::resolve(ModuleLibrary::candidates(QLatin1StringView("libmirvo_voice.so")),
                               "mirvoCreateVoiceRecorder"));
    if (!entry)
        return std::make_unique<UnavailableVoiceRecorder>();
    // The factory returns a plain new object, owned from here on.
    return std::unique_ptr<VoiceRecorder>(entry([stagingFolder](const QUuid &requestID) {
        return makeRecordingFile(stagingFolder, requestID);
    }));
}

} // namespace VoiceRecorderModule
