#pragma once

#include "model/preferences/JotDoubleTapModifier.h"
#include "windows/manager/ModifierDoubleTap.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <functional>
#include <optional>

class ActiveDesktopWindow;
class GlobalPressMonitor;
class ModifierTapHold;

// Runs an action on a double tap of one modifier key (left or right alike), in any program
// where the display's raw keys can be read, else while this program is in front. Any other
// key, another modifier going down or up, or another window becoming active cancels a
// half-done double tap. Events go on to the windows unchanged; with a tap hold, the keys typed
// right after a second tap's release wait for the action, and then go on to what it opened.
class JotDoubleTapMonitor : public QObject
{
    Q_OBJECT
public:
    // Without a raw key source (or one that has none) only the program's own keys are seen.
    // The tap hold serves the raw keys alone.
    explicit JotDoubleTapMonitor(QObject *parent = nullptr, GlobalPressMonitor *rawKeys = nullptr,
                                 ActiveDesktopWindow *desktop = nullptr,
                                 ModifierTapHold *tapHold = nullptr);
    ~JotDoubleTapMonitor() override;

    // Replaces whatever was watched; `Off` watches nothing.
    void start(JotDoubleTapModifier modifier, std::function<void()> action);
    void stop();
    JotDoubleTapModifier modifier() const { return m_modifier; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isWatchedKey(int key) const;
    void startRawKeys();
    void handleRawKey(quint32 keycode, quint32 timeMs, bool pressed);
    void handleRawRelease(double at);
    void cancelRawTap();
    // A press in another active window than the last one starts afresh.
    void resetOnActiveWindowChange();

    JotDoubleTapModifier m_modifier = JotDoubleTapModifier::Off;
    std::function<void()> m_action;
    ModifierDoubleTap m_tap;
    bool m_filtering = false;
    QMetaObject::Connection m_activation;
    GlobalPressMonitor *m_rawKeys = nullptr;
    ModifierTapHold *m_tapHold = nullptr;
    ActiveDesktopWindow *m_desktop = nullptr;
    QMetaObject::Connection m_rawConnection;
    QList<quint32> m_watchedCodes;
    QList<quint32> m_modifierCodes;
    // The server's 32-bit clock unwrapped: differences are taken modulo 2^32.
    std::optional<quint32> m_lastRawTime;
    QSet<quint32> m_keysDown; // as their raw presses and releases tell
    quint64 m_rawMilliseconds = 0;
    std::optional<quint64> m_activeWindow;
};
