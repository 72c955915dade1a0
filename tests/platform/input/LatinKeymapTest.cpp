#include "platform/input/LatinKeymap.h"
#include "platform/input/ShortcutKeyCharacter.h"

#include <QtGui/QKeyEvent>
#include <gtest/gtest.h>

namespace {

// X11 keycodes: the evdev number of the key plus 8.
constexpr quint32 keyC = 54;
constexpr quint32 keyQ = 24;
constexpr quint32 keyD = 40;
constexpr quint32 leftArrow = 113;

LatinKeymap::Names layouts(const char *layout)
{
    return {QStringLiteral("evdev"), QStringLiteral("pc105"), QString::fromLatin1(layout), {}, {}};
}

TEST(LatinKeymap, AKeyTypesWhatTheFirstLatinLayoutGivesIt)
{
    struct Case
    {
        const char *layout;
        quint32 keycode;
        std::optional<QChar> typed;
    };
    const Case cases[] = {
        {"us", keyC, QChar(u'c')},
        // The Cyrillic layout comes first but has no Latin letters: the US one answers.
        {"ru,us", keyC, QChar(u'c')},
        {"ru,us", keyD, QChar(u'd')},
        // A Latin layout of its own order: the key where A sits.
        {"fr", keyQ, QChar(u'a')},
        {"us", leftArrow, std::nullopt},
        // No layout with every Latin letter: nothing to name shortcuts by.
        {"ru", keyC, std::nullopt},
    };
    for (const Case &c : cases) {
        const std::unique_ptr<LatinKeymap> keymap = LatinKeymap::fromNames(layouts(c.layout));
        ASSERT_NE(keymap, nullptr) << c.layout;
        EXPECT_EQ(keymap->character(c.keycode), c.typed) << c.layout << " " << c.keycode;
    }
}

TEST(LatinKeymap, UnknownNamesMakeNoKeymap)
{
    EXPECT_EQ(LatinKeymap::fromNames(layouts("no-such-layout")), nullptr);
}

TEST(ShortcutKeyCharacter, WithoutAnXServerTheKeyIsNamedByItsCharacter)
{
    const auto character = [](int key, Qt::KeyboardModifiers modifiers) {
        const QKeyEvent event(QEvent::KeyPress, key, modifiers);
        return KeyCodeMap::shortcutKeyCharacter(event);
    };
    EXPECT_EQ(character(Qt::Key_C, Qt::ControlModifier), QChar(u'c'));
    EXPECT_EQ(character(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier), QChar(u'c'));
    EXPECT_EQ(character(Qt::Key_BracketLeft, Qt::ControlModifier), QChar(u'['));
    EXPECT_EQ(character(Qt::Key_Left, Qt::ControlModifier), std::nullopt);
    EXPECT_EQ(character(Qt::Key_Space, Qt::ControlModifier), std::nullopt);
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
