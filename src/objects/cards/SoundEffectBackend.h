#pragma once

#include <functional>
#include <memory>

class QUrl;

// What a SoundEffectPlayer plays through: the machine's audio outputs, sound files loaded for
// playing, and the system beep. The program's is Qt Multimedia's; tests lend their own.
class SoundEffectBackend
{
public:
    // One sound file, loaded once and played again and again.
    class Effect
    {
    public:
        enum class Status { loading, ready, failed };

        virtual ~Effect() = default;
        virtual Status status() const = 0;
        virtual void play() = 0;
        virtual void stop() = 0;
        // From 0, silent, to 1, as loud as the file.
        virtual void setVolume(double volume) = 0;
        // `loaded` runs once, when loading ends either way; a later call replaces it. The
        // effect may be destroyed from within it.
        virtual void whenLoaded(std::function<void()> loaded) = 0;
    };

    virtual ~SoundEffectBackend() = default;
    virtual bool hasAudioOutput() const = 0;
    // Starts loading the file at `source`.
    virtual std::unique_ptr<Effect> load(const QUrl &source) = 0;
    virtual void beep() = 0;
};
