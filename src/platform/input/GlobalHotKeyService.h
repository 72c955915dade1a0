#pragma once

#include "platform/input/KeyboardHold.h"
#include "platform/input/ModifierTapHold.h"

#include <QtCore/QObject>
#include <expected>
#include <memory>

// A key as the X server knows it: a core keycode and a modifier mask (Shift 1, Control 4,
// Mod1 8, Mod4 64). Caps Lock and Num Lock never take part.
struct HotKeyChord
{
    quint8 keyCode = 0;
    quint16 modifiers = 0;
    bool operator==(const HotKeyChord &) const = default;
};

enum class HotKeyError {
    Unavailable,  // this desktop gives no global keys (Wayland, offscreen)
    AlreadyTaken, // another program holds the key
    GrabFailed,   // the server refused for another reason
};

// Keys that reach the program while another one is in front. Each id holds at most one chord.
// While the keyboard is held, the hot keys still fire. From a press on, the display keeps every
// later key back until resumeKeyboard, so that what is typed right after a shortcut waits for
// what it opens; a keyboard hold taken before then receives those keys. Keys kept back, by a
// hot key or a tap, go on after keptBackLimitMs whatever the program does.
class GlobalHotKeyService : public QObject, public KeyboardHold, public ModifierTapHold
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isAvailable() const = 0;
    // Replaces what the id held. On failure the id holds nothing.
    virtual std::expected<void, HotKeyError> grab(quint32 id, HotKeyChord chord) = 0;
    virtual void releaseAll() = 0;
    // Every press is followed by one call, once its action has run; nothing happens when no
    // keys are kept back.
    virtual void resumeKeyboard() = 0;
    static constexpr int keptBackLimitMs = 1000;

    // The X11 service on the xcb platform; elsewhere one that reports itself unavailable.
    static std::unique_ptr<GlobalHotKeyService> createForPlatform();

Q_SIGNALS:
    // One per physical press; key repeats do not count.
    void pressed(quint32 id, bool mouseButtonHeld);
};

// The service of a desktop without global keys: every grab answers Unavailable.
class UnavailableGlobalHotKeyService final : public GlobalHotKeyService
{
    Q_OBJECT
public:
    using GlobalHotKeyService::GlobalHotKeyService;

    bool isAvailable() const override { return false; }
    std::expected<void, HotKeyError> grab(quint32, HotKeyChord) override
    {
        return std::unexpected(HotKeyError::Unavailable);
    }
    void releaseAll() override {}
    void resumeKeyboard() override {}
    void watchTaps(const QList<quint32> &, int, int) override {}
    void unwatchTaps() override {}
    void letTapGo() override {}
    bool holdKeyboard(QWindow &) override { return false; }
    void releaseKeyboard() override {}
};
