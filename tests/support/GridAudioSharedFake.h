#pragma once

#include "FakeMediaPlayer.h"
#include "LogCapture.h"
#include "library/attachments/GridAudioPlaybackController.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

// The application's one audio controller over a player the test drives. The controller keeps
// the first player it makes for the whole test program; each stand-in starts and ends idle, and
// collects the announcements made while it lives.
class GridAudioSharedFake
{
public:
    GridAudioSharedFake()
    {
        // Given again until the player is made, over whatever factory a launch gave.
        if (!made())
            GridAudioPlaybackController::setSharedPlayerFactory([] {
                auto player = std::make_unique<FakeMediaPlayer>();
                made() = player.get();
                return player;
            });
        playback().stop(/*silently=*/true);
    }
    ~GridAudioSharedFake() { playback().stop(/*silently=*/true); }

    static GridAudioPlaybackController &playback() { return GridAudioPlaybackController::shared(); }
    // Null until the first file played.
    static FakeMediaPlayer *player() { return made(); }

    // Starts a chip of its own on a file of its own; the chip's identifier.
    QUuid play() const
    {
        const QString path = m_folder.filePath(QStringLiteral("voice.m4a"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("audio");
        file.close();
        const QUuid chip = QUuid::createUuid();
        playback().toggle(chip, path);
        return chip;
    }

    QStringList announcements() const
    {
        static const QString prefix = QStringLiteral("audio chip announces: ");
        QStringList texts;
        for (const QString &line : m_log.lines())
            if (line.startsWith(prefix))
                texts.append(line.mid(prefix.size()));
        return texts;
    }

private:
    static FakeMediaPlayer *&made()
    {
        static FakeMediaPlayer *player = nullptr;
        return player;
    }

    QTemporaryDir m_folder;
    LogCapture m_log{QByteArrayLiteral("com.mirvo.app.Attachments")};
};
