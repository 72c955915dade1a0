#include "platform/input/LatinKeymap.h"
#include "platform/input/ShortcutKeyCharacter.h"

#include <QtGui/QKeyEvent>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// X11 keycodes: the evdev number of the key plus 8.
constexpr quint32 key3 = 12;
constexpr quint32 keyC = 54;
constexpr quint32 keyQ = 24;
constexpr quint32 keyD = 40;
constexpr quint32 keyY = 29; // Z on a German keyboard
constexpr quint32 key1 = 10;
constexpr quint32 leftArrow = 113;
// The X11 state bits of Shift and Control, and the second layout in bits 13 and 14.
constexpr quint32 x11Shift = 0x1;
constexpr quint32 x11Control = 0x4;
constexpr quint32 x11SecondLayout = 1u << 13;

LatinKeymap::Names layouts(const char *layout)
{
    return {QStringLiteral("evdev"), QStringLiteral("pc105"), QString::fromLatin1(layout), {}, {}};
}

std::unique_ptr<LatinKeymap> keymapOf(const char *layout)
{
    std::unique_ptr<LatinKeymap> keymap = LatinKeymap::fromNames(layouts(layout));
    EXPECT_NE(keymap, nullptr) << layout;
    return keymap;
}

TEST(LatinKeymap, AKeyTypesWhatTheFirstLatinLayoutGivesIt)
{
    struct Case
    {
        const char *layout;
        quint32 keycode;
        Qt::KeyboardModifiers modifiers;
        std::optional<QString> typed;
    };
    const Case cases[] = {
        {"us", keyC, Qt::NoModifier, u"c"_s},
        {"us", keyC, Qt::ShiftModifier, u"C"_s},
        {"us", key1, Qt::ShiftModifier, u"!"_s},
        // Ctrl picks no level and makes no control character.
        {"us", keyC, Qt::ControlModifier | Qt::ShiftModifier, u"C"_s},
        // The Cyrillic layout comes first but has no Latin letters: the US one answers.
        {"ru,us", keyC, Qt::NoModifier, u"c"_s},
        {"ru,us", keyD, Qt::ShiftModifier, u"D"_s},
        // A Latin layout of its own order: the key where A sits.
        {"fr", keyQ, Qt::NoModifier, u"a"_s},
        {"us", leftArrow, Qt::NoModifier, std::nullopt},
        // No layout with every Latin letter: nothing to name shortcuts by.
        {"ru", keyC, Qt::NoModifier, std::nullopt},
    };
    for (const Case &c : cases) {
        const std::unique_ptr<LatinKeymap> keymap = keymapOf(c.layout);
        ASSERT_NE(keymap, nullptr);
        EXPECT_EQ(keymap->character(c.keycode, c.modifiers), c.typed)
            << c.layout << " " << c.keycode;
    }
}

TEST(LatinKeymap, AKeyTypesWhatTheGivenLayoutGivesIt)
{
    const std::unique_ptr<LatinKeymap> keymap = keymapOf("us,de");
    ASSERT_NE(keymap, nullptr);
    EXPECT_EQ(keymap->keyLayoutCharacter(keyY, Qt::NoModifier, 0), u"y"_s);
    EXPECT_EQ(keymap->keyLayoutCharacter(keyY, Qt::NoModifier, 1), u"z"_s);
    EXPECT_EQ(keymap->keyLayoutCharacter(keyY, Qt::ShiftModifier, 1), u"Z"_s);
    EXPECT_EQ(keymap->keyLayoutCharacter(key3, Qt::ShiftModifier, 1), u"§"_s);
}

TEST(LatinKeymap, UnknownNamesMakeNoKeymap)
{
    EXPECT_EQ(LatinKeymap::fromNames(layouts("no-such-layout")), nullptr);
}

// A key event as the X server sends it: the keycode, the X11 state with its layout, and what
// Qt makes of them.
struct Press
{
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 keycode = 0;
    quint32 state = 0;
    QString text;
    QEvent::Type type = QEvent::KeyPress;
};

std::optional<QChar> characterOf(const Press &press, const LatinKeymap *keymap)
{
    const QKeyEvent event(press.type, press.key, press.modifiers, press.keycode, 0, press.state,
                          press.text);
    return KeyCodeMap::shortcutKeyCharacter(event, keymap);
}

