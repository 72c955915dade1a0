/*
 * Implements MediaPlayer without any real media, so a test sets state, status, duration and
 * position by hand. Each change is stored before its signal goes out, so a slot that asks the
 * player back reads the new value.
 */
#pragma once

#include "objects/media/MediaPlayer.h"

#include <QtCore/QList>

// A player the test drives: it plays, pauses and seeks at once, reports what it is told and
// records the positions asked for.
class FakeMediaPlayer final : public MediaPlayer
{
public:
    using MediaPlayer::MediaPlayer;

    void play() override { setState(State::playing); }
    void pause() override { setState(State::paused); }
    void setPosition(qint64 milliseconds) override
    {
        seeks.append(milliseconds);
        m_position = milliseconds;
        Q_EMIT positionChanged(milliseconds);
    }
    qint64 position() const override { return m_position; }
    qint64 duration() const override { return m_duration; }
    State state() const override { return m_state; }
    Status status() const override { return m_status; }

    // Stores the duration and the ready status before either signal, so a durationChanged handler
    // already sees a ready player.
    void load(qint64 duration)
    {
        m_duration = duration;
        m_status = Status::ready;
        Q_EMIT durationChanged(duration);
        Q_EMIT statusChanged();
    }
    void setStatus(Status status)
    {
        m_status = status;
        Q_EMIT statusChanged();
    }
    void setState(State state)
    {
        m_state = state;
        Q_EMIT stateChanged();
    }
    // Stands for playback arriving at a position: it signals like setPosition but leaves seeks
    // alone.
    void reach(qint64 milliseconds)
    {
        m_position = milliseconds;
        Q_EMIT positionChanged(milliseconds);
    }

    QList<qint64> seeks;

private:
    qint64 m_position = 0;
    qint64 m_duration = 0;
    State m_state = State::stopped;
    Status m_status = Status::loading;
};
