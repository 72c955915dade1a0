/*
 * Checks the rules that turn one key press, described by a KeyFacts value, into a KeyAction.
 * overviewKeyAction decides first, weighing the preview, the window, modifiers, the jot, the
 * search and text focus. Its answers can point onward: fanKey to fanKeyAction, offerEscapeToTour
 * to escapeAfterTour, and quickJotConfirmKey to confirmKeyEffect. The tests are mostly tables of
 * facts and expected results, and many rows pin which of two matching rules wins.
 */
#include "model/fan/FanKeyRouting.h"
#include "platform/input/KeyCodeMap.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using FanKeyRouting::KeyAction;
using FanKeyRouting::KeyFacts;

namespace {

// The row labels use Qt's names, and Qt on macOS calls the Command key Ctrl and the Control key
// Meta. So a "Ctrl+F" row sets the command bit and a "Meta+Left" row the control bit.
constexpr quint64 shift = KeyCodeMap::shiftBit;
constexpr quint64 control = KeyCodeMap::controlBit; // Meta here
constexpr quint64 option = KeyCodeMap::optionBit;   // Alt
constexpr quint64 command = KeyCodeMap::commandBit; // Ctrl

// A key typed into the overview's active panel, nothing open, nothing focused.
KeyFacts letter(const QString &text, std::optional<quint16> code = std::nullopt)
{
    // Facts not set here keep their defaults, and rows rely on that. The row for Escape with an
    // empty search, for one, does not touch searchEmpty and counts on it starting out true.
    KeyFacts facts;
    facts.keyCode = code;
    facts.characters = text;
    facts.inOverviewWindow = true;
    return facts;
}

KeyFacts special(quint16 code, const QString &text = {})
{
    KeyFacts facts = letter(text, code);
    // letter() has stored an empty string by now. Resetting it makes the key one with no text at
    // all, which is how the arrows are described.
    if (text.isEmpty())
        facts.characters.reset();
    // Return, Tab and Escape carry text too, so the text alone would not set them apart from
    // letters.
    facts.isSpecialKey = true;
    return facts;
}

// Takes the facts by value, so the shared key constants below stay unchanged and can serve in many
// rows.
KeyFacts with(KeyFacts facts, const std::function<void(KeyFacts &)> &change)
{
    change(facts);
    return facts;
}

const KeyFacts returnKey = special(36, u"\r"_s);
// Types the same text as Return, so only the code tells the two apart.
const KeyFacts enterKey = special(76, u"\r"_s);
const KeyFacts tabKey = special(48, u"\t"_s);
// Built by letter(), so the special-key flag is not set for it. Whatever keeps Space from counting
// as printable cannot rest on that flag.
const KeyFacts spaceKey = letter(u" "_s, 49);
const KeyFacts escapeKey = special(53, u"\x1b"_s);
const KeyFacts leftKey = special(123);
const KeyFacts downKey = special(125);
const KeyFacts upKey = special(126);

// A named function rather than a lambda, so it can be handed to with() directly or called inside a
// longer change.
void jotOpen(KeyFacts &facts)
{
    facts.quickJotOpen = true;
}

TEST(FanKeyRoutingTest, OverviewKeys)
{
    const struct
    {
        const char *what;
        KeyFacts facts;
        KeyAction action;
    } cases[] = {
        // The preview panel first, before every window gate.
        {"Escape closes the preview",
         with(escapeKey,
              [](KeyFacts &f) {
                  f.quickLookVisible = true;
                  f.inOverviewWindow = false;
              }),
         KeyAction::closeQuickLook},
        {"Space closes the preview", with(spaceKey, [](KeyFacts &f) { f.quickLookVisible = true; }),
         KeyAction::closeQuickLook},
        {"an arrow goes to the preview",
         with(leftKey, [](KeyFacts &f) { f.quickLookVisible = true; }), KeyAction::passOn},

        {"another window", with(letter(u"a"_s), [](KeyFacts &f) { f.inOverviewWindow = false; }),
         KeyAction::passOn},
        {"a modal dialog or sheet", with(escapeKey, [](KeyFacts &f) { f.modalShowing = true; }),
         KeyAction::passOn},

        {"Ctrl+F",
         with(letter(u"\x06"_s, 3),
              [](KeyFacts &f) {
                  // With Ctrl held the typed text is a control character, so the match has to come
                  // from shortcutCharacter and the modifiers.
                  f.modifiers = command;
                  f.shortcutCharacter = u'f';
              }),
         KeyAction::expandSearch},
        {"Ctrl+Shift+F",
         with(letter(u"\x06"_s, 3),
              [](KeyFacts &f) {
                  // The modifiers must match exactly: one extra Shift and the key is no longer the
                  // search shortcut.
                  f.modifiers = command | shift;
                  f.shortcutCharacter = u'f';
              }),
         KeyAction::passOn},
        {"Ctrl+W",
         with(letter(u"\x17"_s, 13),
              [](KeyFacts &f) {
                  f.modifiers = command;
                  f.shortcutCharacter = u'w';
              }),
         KeyAction::passOn},
        {"Ctrl+N while fading",
         with(letter(u"\x0e"_s, 45),
              [](KeyFacts &f) {
                  f.modifiers = command;
                  f.shortcutCharacter = u'n';
                  // Ctrl keys are judged before the fade. A plain letter in the same state is
                  // ignored, but this one still goes on to whoever handles it.
                  f.quickJotFadingOut = true;
              }),
         KeyAction::passOn},
        {"Meta+Left", with(leftKey, [](KeyFacts &f) { f.modifiers = control; }), KeyAction::passOn},

        {"anything while the jot fades",
         with(letter(u"a"_s), [](KeyFacts &f) { f.quickJotFadingOut = true; }), KeyAction::ignore},
        {"Escape while the jot fades",
         with(escapeKey, [](KeyFacts &f) { f.quickJotFadingOut = true; }),
         KeyAction::offerEscapeToTour},

        {"Alt+e opens a jot", with(letter(u"é"_s), [](KeyFacts &f) { f.modifiers = option; }),
         KeyAction::offerToQuickJot},
        {"Alt+e into an open jot",
         with(letter(u"é"_s),
              [](KeyFacts &f) {
                  f.modifiers = option;
                  // The open jot turns an offer into queueing: there is nothing left to open, and
                  // the character must not get lost.
                  jotOpen(f);
              }),
         KeyAction::queueForQuickJot},
        {"Alt+Left, no text", with(leftKey, [](KeyFacts &f) { f.modifiers = option; }),
         KeyAction::passOn},
        {"Alt+Left into an open jot",
         with(leftKey,
              [](KeyFacts &f) {
                  f.modifiers = option;
                  // Without text this key cannot start a jot, so it is passed on when none is
                  // open. An open jot still gets it, since it can move the cursor there.
                  jotOpen(f);
              }),
         KeyAction::queueForQuickJot},
        {"the program's Alt+f, into an open jot",
         with(letter(u"ƒ"_s, 3),
              [](KeyFacts &f) {
                  f.modifiers = option;
                  // The program's own shortcut outranks the jot, although the key carries text
                  // that would otherwise be queued.
                  f.appShortcut = true;
                  jotOpen(f);
              }),
         KeyAction::passOn},
        {"the program's Alt+f while the jot fades",
         with(letter(u"ƒ"_s, 3),
              [](KeyFacts &f) {
                  f.modifiers = option;
                  f.appShortcut = true;
                  // Here the shortcut also outranks the fade, which would otherwise swallow the
                  // key.
                  f.quickJotFadingOut = true;
              }),
         KeyAction::passOn},
        {"Alt+e in a text field",
         with(letter(u"é"_s),
              [](KeyFacts &f) {
                  f.modifiers = option;
                  jotOpen(f);
                  // A focused text view receives the key by itself, so queueing it for the jot as
                  // well would handle it twice.
                  f.textResponder = true;
              }),
         KeyAction::passOn},

        {"Escape in an editable field",
         with(escapeKey,
              [](KeyFacts &f) {
                  f.textResponder = true;
                  // Being editable is what counts. The read-only row below sets textResponder
                  // alone, and there Escape goes to the tour.
                  f.editableTextResponder = true;
              }),
         KeyAction::passOn},
        {"Escape in a read-only text", with(escapeKey, [](KeyFacts &f) { f.textResponder = true; }),
         KeyAction::offerEscapeToTour},
        {"Escape with text searched",
         with(escapeKey,
              [](KeyFacts &f) {
                  // The search is checked before the editable-field rule, which would pass Escape
                  // on. With text present Escape clears it, and with none it closes the search, so
                  // leaving a filled search takes two presses.
                  f.searchExpanded = true;
                  f.searchEmpty = false;
                  f.textResponder = f.editableTextResponder = true;
              }),
         KeyAction::clearSearchText},
        {"Escape with an empty search",
         with(escapeKey,
              [](KeyFacts &f) {
                  f.searchExpanded = true;
                  f.textResponder = f.editableTextResponder = true;
              }),
         KeyAction::closeSearch},
        {"Escape with the jot's text focused",
         with(escapeKey,
              [](KeyFacts &f) {
                  // An open jot also comes before the editable-field rule, so Escape reaches the
                  // tour even while the jot's text has focus.
                  jotOpen(f);
                  f.textResponder = f.editableTextResponder = true;
              }),
         KeyAction::offerEscapeToTour},
        {"Escape", escapeKey, KeyAction::offerEscapeToTour},

        {"Down on an offered reminder",
         with(downKey,
              [](KeyFacts &f) {
                  // The offered reminder takes this key away from the focused text, where Down
                  // would move the cursor. Letters, two rows on, still reach the text.
                  jotOpen(f);
                  f.reminderOffered = true;
                  f.textResponder = true;
              }),
         KeyAction::quickJotConfirmKey},
        {"Shift+Tab on an offered reminder",
         with(tabKey,
              [](KeyFacts &f) {
                  jotOpen(f);
                  f.reminderOffered = true;
                  f.modifiers = shift;
              }),
         KeyAction::quickJotConfirmKey},
        {"a letter on an offered reminder",
         with(letter(u"x"_s),
              [](KeyFacts &f) {
                  jotOpen(f);
                  f.reminderOffered = true;
                  f.textResponder = true;
              }),
         KeyAction::passOn},
        {"Return in the jot",
         with(returnKey,
              [](KeyFacts &f) {
                  jotOpen(f);
                  // Return submits despite the text focus, and the next row shows that it does so
                  // without focus too.
                  f.textResponder = true;
              }),
         KeyAction::submitQuickJot},
        {"Enter before the jot has the keyboard", with(enterKey, jotOpen),
         KeyAction::submitQuickJot},
        {"Return while composing",
         with(returnKey,
              [](KeyFacts &f) {
                  jotOpen(f);
                  f.textResponder = true;
                  // While an input method is composing, Return belongs to it and confirms the
                  // composed text. Submitting here would send an unfinished jot.
                  f.composing = true;
              }),
         KeyAction::passOn},
        {"Shift+Return in the jot",
         with(returnKey,
              [](KeyFacts &f) {
                  jotOpen(f);
                  f.textResponder = true;
                  // Shift keeps Return from submitting. With focus the text view gets the key
                  // directly; without focus, as in the next row, it is queued until the jot can
                  // take it.
                  f.modifiers = shift;
              }),
         KeyAction::passOn},
        {"Shift+Return before the jot has the keyboard",
         with(returnKey,
              [](KeyFacts &f) {
                  jotOpen(f);
                  f.modifiers = shift;
              }),
         KeyAction::queueForQuickJot},
        {"a letter before the jot has the keyboard", with(letter(u"b"_s), jotOpen),
         KeyAction::queueForQuickJot},
        {"Tab with a jot open", with(tabKey, jotOpen), KeyAction::queueForQuickJot},

        {"a letter in the search field",
         with(letter(u"b"_s), [](KeyFacts &f) { f.textResponder = true; }), KeyAction::passOn},
        {"Tab", tabKey, KeyAction::showFolderMenu},
        {"Shift+Tab", with(tabKey, [](KeyFacts &f) { f.modifiers = shift; }),
         KeyAction::showFolderMenu},
        {"Return", returnKey, KeyAction::fanKey},
        {"a letter", letter(u"b"_s), KeyAction::fanKey},
    };
    for (const auto &key : cases)
        EXPECT_EQ(FanKeyRouting::overviewKeyAction(key.facts), key.action) << key.what;
}

TEST(FanKeyRoutingTest, FanKeys)
{
    // These are the keys that act on the fan itself. Shift makes no difference to Return, while
    // Meta stops a letter from being offered to the jot. The code may be missing as long as there
    // is text, as for the letter the map does not know; with neither code nor text the key is
    // passed on. A hovered chip changes what Space does.
    const struct
    {
        const char *what;
        KeyFacts facts;
        KeyAction action;
    } cases[] = {
        {"Return", returnKey, KeyAction::openCentredNote},
        {"Shift+Return", with(returnKey, [](KeyFacts &f) { f.modifiers = shift; }),
         KeyAction::openCentredNote},
        {"Enter", enterKey, KeyAction::openCentredNote},
        {"Up", upKey, KeyAction::openCentredNote},
        {"Backspace", special(51, u"\b"_s), KeyAction::deleteCentredCard},
        {"Delete", special(117, u"\x7f"_s), KeyAction::deleteCentredCard},
        {"Left", leftKey, KeyAction::stepBack},
        {"Right", special(124), KeyAction::stepForward},
        {"Down", downKey, KeyAction::dismiss},
        {"Space", spaceKey, KeyAction::openCentredNote},
        {"Space over a chip", with(spaceKey, [](KeyFacts &f) { f.chipHovered = true; }),
         KeyAction::quickLookHoveredChip},
        {"a letter", letter(u"b"_s, 11), KeyAction::offerToQuickJot},
        {"a letter the map does not know", letter(u"ж"_s), KeyAction::offerToQuickJot},
        {"a key with no code and no text",
         with(letter(u""_s), [](KeyFacts &f) { f.characters.reset(); }), KeyAction::passOn},
        {"F5", special(96), KeyAction::passOn},
        {"Meta+b", with(letter(u"b"_s, 11), [](KeyFacts &f) { f.modifiers = control; }),
         KeyAction::passOn},
    };
    for (const auto &key : cases)
        EXPECT_EQ(FanKeyRouting::fanKeyAction(key.facts), key.action) << key.what;
}

TEST(FanKeyRoutingTest, SpaceTabAndReturnNeverOpenAJot)
{
    // All three carry text, so a test for non-empty text would let them through. Both routing
    // functions are asked, because Space and Return reach the second one by way of fanKey.
    for (const KeyFacts &key : {spaceKey, tabKey, returnKey}) {
        EXPECT_FALSE(FanKeyRouting::isPrintable(key));
        EXPECT_NE(FanKeyRouting::overviewKeyAction(key), KeyAction::offerToQuickJot);
        EXPECT_NE(FanKeyRouting::fanKeyAction(key), KeyAction::offerToQuickJot);
    }
}

TEST(FanKeyRoutingTest, EscapeOnceTheTourDeclined)
{
    // Escape peels off one layer at a time: an offered reminder goes first, then the jot, and the
    // overview closes when neither is there.
    EXPECT_EQ(FanKeyRouting::escapeAfterTour(escapeKey), KeyAction::dismiss);
    EXPECT_EQ(FanKeyRouting::escapeAfterTour(with(escapeKey, jotOpen)), KeyAction::closeQuickJot);
    EXPECT_EQ(FanKeyRouting::escapeAfterTour(with(escapeKey,
                                                  [](KeyFacts &f) {
                                                      jotOpen(f);
                                                      f.reminderOffered = true;
                                                  })),
              KeyAction::clearReminderOffer);
    // The jot just sent stays sent and the overview open.
    EXPECT_EQ(FanKeyRouting::escapeAfterTour(with(escapeKey,
                                                  [](KeyFacts &f) {
                                                      jotOpen(f);
                                                      f.quickJotFadingOut = true;
                                                  })),
              KeyAction::ignore);
}

TEST(FanKeyRoutingTest, KeysOfAnOfferedReminder)
{
    using Effect = FanKeyRouting::ConfirmKeyEffect;
    using Kind = Effect::Kind;
    // An effect holds a kind, a focus step and a date shift. Shift reverses Tab, from 1 to -1, but
    // leaves the arrows alone: Right with Shift still gives 1. Down shifts the date by -900 and Up
    // by 900. Escape has no effect here, so its meaning is left to the other functions.
    const struct
    {
        // Code 0 is a value of its own and not the same as having no code, so the table holds a
        // row for each.
        std::optional<quint16> code;
        bool shift;
        std::optional<Effect> effect;
    } cases[] = {
        {36, false, Effect{Kind::performFocused}},
        {76, false, Effect{Kind::performFocused}},
        {48, false, Effect{Kind::moveFocus, 1}},
        {48, true, Effect{Kind::moveFocus, -1}},
        {123, false, Effect{Kind::moveFocus, -1}},
        {124, true, Effect{Kind::moveFocus, 1}},
        {125, false, Effect{Kind::shiftDate, 0, -900}},
        {126, false, Effect{Kind::shiftDate, 0, 900}},
        {53, false, std::nullopt},
        {0, false, std::nullopt},
        {std::nullopt, false, std::nullopt},
    };
    // A row without a code appears as 65535 in the failure message.
    for (const auto &key : cases)
        EXPECT_EQ(FanKeyRouting::confirmKeyEffect(key.code, key.shift), key.effect)
            << key.code.value_or(0xFFFF) << (key.shift ? " with Shift" : "");
}

} // namespace
