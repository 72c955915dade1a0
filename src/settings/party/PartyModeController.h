#pragma once

#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"
#include "settings/party/PartyModeSource.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <memory>

class NoteStore;
class PartySound;
class QWidget;
class Scheduler;

// The hidden party of the preferences window. Typing "glowburst" (any case, spaces allowed) or
// the key sequence F5 F5 F6 F6 F7 F3 F7 F3 N M while the window has the keyboard starts it: the
// start sound plays and the phase turns the rainbow once every 2 s, ticking 60 times a second.
// Any key or click in the window stops it (the key or click does nothing else), and so does
// closing the window; it also ends 15 s after the sound. The colour it stops at becomes the
// custom default colour of new notes. Main thread only.
class PartyModeController final : public QObject, public PartyModeSource
{
    Q_OBJECT

public:
    static constexpr double turnsPerSecond = 0.5;
    static constexpr double tickSeconds = 1.0 / 60;
    static constexpr double endsAfterSoundSeconds = 15;
    static constexpr double soundEndFadeSeconds = 0.6;
    static constexpr double stopFadeSeconds = 0.45;
    static constexpr qsizetype typedKept = 32;
    // Stored key numbers: F5, F5, F6, F6, F7, F3, F7, F3, N, M.
    static const QList<quint16> &keySequence();

    PartyModeController(NoteStore &store, Scheduler &scheduler, std::unique_ptr<PartySound> sound,
                        QObject *parent = nullptr);
    ~PartyModeController() override;

    std::optional<double> phase() const override { return m_phase; }
    // Hue `phase`, saturation 0.85, brightness 0.95, as six upper-case hex digits.
    static QString partyColorHex(double phase);

    // A key went down: true when the party takes it and it must go no further.
    bool handleKeyDown(std::optional<quint16> keyCode, const QString &characters);
    // A click in the window: true when it stopped the party and must go no further.
    bool handleMouseDown();
    void start();
    void stop();

    // Hears the keys and clicks of this window and its children, and its closing.
    void watch(QWidget &window);

Q_SIGNALS:
    void phaseChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tick();
    void scheduleTick();
    void playStartSound();
    void setPhase(std::optional<double> phase);
    bool followKeySequence(std::optional<quint16> keyCode);
    bool followTypedWord(const QString &characters);
    bool isSeenAlready(const QEvent &event, QWidget &receiver);

    NoteStore &m_store;
    Scheduler &m_scheduler;
    std::unique_ptr<PartySound> m_sound;
    QPointer<QWidget> m_window;

    std::optional<double> m_phase;
    std::optional<Clock::Instant> m_startedAt;
    QString m_typed;
    QList<quint16> m_sequenceMatched;
    bool m_soundPlaying = false;
    ScheduledWork m_tick;
    ScheduledWork m_soundEndFade;
    ScheduledWork m_autoStop;
    // The event last handed to the party: an unaccepted key or click reaches the parents too.
    const QEvent *m_lastEvent = nullptr;
    QPointer<QWidget> m_lastReceiver;
};
