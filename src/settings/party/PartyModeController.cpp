/*
 * Listens for a secret word or key sequence in one window and runs a colour cycle until a key, a
 * click, closing the window or a timer ends it. Events come through eventFilter to handleKeyDown
 * and handleMouseDown, which call start and stop. While the party runs, tick derives the phase
 * from the clock and setPhase announces it. A set m_phase is what marks the party as running, so
 * stop reads its colour from there before clearing it.
 */
#include "settings/party/PartyModeController.h"

#include "model/values/AssignIfChanged.h"
#include "platform/input/KeyEventCode.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/services/PartySound.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <cmath>

namespace {

constexpr auto triggerWord = "glowburst";

} // namespace

const QList<quint16> &PartyModeController::keySequence()
{
    static const QList<quint16> sequence{96, 96, 97, 97, 98, 99, 98, 99, 45, 46};
    return sequence;
}

PartyModeController::PartyModeController(NoteStore &store, Scheduler &scheduler,
                                         std::unique_ptr<PartySound> sound, QObject *parent)
    : QObject(parent), m_store(store), m_scheduler(scheduler), m_sound(std::move(sound))
{}

PartyModeController::~PartyModeController() = default;

QString PartyModeController::partyColorHex(double phase)
{
    // name returns the colour with a leading #, which mid(1) removes.
    return QColor::fromHsvF(float(phase), 0.85f, 0.95f).name(QColor::HexRgb).mid(1).toUpper();
}

bool PartyModeController::handleKeyDown(std::optional<quint16> keyCode,
                                        const QString &characters)
{
    // The key that stops the party is swallowed, and both matchers are emptied so that it cannot
    // count towards the next start.
    if (m_phase) {
        stop();
        m_typed.clear();
        m_sequenceMatched.clear();
        return true;
    }
    // Both matchers follow the same key unless the sequence is completed by it, in which case the
    // word is not looked at.
    if (followKeySequence(keyCode) || followTypedWord(characters)) {
        start();
        m_typed.clear();
        m_sequenceMatched.clear();
        return true;
    }
    return false;
}

bool PartyModeController::followKeySequence(std::optional<quint16> keyCode)
{
    const QList<quint16> &sequence = keySequence();
    if (!keyCode || !sequence.contains(*keyCode)) {
        m_sequenceMatched.clear();
        return false;
    }
    // The size check comes first because at() needs a valid index. After F5 F5 a third F5 is not
    // the expected F6, so the match falls back to that one F5, and another F5 is needed before F6
    // fits.
    if (m_sequenceMatched.size() >= sequence.size() ||
        *keyCode != sequence.at(m_sequenceMatched.size())) {
        // A repeated first key may begin the sequence again.
        m_sequenceMatched.clear();
        if (*keyCode == sequence.first())
            m_sequenceMatched.append(*keyCode);
        return false;
    }
    m_sequenceMatched.append(*keyCode);
    return m_sequenceMatched == sequence;
}

bool PartyModeController::followTypedWord(const QString &characters)
{
    // Keys without text, such as the function keys, leave the typed letters as they are.
    if (characters.isEmpty())
        return false;
    const bool plain = std::all_of(characters.begin(), characters.end(), [](QChar c) {
        return c.isLetterOrNumber() || c == u' ';
    });
    if (!plain)
        return false;
    m_typed += characters;
    // Bounds the memory of typed text. The word has 9 letters, so 32 characters leave room for 23
    // spaces in between.
    if (m_typed.size() > typedKept)
        m_typed = m_typed.right(typedKept);
    // "Glow Burst" is compared as "glowburst"; only the end has to match, so earlier typing does
    // no harm.
    return m_typed.toLower().remove(u' ').endsWith(QLatin1String(triggerWord));
}

bool PartyModeController::handleMouseDown()
{
    if (!m_phase)
        return false;
    stop();
    return true;
}

void PartyModeController::start()
{
    if (m_phase)
        return;
    // Has to be set before tick, which returns at once without it. That first tick sets the phase,
    // and from then on the party counts as running.
    m_startedAt = m_scheduler.clock().monotonicNow();
    tick();
    scheduleTick();
    playStartSound();
}

