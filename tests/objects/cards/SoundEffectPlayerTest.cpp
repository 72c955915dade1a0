/*
 * Checks how the player loads, caches, plays and drops sounds, using a backend that logs requests
 * instead of making sound. An effect stays in loading until the test calls `finishLoading`, which
 * sets its status and runs the callback left with it. The player owns the backend and the fixture
 * keeps a plain pointer, so a test can steer loading and then compare and empty the log after each
 * step.
 */
#include "TestSupport.h"
#include "objects/cards/SoundEffectPlayer.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Status = SoundEffectBackend::Effect::Status;

// A backend that writes what is asked of it to one log, as "load drop.wav", "play drop.wav",
// "stop drop.wav", "beep"; its effects finish loading when the test says.
class LoggingBackend final : public SoundEffectBackend
{
public:
    class LoggedEffect final : public Effect
    {
    public:
        LoggedEffect(LoggingBackend &backend, QString name)
            : m_backend(backend), m_name(std::move(name))
        {}
        // Leaves the backend's list on destruction, so a later `finishLoading` does not reach a
        // dead effect; the backend must outlive its effects.
        ~LoggedEffect() override { std::erase(m_backend.m_loading, this); }

        Status status() const override { return m_status; }
        void play() override { m_backend.log.append(u"play " + m_name); }
        void stop() override { m_backend.log.append(u"stop " + m_name); }
        void setVolume(double) override {}
        void whenLoaded(std::function<void()> loaded) override { m_loaded = std::move(loaded); }

        void finishLoading(Status status)
        {
            m_status = status;
            // The status is set first so that the callback can read it. The callback is moved into
            // a local, so it runs once and survives even if it destroys this effect.
            if (const auto loaded = std::exchange(m_loaded, {}))
                loaded();
        }

    private:
        LoggingBackend &m_backend;
        QString m_name;
        Status m_status = Status::loading;
        std::function<void()> m_loaded;
    };

    bool hasAudioOutput() const override { return audioOutput; }
    std::unique_ptr<Effect> load(const QUrl &source) override
    {
        const QString name = source.fileName();
        log.append(u"load " + name);
        auto made = std::make_unique<LoggedEffect>(*this, name);
        m_loading.push_back(made.get());
        return made;
    }
    void beep() override { log.append(u"beep"_s); }

    // Ends the loading of every effect still loading.
    void finishLoading(Status status)
    {
        // The member list is emptied before the loop, so an effect that a callback destroys or
        // loads does not change the vector being walked.
        for (LoggedEffect *effect : std::exchange(m_loading, {}))
            effect->finishLoading(status);
    }

    bool audioOutput = true;
    QStringList log;

private:
    std::vector<LoggedEffect *> m_loading;
};

struct PlayerFixture
{
    PlayerFixture()
    {
        auto made = std::make_unique<LoggingBackend>();
        backend = made.get();
        player = std::make_unique<SoundEffectPlayer>(std::move(made));
        // The files have to exist, as a missing one is answered with a beep; the logging backend
        // uses only their names.
        writeBytes(path(u"drop.wav"_s), "RIFF");
        writeBytes(path(u"bell.wav"_s), "RIFF");
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    QStringList takeLog() { return std::exchange(backend->log, {}); }

    QTemporaryDir dir;
    LoggingBackend *backend;
    std::unique_ptr<SoundEffectPlayer> player;
};

} // namespace

TEST(SoundEffectPlayerTest, ACachedSoundStartsAgainFromItsBeginning)
{
    PlayerFixture f;
    f.player->play(f.path(u"drop.wav"_s));
    // Asked for again while the first load is under way, the sound is neither loaded twice nor
    // played twice afterwards.
    f.player->play(f.path(u"drop.wav"_s));
    EXPECT_EQ(f.takeLog(), QStringList{u"load drop.wav"_s}) << "nothing plays while it loads";
    f.backend->finishLoading(Status::ready);
    EXPECT_EQ(f.takeLog(), QStringList{u"play drop.wav"_s}) << "the first play, once";

    f.player->play(f.path(u"drop.wav"_s));
    EXPECT_EQ(f.takeLog(), (QStringList{u"stop drop.wav"_s, u"play drop.wav"_s}));

    // Released: stopped and forgotten, so the next play loads the file again.
    f.player->releaseCachedSounds();
    EXPECT_EQ(f.takeLog(), QStringList{u"stop drop.wav"_s});
    f.player->play(f.path(u"drop.wav"_s));
    EXPECT_EQ(f.takeLog(), QStringList{u"load drop.wav"_s});
}

TEST(SoundEffectPlayerTest, AMissingOrFailedFileBeepsAndIsTriedAgain)
{
    PlayerFixture f;
    f.player->play(f.path(u"gone.wav"_s));
    EXPECT_EQ(f.takeLog(), QStringList{u"beep"_s}) << "a missing file is never loaded";

    f.player->play(f.path(u"bell.wav"_s));
    f.backend->finishLoading(Status::failed);
    EXPECT_EQ(f.takeLog(), (QStringList{u"load bell.wav"_s, u"beep"_s}));
    f.player->play(f.path(u"bell.wav"_s));
    EXPECT_EQ(f.takeLog(), QStringList{u"load bell.wav"_s}) << "a failure is not kept";

    // Without an audio output nothing is loaded, played or beeped.
    f.backend->audioOutput = false;
    // bell.wav is still loading from the last play, so it is released and the log emptied before
    // the silent part begins.
    f.player->releaseCachedSounds();
    f.takeLog();
    f.player->play(f.path(u"drop.wav"_s));
    f.player->play(f.path(u"gone.wav"_s));
    EXPECT_TRUE(f.takeLog().isEmpty());
}
