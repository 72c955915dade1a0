/*
 * Checks the plain text that leaves a note when it is shared: list markers rewritten in ASCII,
 * redacted characters blanked, texts of floating objects put in order, and the parts joined by
 * blank lines. It also checks which entries are accepted as a phone number.
 */
#include "model/inline/InlineChecklistItem.h"
#include "model/note/record/NoteRecord.h"
#include "model/objects/FloatingTextBox.h"
#include "model/richtext/AttributedText.h"
#include "windows/sharing/NoteShareText.h"
#include "windows/sharing/PhoneNumberEntry.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(NoteShareText, ListRowsTakeAPortableForm)
{
    // Before a list row each tab becomes two spaces, so two tabs give four. That indentation
    // survives at the start of the text, while spaces in front of prose are trimmed.
    const struct
    {
        QString body;
        QString shared;
    } cases[] = {
        {u"\t\t☑ done"_s, u"    [x] done"_s},
        {u"◯ todo\n◉ did"_s, u"[ ] todo\n[x] did"_s},
        {u"plan\n• milk\n\t•\u00A0eggs"_s, u"plan\n- milk\n  - eggs"_s},
        {u"1. one\n\t2. two"_s, u"1. one\n  2. two"_s},
        // Blank lines and object characters around the text go; inside, they are kept.
        {u"\n \n\uFFFCfirst\n\n\uFFFC\nlast  \n\t"_s, u"first\n\n\nlast"_s},
        {u"  \n\t\uFFFC\n"_s, QString()},
        {u"   indented prose"_s, u"indented prose"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NoteShareText::plainListText(c.body), c.shared) << c.body.toStdString();
}

TEST(NoteShareText, RedactedUnitsBecomeSpaces)
{
    NoteRecord note;
    AttributedText text(u"my secret pin"_s);
    // Covers the six letters of "secret". Each turns into one space, which with the two spaces
    // around the word makes eight, so the text keeps its length.
    text.setAttribute(TextAttribute::Blackout, qint64(1), 3, 6);
    EXPECT_EQ(NoteShareText::body(note, text), u"my        pin"_s);
}

TEST(NoteShareText, ObjectTextsRunTopToBottomThenByKind)
{
    NoteRecord note;
    FloatingTextBox low;
    low.text = u"  bottom box \n"_s;
    low.y = 300;
    FloatingTextBox blank;
    blank.text = u" \n "_s;
    blank.y = 50;
    FloatingTextBox high;
    high.text = u"top box"_s;
    high.y = 100;
    // Listed out of order on purpose: y 100 must come before y 300. The blank box at y 50 would be
    // first but adds no entry.
    note.floatingTextBoxes = {low, blank, high};
    FloatingChecklist checklist;
    checklist.title = u"Packing"_s;
    InlineChecklistItem item;
    item.text = u"socks"_s;
    item.isChecked = true;
    checklist.items = {item};
    note.floatingChecklists = {checklist};

    EXPECT_EQ(NoteShareText::floatingObjectTexts(note),
              (QStringList{u"top box"_s, u"bottom box"_s, u"Packing\nsocks"_s}));
    EXPECT_EQ(NoteShareText::joined({u"Note Title: A"_s, QString(), u"top box"_s}),
              u"Note Title: A\n\ntop box"_s);
}

TEST(PhoneNumberEntry, SevenNumericCharactersMakeANumber)
{
    // Numeric characters are counted, not length: "+1 (555) 12" has six and is refused,
    // "+1-555-1234" has eight. Outer whitespace goes, inner punctuation stays.
    const struct
    {
        QString entry;
        std::optional<QString> accepted;
    } cases[] = {
        {u"+1 (555) 12"_s, std::nullopt},
        {u"\n 555 123 4567 \t"_s, u"555 123 4567"_s},
        {u"+1-555-1234"_s, u"+1-555-1234"_s},
        {u"٥٥٥١٢٣٤"_s, u"٥٥٥١٢٣٤"_s}, // Arabic-Indic digits count
        {u"12345½Ⅻ"_s, u"12345½Ⅻ"_s}, // so do fractions and numerals
        {u"abcdefgh"_s, std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PhoneNumberEntry::accepted(c.entry), c.accepted) << c.entry.toStdString();
}
