#pragma once

#include <QtCore/QString>
#include <QtCore/qnamespace.h>
#include <memory>
#include <optional>

struct xkb_context;
struct xkb_keymap;

// What the keys of a keyboard type on each of its layouts, through xkbcommon, and which of
// them is its first Latin layout: with Russian and US layouts set up, the key that types "с"
// on the first also types "c" on the second, so a Ctrl shortcut keeps its key whichever
// layout is active. A layout counts as Latin when its keys type every letter a to z.
class LatinKeymap
{
public:
    // The keyboard's rules, model, layouts, variants and options, as X servers publish them
    // (layouts and variants comma-separated, one per group).
    struct Names
    {
        QString rules;
        QString model;
        QString layout;
        QString variant;
        QString options;

        bool operator==(const Names &) const = default;
    };

    // None when xkbcommon cannot make a keymap of the names.
    static std::unique_ptr<LatinKeymap> fromNames(const Names &names);
    ~LatinKeymap();
    LatinKeymap(const LatinKeymap &) = delete;
    LatinKeymap &operator=(const LatinKeymap &) = delete;

    // What the X11 keycode types on `layout`, at the Shift level when `modifiers` hold Shift.
    // No other modifier is applied: Ctrl would turn letters into control characters, and the
    // others pick levels a shortcut is not named by. None when the key types nothing there.
    std::optional<QString> keyLayoutCharacter(quint32 keycode, Qt::KeyboardModifiers modifiers,
                                              quint32 layout) const;
    // What the key's cap shows on `layout` without modifiers: what it types, and for a dead key
    // its accent standing alone ("^" for the dead circumflex). None when it shows nothing.
    std::optional<QString> keyCapCharacter(quint32 keycode, quint32 layout) const;
    // The same on the first Latin layout; none when no layout is Latin.
    std::optional<QString> character(quint32 keycode, Qt::KeyboardModifiers modifiers) const;

private:
    LatinKeymap(xkb_context *context, xkb_keymap *keymap);
    std::optional<quint32> findLatinLayout() const;

    xkb_context *m_context;
    xkb_keymap *m_keymap;
    std::optional<quint32> m_latinLayout;
};