void PartyModeController::stop()
{
    if (!m_phase)
        return;
    m_tick.cancel();
    m_startedAt.reset();
    const QString hex = partyColorHex(*m_phase);
    // Two changes, as a user would make them: both reach the file and sync.
    AppPreferences preferences = m_store.preferences();
    preferences.customDefaultColorHex = hex;
    m_store.setPreferences(preferences);
    // Read back from the store, so that the second change builds on what the store holds after the
    // first.
    preferences = m_store.preferences();
    preferences.lastCustomDefaultColorHex = hex;
    m_store.setPreferences(preferences);
    setPhase(std::nullopt);
    m_autoStop.cancel();
    m_soundEndFade.cancel();
    // The flag is set only after play returned a length, so m_sound is not null here; clearing it
    // in the same step allows a single fade.
    if (std::exchange(m_soundPlaying, false))
        m_sound->fadeOut(stopFadeSeconds);
}

void PartyModeController::tick()
{
    if (!m_startedAt)
        return;
    const double elapsed =
        std::chrono::duration<double>(m_scheduler.clock().monotonicNow() - *m_startedAt).count();
    // Measured from the start and not counted in ticks, so late ticks do not slow the colours.
    // After 3 s there are 1.5 turns, which gives phase 0.5.
    const double turns = elapsed * turnsPerSecond;
    setPhase(turns - std::floor(turns));
}

void PartyModeController::scheduleTick()
{
    // Each tick books the next one, and m_tick holds the pending one so that stop can break the
    // chain.
    m_tick = m_scheduler.schedule(Clock::seconds(tickSeconds), this, [this] {
        tick();
        scheduleTick();
    });
}

void PartyModeController::playStartSound()
{
    m_autoStop.cancel();
    const std::optional<double> length = m_sound ? m_sound->play() : std::nullopt;
    // Without its sound the party runs until a key or a click.
    if (!length)
        return;
    m_soundPlaying = true;
    // A 4 s sound begins to fade at 3.4 s and the party stops at 19 s. For a sound shorter than
    // the fade the maximum keeps the delay from going negative.
    m_soundEndFade = m_scheduler.schedule(
        Clock::seconds(std::max(*length - soundEndFadeSeconds, 0.0)), this, [this] {
            if (m_soundPlaying)
                m_sound->fadeOut(soundEndFadeSeconds);
        });
    m_autoStop = m_scheduler.schedule(Clock::seconds(*length + endsAfterSoundSeconds), this,
                                      [this] { stop(); });
}

void PartyModeController::setPhase(std::optional<double> phase)
{
    if (assignIfChanged(m_phase, phase))
        Q_EMIT phaseChanged();
}

void PartyModeController::watch(QWidget &window)
{
    // One window is watched at a time: a new one replaces the last, and the same one again changes
    // nothing.
    if (!assignIfChanged(m_window, &window))
        return;
    // Keys go to the focused child: the application's filter sees them first.
    qApp->installEventFilter(this);
}

// An unaccepted key press is offered to the parent widgets as well, and without this check one
// typed letter would be counted several times. The address alone is not enough, since a later
// event may reuse it, so the receiver must also be an ancestor of the last one. Both are recorded
// on each call, which lets the check follow the event up several levels.
bool PartyModeController::isSeenAlready(const QEvent &event, QWidget &receiver)
{
    // The same event passing up to a parent of the widget it was last handed to.
    const bool seen = &event == m_lastEvent && m_lastReceiver && m_lastReceiver != &receiver &&
                      receiver.isAncestorOf(m_lastReceiver);
    m_lastEvent = &event;
    m_lastReceiver = &receiver;
    return seen;
}

bool PartyModeController::eventFilter(QObject *watched, QEvent *event)
{
    // An application-wide filter also sees objects that are not widgets, and other windows; those
    // pass untouched.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!m_window || !widget || widget->window() != m_window)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto &key = static_cast<const QKeyEvent &>(*event);
        // A modifier pressed alone neither stops the party nor breaks the sequence, so Shift can
        // be used for capitals.
        if (KeyCodeMap::isModifierKey(key.key()) || isSeenAlready(*event, *widget))
            return false;
        return handleKeyDown(KeyCodeMap::storedKeyCode(key), key.text());
    }
    case QEvent::MouseButtonPress:
    // Qt delivers the second press of a double click as this type, so it has to be handled like a
    // press.
    case QEvent::MouseButtonDblClick:
        if (isSeenAlready(*event, *widget))
            return false;
        return handleMouseDown();
    case QEvent::Close:
        // The window manager's close button: the party ends and the window still closes.
        if (widget == m_window)
            stop();
        return false;
    default:
        return false;
    }
}
