/*
 * Gets the media engine and the sound backend from libmirvo_media.so at run time, with silent
 * substitutes when the library does not give the entry point. Each entry point is looked up once,
 * at its first use, and the answer is kept, so a failed lookup is not repeated while the program
 * runs.
 */
#include "objects/media/MediaModule.h"

#include "objects/cards/SoundEffectBackend.h"
#include "platform/modules/ModuleLibrary.h"

#include <QtWidgets/QApplication>

namespace MediaModule {

namespace {

using EngineEntry = MediaEngine *(*)(bool showsPicture, MediaEngine::Events events);
using SoundEntry = SoundEffectBackend *(*)();

QFunctionPointer entry(const char *symbol)
{
    return ModuleLibrary::resolve(
        ModuleLibrary::candidates(QLatin1StringView("libmirvo_media.so")), symbol);
}

// A file no player can read.
class UnavailableEngine final : public MediaEngine
{
public:
    void play() override {}
    void pause() override {}
    void setPosition(qint64) override {}
    qint64 position() const override { return 0; }
    qint64 duration() const override { return -1; }
    MediaPlayback::State state() const override { return MediaPlayback::State::stopped; }
    // With no module the caller still gets an engine, and learns from this status, not from a null
    // pointer, that nothing will play.
    MediaPlayback::Status status() const override { return MediaPlayback::Status::invalid; }
    void setSource(const QString &) override {}
    void setMuted(bool) override {}
    bool hasAudioOutput() const override { return false; }
    VideoPicture picture() const override { return {}; }
};

// No audio output: sounds are silent; the beep still sounds.
class SilentBackend final : public SoundEffectBackend
{
public:
    bool hasAudioOutput() const override { return false; }
    // Null here means no effect was loaded, so callers must allow for it.
    std::unique_ptr<Effect> load(const QUrl &) override { return nullptr; }
    void beep() override { QApplication::beep(); }
};

std::unique_ptr<SoundEffectBackend> loadedSoundEffectBackend()
{
    // The cast is not checked: the module's function must have exactly the signature of
    // SoundEntry. The same holds for EngineEntry below.
    static const auto create = reinterpret_cast<SoundEntry>(entry("mirvoCreateSoundEffectBackend"));
    if (!create)
        return std::make_unique<SilentBackend>();
    return std::unique_ptr<SoundEffectBackend>(create());
}

// The module's backend, loaded with the first sound rather than with the player made at launch.
class DeferredBackend final : public SoundEffectBackend
{
public:
    // Merely asking for an audio output loads the module, just as loading a sound does.
    bool hasAudioOutput() const override { return loaded().hasAudioOutput(); }
    std::unique_ptr<Effect> load(const QUrl &source) override { return loaded().load(source); }
    // The module beeps through QApplication as well: no need to load it for that.
    void beep() override { QApplication::beep(); }

private:
    SoundEffectBackend &loaded() const
    {
        if (!m_backend)
            m_backend = loadedSoundEffectBackend();
        return *m_backend;
    }

    // Mutable because the const hasAudioOutput may be the first call and has to fill it.
    mutable std::unique_ptr<SoundEffectBackend> m_backend;
};

} // namespace

std::unique_ptr<MediaEngine> createEngine(bool showsPicture, MediaEngine::Events events)
{
    static const auto create = reinterpret_cast<EngineEntry>(entry("mirvoCreateMediaEngine"));
    // The substitute does not take `events`, so its caller gets no callbacks and has to read the
    // state itself.
    if (!create)
        return std::make_unique<UnavailableEngine>();
    // The module hands over a raw pointer, which the caller owns from here on.
    return std::unique_ptr<MediaEngine>(create(showsPicture, std::move(events)));
}

std::unique_ptr<SoundEffectBackend> createSoundEffectBackend()
{
    return std::make_unique<DeferredBackend>();
}

} // namespace MediaModule
