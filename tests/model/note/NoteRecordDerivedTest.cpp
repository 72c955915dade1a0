/*
 * Tests what a note record works out from its stored fields: titles, colours, whether it has
 * content, the values forced into range for the cloud, and the pruning of per-folder note orders.
 * The tests build small records, change a few fields and compare the result with literals or with
 * what StickyPalette and NoteTheme return for the same input. Dark mode is the one piece of global
 * state involved, and a scoped helper switches it on and off again. Several cases fix differences
 * between methods that look alike, such as the two ways of numbering untitled notes.
 */
#include "NoteRecordTestSupport.h"
#include "model/appearance/AppDarkMode.h"
#include "model/appearance/NoteChromeAccentPalette.h"
#include "model/appearance/NoteRailAccentStyle.h"
#include "model/appearance/NoteTheme.h"
#include "model/note/FolderNoteOrders.h"
#include "model/note/NoteFolder.h"
#include "model/values/HexColorText.h"

#include <cmath>

using namespace NoteTesting;

namespace {

NoteRecord note(int id, const char *title, const char *text)
{
    NoteRecord record;
    record.id = uuid(id);
    record.title = QString::fromUtf8(title);
    record.text = QString::fromUtf8(text);
    return record;
}

// Dark mode for one test.
struct DarkMode
{
    // Sets the mode for the whole application, so it has to be undone before the next test. The
    // destructor goes back to light and not to the earlier value, so nested instances would not
    // restore each other.
    explicit DarkMode(bool dark) { setAppIsInDarkMode(dark); }
    ~DarkMode() { setAppIsInDarkMode(false); }
};

} // namespace

TEST(NoteRecordTitlesTest, DisplayTitles)
{
    EXPECT_EQ(note(1, "  Groceries \n", "body").displayTitle(), QStringLiteral("Groceries"));
    // With no title, the first non-blank line is used, without its checkbox mark and cut to four
    // words; "today" and the second line are left out.
    EXPECT_EQ(note(1, "", "\n\n  \u2610 buy milk and eggs today\nsecond").displayTitle(),
              QStringLiteral("buy milk and eggs"));
    EXPECT_EQ(note(1, " ", " \n").displayTitle(), QStringLiteral("Untitled"));
    // The number after "Untitled" is rewritten without its leading zeros, so 0012 becomes 12.
    EXPECT_EQ(note(1, " Untitled 0012 ", "").displayTitle(), QStringLiteral("Untitled 12"));

    // The passed text replaces the stored body only. A real title wins, nullopt means use the
    // stored body, and an empty QString is a given text that happens to be blank, so it ends as
    // "Untitled".
    EXPECT_EQ(note(1, "Untitled 3", "").displayTitleUsingText(QStringLiteral("x")),
              QStringLiteral("Untitled 3"));
    EXPECT_EQ(note(1, "", "stored body").displayTitleUsingText(std::nullopt),
              QStringLiteral("stored body"));
    EXPECT_EQ(
        note(1, "", "stored body").displayTitleUsingText(QStringLiteral("\u2588\u2588 masked")),
        QStringLiteral("\u2588\u2588 masked"));
    EXPECT_EQ(note(1, "", "stored").displayTitleUsingText(QString()), QStringLiteral("Untitled"));
}