TEST(ShortcutKeyCharacter, TheEventsOwnKeyComesBeforeTheFirstLatinLayout)
{
    const std::unique_ptr<LatinKeymap> usGerman = keymapOf("us,de");
    const std::unique_ptr<LatinKeymap> russianUS = keymapOf("ru,us");
    ASSERT_TRUE(usGerman && russianUS);
    constexpr auto ctrl = Qt::ControlModifier;
    constexpr auto ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    struct Case
    {
        const char *name;
        const LatinKeymap *keymap;
        Press press;
        std::optional<QChar> expected;
    };
    const Case cases[] = {
        // German active: the key that types Z there is Ctrl+Z, not the US layout's Y.
        {"de Ctrl+Z",
         usGerman.get(),
         {Qt::Key_Z, ctrl, keyY, x11Control | x11SecondLayout, u"\x1a"_s},
         QChar(u'z')},
        {"de Ctrl+Z released",
         usGerman.get(),
         {Qt::Key_Z, ctrl, keyY, x11Control | x11SecondLayout, {}, QEvent::KeyRelease},
         QChar(u'z')},
        {"de Ctrl+Z offered to shortcuts",
         usGerman.get(),
         {Qt::Key_Z, ctrl, keyY, x11Control | x11SecondLayout, {}, QEvent::ShortcutOverride},
         QChar(u'z')},
        // A key Qt names by nothing: the event's own layout still comes first.
        {"de Ctrl+Z unnamed",
         usGerman.get(),
         {Qt::Key_unknown, ctrl, keyY, x11Control | x11SecondLayout},
         QChar(u'z')},
        // "§" is no shortcut character; the key without Shift on the same layout types "3".
        {"de Ctrl+Shift+3",
         usGerman.get(),
         {Qt::Key_section, ctrlShift, key3, x11Control | x11Shift | x11SecondLayout, u"§"_s},
         QChar(u'3')},
        // Cyrillic active: the Latin layout names the key, at the Shift level when held.
        {"ru Ctrl+С", russianUS.get(), {0x441, ctrl, keyC, x11Control}, QChar(u'c')},
        {"ru Ctrl+Shift+С",
         russianUS.get(),
         {0x421, ctrlShift, keyC, x11Control | x11Shift},
         QChar(u'c')},
        {"Ctrl+Shift+Z folds case",
         usGerman.get(),
         {Qt::Key_Z, ctrlShift, 52, x11Control | x11Shift},
         QChar(u'z')},
        {"Ctrl+Space", usGerman.get(), {Qt::Key_Space, ctrl, 65, x11Control}, QChar(u' ')},
        {"Ctrl+Return",
         usGerman.get(),
         {Qt::Key_Return, ctrl, 36, x11Control, u"\r"_s},
         std::nullopt},
        {"Ctrl+Left", usGerman.get(), {Qt::Key_Left, ctrl, leftArrow, x11Control}, std::nullopt},
        {"no Ctrl",
         usGerman.get(),
         {Qt::Key_Z, Qt::ShiftModifier, keyY, x11Shift, u"Z"_s},
         std::nullopt},
        {"Alt is not Ctrl", usGerman.get(), {Qt::Key_Z, Qt::AltModifier, keyY, 0x8}, std::nullopt},
        // Without an X server Qt's key names it.
        {"no keymap", nullptr, {Qt::Key_BracketLeft, ctrl}, QChar(u'[')},
        {"no keymap, Cyrillic", nullptr, {0x441, ctrl}, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(characterOf(c.press, c.keymap), c.expected) << c.name;
}

TEST(ShortcutKeyCharacter, CapsLockIsTheLockBitOfTheKeysState)
{
    const auto locked = [](quint32 nativeModifiers) {
        const QKeyEvent event(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, 119, 0xffff,
                              nativeModifiers);
        return KeyCodeMap::capsLockIsOn(event);
    };
    EXPECT_TRUE(locked(0x2));
    EXPECT_TRUE(locked(0x2 | 0x10));
    EXPECT_FALSE(locked(0x10)) << "Num Lock";
    EXPECT_FALSE(locked(0));
}

} // namespace
