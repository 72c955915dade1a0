#pragma once

#include "platform/media/MediaPlayer.h"

#include <QtCore/QList>
#include <QtGui/QImage>

// A player the test drives: it plays, pauses, seeks and loads at once, reports what it is told
// and records the positions and files asked for.
class FakeMediaPlayer final : public MediaPlayer
{
public:
    explicit FakeMediaPlayer(const QString &path = {}, QObject *parent = nullptr)
        : MediaPlayer(parent), m_source(path)
    {}

    void play() override { setState(State::playing); }
    void pause() override
    {
        if (m_state == State::playing)
            setState(State::paused);
    }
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
    void setSource(const QString &path) override
    {
        sources.append(path);
        m_source = path;
        m_position = 0;
    }
    QString source() const override { return m_source; }
    bool isMuted() const override { return m_muted; }
    void setMuted(bool muted) override
    {
        m_muted = muted;
        Q_EMIT mutedChanged();
    }
    VideoPicture videoPicture() const override
    {
        if (m_picture.isNull())
            return {};
        return [picture = m_picture] { return picture; };
    }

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
    void reach(qint64 milliseconds)
    {
        m_position = milliseconds;
        Q_EMIT positionChanged(milliseconds);
    }
    // A picture of one colour, as the decoder would hand it out.
    void showFrame(const QImage &picture)
    {
        m_picture = picture;
        Q_EMIT videoPictureChanged();
    }

    QList<qint64> seeks;
    // Every file set after the first, an empty one for a release.
    QList<QString> sources;

private:
    QString m_source;
    qint64 m_position = 0;
    qint64 m_duration = 0;
    State m_state = State::stopped;
    Status m_status = Status::loading;
    bool m_muted = false;
    QImage m_picture;
};