TEST(NoteRecordTitlesTest, UntitledNotesAreNumberedInListOrder)
{
    // Notes 1, 3 and 5 are blank and count as 1, 2 and 3. Note 4 holds just a bullet, which this
    // method does not number and does not count.
    const QList<NoteRecord> notes{note(1, "", ""), note(2, "Titled", ""), note(3, " ", "\n"),
                                  note(4, "", "\u2022"), note(5, "", "")};
    EXPECT_EQ(notes[4].numberedDisplayTitle(notes), QStringLiteral("Untitled 3"));
    EXPECT_EQ(notes[0].numberedDisplayTitle(notes), QStringLiteral("Untitled 1"));
    // A body of markers only gives no title but is not blank: no number here.
    EXPECT_EQ(notes[3].numberedDisplayTitle(notes), QStringLiteral("Untitled"));
    EXPECT_EQ(notes[1].numberedDisplayTitle(notes), QStringLiteral("Titled"));
    // A note that is not in the list has no position to count from and gets no number.
    EXPECT_EQ(note(9, "", "").numberedDisplayTitle(notes), QStringLiteral("Untitled"));

    // The map numbers each note that ends up without a title, note 4 included, so note 5 becomes
    // "Untitled 4" here and "Untitled 3" above. The two methods cannot stand in for each other.
    const QHash<QUuid, QString> titles = NoteRecord::displayTitlesByID(notes);
    EXPECT_EQ(titles.value(uuid(1)), QStringLiteral("Untitled 1"));
    EXPECT_EQ(titles.value(uuid(2)), QStringLiteral("Titled"));
    EXPECT_EQ(titles.value(uuid(3)), QStringLiteral("Untitled 2"));
    EXPECT_EQ(titles.value(uuid(4)), QStringLiteral("Untitled 3")); // numbered here
    EXPECT_EQ(titles.value(uuid(5)), QStringLiteral("Untitled 4"));
}

