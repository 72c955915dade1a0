/*
 * Checks how a recorded key combination is shown, compared and stored. One key code, set of
 * modifier bits and character string yield two texts, one in Mac glyphs and one in desktop key
 * names. The JSON form must survive a round trip and refuse numbers out of range, wrong types and
 * a missing key.
 */
#include "model/preferences/CapturedShortcut.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CapturedShortcutTest, GlyphAndDesktopText)
{
    struct Case
    {
        CapturedShortcut shortcut;
        QString glyphs;
        QString text;
    };
    // The bit 0x100000 shows as ⌘ but reads Ctrl in the desktop text, and 0x40000 shows as ⌃ but
    // reads Meta. The two forms also order them differently: with all four bits, 0x1E0000, the
    // glyphs put ⌘ last while the text puts Ctrl second.
    const Case cases[] = {
        {{45, 0x180000, u"n"_s}, u"⌥⌘N"_s, u"Ctrl+Alt+N"_s},
        {{50, 0x1A0000, u"`"_s}, u"⌥⇧⌘`"_s, u"Ctrl+Alt+Shift+`"_s},
        {{3, 0x80000, u"f"_s}, u"⌥F"_s, u"Alt+F"_s},
        {{45, 0x1E0000, u"n"_s}, u"⌃⌥⇧⌘N"_s, u"Meta+Ctrl+Alt+Shift+N"_s},
        {CapturedShortcut::empty(), u"None"_s, u"None"_s},
        {{0xFFFF, 0, u"q"_s}, u"Q"_s, u"Q"_s},
        {{0xFFFF, 0x100000, u""_s}, u"⌘"_s, u"Ctrl"_s},
        {{83, 0x100000, u"1"_s}, u"⌘1"_s, u"Ctrl+Num+1"_s}, // keypad 1
        {{0x3FF, 0x80000, u"ß"_s}, u"⌥SS"_s, u"Alt+SS"_s},  // a key the map does not know
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.glyphs.toStdString());
        EXPECT_EQ(c.shortcut.displayString(), c.glyphs);
        EXPECT_EQ(c.shortcut.text(), c.text);
    }
}

TEST(CapturedShortcutTest, EqualityIsExact)
{
    EXPECT_NE((CapturedShortcut{45, 0x100000, u"n"_s}), (CapturedShortcut{45, 0x100000, u"N"_s}));
    // A single extra modifier bit, 0x100, is enough to make two shortcuts differ.
    EXPECT_NE((CapturedShortcut{45, 0x100000, u"n"_s}), (CapturedShortcut{45, 0x100100, u"n"_s}));
    EXPECT_TRUE(CapturedShortcut::empty().isEmpty());
}

TEST(CapturedShortcutTest, StoredForm)
{
    const CapturedShortcut shortcut{45, 0x100000, u"n"_s};
    const QJsonObject json{
        {u"keyCode"_s, 45}, {u"modifierRawValue"_s, 1048576}, {u"characters"_s, u"n"_s}};
    EXPECT_EQ(Json<CapturedShortcut>::write(shortcut), QJsonValue(json));
    EXPECT_EQ(Json<CapturedShortcut>::read(json), shortcut);
    EXPECT_EQ(
        Json<CapturedShortcut>::read(Json<CapturedShortcut>::write(CapturedShortcut::empty())),
        CapturedShortcut::empty());

    // Copies the valid object and changes one key, so a refusal can only come from that key. An
    // undefined value removes the key.
    const auto with = [&](const QString &key, const QJsonValue &value) {
        QJsonObject changed = json;
        if (value.isUndefined())
            changed.remove(key);
        else
            changed.insert(key, value);
        return Json<CapturedShortcut>::read(changed);
    };
    EXPECT_TRUE(with(u"extra"_s, true));
    EXPECT_TRUE(with(u"keyCode"_s, 65535));
    // Key codes are whole numbers from 0 to 65535, so this is the first one too large.
    EXPECT_FALSE(with(u"keyCode"_s, 65536));
    EXPECT_FALSE(with(u"keyCode"_s, -1));
    EXPECT_FALSE(with(u"keyCode"_s, 4.5));
    EXPECT_FALSE(with(u"modifierRawValue"_s, -1));
    EXPECT_FALSE(with(u"modifierRawValue"_s, u"1048576"_s));
    EXPECT_FALSE(with(u"characters"_s, QJsonValue::Undefined));
    EXPECT_FALSE(with(u"characters"_s, QJsonValue::Null));
}
