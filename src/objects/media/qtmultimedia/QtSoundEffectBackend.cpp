/*
 * Loads and plays one sound per effect object through QSoundEffect, and answers whether the
 * machine has any audio output. load() returns at once with a wrapper whose source may still be
 * loading; a caller reads status() or leaves a callback with whenLoaded(). The wrapper owns the
 * QSoundEffect by hand rather than as a value, because the callback may destroy the wrapper while
 * the effect is still emitting its signal.
 */
#include "objects/media/qtmultimedia/QtSoundEffectBackend.h"

#include <QtCore/QUrl>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QMediaDevices>
#include <QtMultimedia/QSoundEffect>
#include <QtWidgets/QApplication>

namespace {

class QtSoundEffect final : public SoundEffectBackend::Effect
{
public:
    explicit QtSoundEffect(const QUrl &source) : m_effect(new QSoundEffect)
    {
        m_effect->setSource(source);
    }
    ~QtSoundEffect() override
    {
        // Cuts the status connection first: its lambda holds this wrapper's address, and the
        // effect outlives the wrapper until the event loop deletes it.
        m_effect->disconnect();
        m_effect->stop();
        // The wrapper may go inside the effect's own signal: the effect itself goes later.
        m_effect->deleteLater();
    }

    Status status() const override
    {
        switch (m_effect->status()) {
        case QSoundEffect::Ready:
            return Status::ready;
        case QSoundEffect::Error:
            return Status::failed;
        // An effect with no source yet counts as loading, so a waiting caller keeps waiting.
        case QSoundEffect::Null:
        case QSoundEffect::Loading:
            break;
        }
        return Status::loading;
    }
    void play() override { m_effect->play(); }
    void stop() override { m_effect->stop(); }
    void setVolume(double volume) override { m_effect->setVolume(float(volume)); }
    // Calls back once, on the next change to ready or failed. A sound that has finished loading
    // before this call sends no such change, so status() is the way to learn of it.
    void whenLoaded(std::function<void()> loaded) override
    {
        m_loaded = std::move(loaded);
        // A later call replaces the callback and keeps the one connection, so a status change is
        // not handled twice.
        if (m_watching)
            return;
        m_watching = QObject::connect(m_effect, &QSoundEffect::statusChanged, m_effect, [this] {
            if (status() == Status::loading || !m_loaded)
                return;
            // Taken first: the call may destroy this wrapper.
            const auto loaded = std::exchange(m_loaded, {});
            loaded();
        });
    }

private:
    QSoundEffect *m_effect;
    std::function<void()> m_loaded;
    QMetaObject::Connection m_watching;
};

} // namespace

bool QtSoundEffectBackend::hasAudioOutput() const
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

std::unique_ptr<SoundEffectBackend::Effect> QtSoundEffectBackend::load(const QUrl &source)
{
    return std::make_unique<QtSoundEffect>(source);
}

void QtSoundEffectBackend::beep()
{
    QApplication::beep();
}

// The module's entry point (MediaModule).
extern "C" SoundEffectBackend *mirvoCreateSoundEffectBackend()
{
    return new QtSoundEffectBackend();
}