TEST(NoteRecordColorsTest, NormalizedSixDigitHex)
{
    // Only the surrounding space is removed: the # and the letter case are kept as typed, unlike
    // NoteFolder::sanitizedColorHex, which drops the # and returns upper case.
    const struct
    {
        std::optional<QString> input;
        std::optional<QString> result;
    } cases[] = {
        {QStringLiteral("  #aB12Cd \n"), QStringLiteral("#aB12Cd")},
        {QStringLiteral("AB12CD"), QStringLiteral("AB12CD")},
        {QStringLiteral("##AB12CD"), std::nullopt},
        {QStringLiteral("AB12C"), std::nullopt},
        {QStringLiteral("AB12CDE"), std::nullopt},
        {QStringLiteral("AB12CG"), std::nullopt},
        {QString(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normalizedSixDigitHex(c.input), c.result)
            << c.input.value_or("<none>").toStdString();
}

TEST(NoteRecordColorsTest, PaperDarknessFollowsTheModeAndTheCustomColour)
{
    NoteRecord yellow;
    EXPECT_FALSE(yellow.isPaperDark());
    {
        // The block ends the dark mode before the custom colours are checked, so those run in
        // light mode.
        DarkMode dark(true);
        EXPECT_TRUE(yellow.isPaperDark()); // dark paper 121006
    }
    NoteRecord custom;
    // A valid custom colour decides by itself, so this paper is dark although the mode is light.
    custom.customColorHex = QStringLiteral("#101010");
    EXPECT_TRUE(custom.isPaperDark());
    custom.customColorHex = QStringLiteral("10101G"); // invalid: the palette colour decides
    EXPECT_FALSE(custom.isPaperDark());
}

TEST(NoteRecordColorsTest, ChromeAccentsAndDividers)
{
    NoteRecord biolume;
    biolume.color = StickyColor::Biolume;
    EXPECT_EQ(biolume.chromeAccentPalette(),
              StickyPalette::chromeAccentPalette(StickyColor::Biolume));
    EXPECT_EQ(biolume.accentHex(), StickyPalette::accentHex(StickyColor::Biolume));
    EXPECT_EQ(biolume.railAccentStyle(),
              (NoteRailAccentStyle{QStringLiteral("07303A"), QStringLiteral("29F0D0")}));
    EXPECT_EQ(biolume.titleDividerHex(), QStringLiteral("29F0D0"));

    NoteRecord custom = biolume;
    custom.customColorHex = QStringLiteral("#3366CC");
    // The theme is asked for the colour without its #, so the match also shows that the record
    // strips it.
    const QString text = NoteTheme::fromCustomHex(u"3366CC").textHex;
    // A custom paper replaces the four accents of the palette with the one text colour and removes
    // both the rail style and the divider, even though the record still has the Biolume colour.
    EXPECT_EQ(custom.chromeAccentPalette(), (NoteChromeAccentPalette{text, text, text, text}));
    EXPECT_EQ(custom.railAccentStyle(), std::nullopt);
    EXPECT_EQ(custom.titleDividerHex(), std::nullopt);
    // A custom text colour takes over from the theme's text colour, after trimming.
    custom.customTextColorHex = QStringLiteral(" 112233 ");
    EXPECT_EQ(custom.chromeAccentPalette().closeHex, QStringLiteral("112233"));

    NoteRecord moonstone;
    moonstone.color = StickyColor::Moonstone;
    EXPECT_EQ(moonstone.titleDividerHex(), std::nullopt);
    // Yellow uses its text colour as accent, whereas Biolume above has an accent of its own.
    NoteRecord yellow;
    EXPECT_EQ(yellow.accentHex(), StickyPalette::textHex(StickyColor::Yellow));
}

TEST(NoteRecordColorsTest, RainbowContrastFollowsTheFontSize)
{
    NoteRecord note;
    note.color = StickyColor::Unicorn1;
    // The colours must stand out against both the top and the bottom of the paper.
    const QStringList papers{StickyPalette::topHex(note.color),
                             StickyPalette::bottomHex(note.color)};
    const struct
    {
        double fontSize;
        double contrast;
    } cases[] = {{17.9, 4.5}, {18, 3.0}, {INFINITY, 3.0}, {std::nan(""), 3.0}};
    // The lower contrast starts at exactly 18. NaN also gets 3.0, as a test for "less than 18"
    // gives, because comparisons with NaN are false; turning the test round would change that
    // case.
    for (const auto &c : cases) {
        note.fontSize = c.fontSize;
        EXPECT_EQ(note.outlineColors(),
                  StickyPalette::contrastingRainbowTextHexes(note.color, papers, c.contrast))
            << c.fontSize;
    }
    note.customColorHex = QStringLiteral("AB12CD");
    EXPECT_EQ(note.outlineColors(), std::nullopt);
}

TEST(NoteRecordContentTest, ContentTests)
{
    NoteRecord placeholders;
    // U+FFFC stands in the text where an embedded object sits, so such a body has no words of its
    // own but the note still has content.
    placeholders.text = QStringLiteral("\uFFFC\uFFFC\uFFFC\n");
    EXPECT_TRUE(placeholders.hasNoBodyContent());
    EXPECT_TRUE(placeholders.hasContent());
    EXPECT_FALSE(placeholders.isBlank());

    NoteRecord withImage;
    withImage.floatingImages = {image(uuid(1), QStringLiteral("png"))};
    EXPECT_FALSE(withImage.hasEmbeddedContent());
    EXPECT_TRUE(withImage.hasContent());
    EXPECT_FALSE(withImage.isBlank());
    EXPECT_EQ(withImage.floatingObjectCount(), 1);

    // A locked note with empty text does not report an empty body, yet it counts as blank. The two
    // answers are not interchangeable.
    NoteRecord locked;
    locked.isLocked = true;
    EXPECT_FALSE(locked.hasNoBodyContent());
    EXPECT_TRUE(locked.isBlank());

    // A reminder keeps a note from being blank without counting as content, so isBlank() is not
    // simply the opposite of hasContent().
    NoteRecord reminded;
    reminded.reminders = fullNote().reminders;
    EXPECT_FALSE(reminded.isBlank());
    EXPECT_FALSE(reminded.hasContent());

    const NoteRecord full = fullNote();
    EXPECT_TRUE(full.hasEmbeddedContent());
    EXPECT_EQ(full.floatingObjectCount(), 3); // image, clip and file card; chips are inline
}

TEST(NoteRecordContentTest, CloudNormalisation)
{
    // One input feeds three fields with different ranges: opacities are held to 0.1 to 1 and the
    // font size to 8 to 50. So 0.5 stays as an opacity but becomes size 8, and 200 becomes 1 and
    // 50. NaN cannot be clamped and takes the defaults 0.9 and 18.
    const struct
    {
        double in;
        double opacity;
        double fontSize;
    } cases[] = {{0, 0.1, 8},   {7, 1, 8},  {std::nan(""), 0.9, 18}, {200, 1, 50}, {4, 1, 8},
                 {0.5, 0.5, 8}, {20, 1, 20}};
    for (const auto &c : cases) {
        NoteRecord note;
        note.opacity = c.in;
        note.textOpacity = c.in;
        note.fontSize = c.in;
        const NoteRecord clean = note.sanitizedFromCloud();
        EXPECT_EQ(clean.opacity, c.opacity) << c.in;
        EXPECT_EQ(clean.textOpacity, c.opacity) << c.in;
        EXPECT_EQ(clean.fontSize, c.fontSize) << c.in;
    }
    NoteRecord note;
    // The schema version is raised to at least 1, while a higher one is kept, as the check with 2
    // shows.
    note.schemaVersion = 0;
    note.customColorHex = QStringLiteral(" #ab12cd ");
    // An unusable colour is removed and not replaced, while a usable one is only trimmed.
    note.customTextColorHex = QStringLiteral("nope");
    EXPECT_EQ(note.sanitizedFromCloud().schemaVersion, 1);
    EXPECT_EQ(note.sanitizedFromCloud().customColorHex, QStringLiteral("#ab12cd"));
    EXPECT_EQ(note.sanitizedFromCloud().customTextColorHex, std::nullopt);
    note.schemaVersion = 2;
    EXPECT_EQ(note.sanitizedFromCloud().schemaVersion, 2);
}

TEST(FolderNoteOrdersTest, Pruning)
{
    NoteRecord a = note(1, "A", "");
    NoteRecord pinned = note(2, "P", "");
    pinned.isPinned = true;
    NoteRecord filed = note(3, "F", "");
    filed.folderIDs = {uuid(100)};
    NoteRecord orphaned = note(4, "O", "");
    orphaned.folderIDs = {uuid(999)}; // a deleted folder
    NoteFolder folder;
    folder.id = uuid(100);

    // A key survives if it is one of the fixed ones or names a live folder, and if notes remain
    // under it. Among all notes, the repeated 1 and the unknown 50 go. Among favourites, 1 goes as
    // it is not pinned. Under unfiled, 3 goes because folder 100 exists, but 4 stays since its
    // only folder is deleted. Note 1 is not in folder 100.
    const FolderNoteOrders::Orders orders{
        {FolderNoteOrders::allNotesKey, {uuid(1), uuid(1), uuid(50), uuid(3)}},
        {FolderNoteOrders::favoritesKey, {uuid(1), uuid(2)}},
        {FolderNoteOrders::unfiledKey, {uuid(3), uuid(4), uuid(1)}},
        {Identifier::text(uuid(100)), {uuid(1), uuid(3)}},
        {Identifier::text(uuid(999)), {uuid(4)}},
        {QStringLiteral("not a key"), {uuid(1)}},
        {QStringLiteral("__empty__"), {}},
    };
    const FolderNoteOrders::Orders expected{
        {FolderNoteOrders::allNotesKey, {uuid(1), uuid(3)}},
        {FolderNoteOrders::favoritesKey, {uuid(2)}},
        {FolderNoteOrders::unfiledKey, {uuid(4), uuid(1)}},
        {Identifier::text(uuid(100)), {uuid(3)}},
    };
    EXPECT_EQ(FolderNoteOrders::pruned(orders, {a, pinned, filed, orphaned}, {folder}), expected);
    // Note 1 is not pinned, so its list becomes empty and the key goes with it.
    EXPECT_TRUE(
        FolderNoteOrders::pruned({{FolderNoteOrders::favoritesKey, {uuid(1)}}}, {a}, {}).isEmpty());
}
