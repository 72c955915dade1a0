#pragma once

#include "model/preferences/CapturedShortcut.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <functional>
#include <optional>

class GlobalPressMonitor;
class PreferencesServices;
class QKeyEvent;

// What watches the keyboard while a shortcut is recorded: it pauses the global keys, then, as an
// application event filter (so only Mirvo's own windows are seen), takes the first key pressed
// with Shift, Ctrl, Alt or Meta as the shortcut and Escape or any left or right click as a
// cancel. Other keys and every click go on as usual. Both outcomes arrive on a later turn. When
// it goes, the shortcut preferences are applied again on the next turn, which ends the pause.
// A combination another program has grabbed never reaches Mirvo: a key the display's raw events
// show pressed while a Mirvo window has the keyboard, with no key event following, or where
// there are no raw events, modifiers held a moment with no key, is told as taken; the recording
// goes on.
class ShortcutCaptureMonitor final : public QObject
{
    Q_OBJECT

public:
    // How long a key seen only raw, or modifiers held alone, wait for the key event.
    static constexpr double rawKeyGraceSeconds = 0.3;
    static constexpr double modifiersAloneSeconds = 1;
    static constexpr qsizetype rememberedKeyEvents = 16;

    struct Outcomes
    {
        std::function<void(const CapturedShortcut &)> capture;
        std::function<void()> cancel;
        // Another program took the combination pressed.
        std::function<void()> taken;
    };

    ShortcutCaptureMonitor(PreferencesServices &services, Outcomes outcomes,
                           QObject *parent = nullptr);
    ~ShortcutCaptureMonitor() override;

    // The shortcut a key press records: its stored key, Shift, Ctrl, Alt and Meta only (Caps
    // Lock and the keypad dropped) and what the key types, lowercased. None for a key with none
    // of those modifiers or one that types nothing.
    static std::optional<CapturedShortcut> recorded(const QKeyEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finish(std::function<void()> outcome);
    void noteKeyEvent(const QKeyEvent &key);
    void handleRawKey(quint32 keycode, bool pressed);
    void reportTaken();

    PreferencesServices &m_services;
    Outcomes m_outcomes;
    GlobalPressMonitor *m_rawKeys = nullptr;
    // Key codes seen raw and not yet as key events, and the other way round.
    QList<quint32> m_rawOnly;
    QList<quint32> m_eventsOnly;
    QList<int> m_modifiersHeld;
    ScheduledWork m_modifiersAlone;
    bool m_finished = false;
};
