/*
 * Tests what a note looks like when the store creates or inserts it. Preferences are changed on a
 * copy and handed back as a whole, then createNote() turns them into a record, and the tests
 * compare that record with the stored note and the sync marks. Colour choice, default images and
 * the numbering of titles each add a rule of their own. An inserted record takes a different path:
 * its values are brought into range, but its date is kept.
 */
#include "StoreFixture.h"
#include "model/appearance/StickyColor.h"
#include "store/NewNoteDefaults.h"

#include <algorithm>
#include <limits>

namespace {

using StoreCreationTest = StoreFixture;

TEST_F(StoreCreationTest, ANewNoteTakesThePreferencesDefaults)
{
    NoteRecord untitled = note("");
    // The spaces do not stop this title from counting as "Untitled". With "Untitled 1" also taken,
    // the next free title is "Untitled 2".
    untitled.title = " Untitled ";
    NoteRecord numbered = note("");
    numbered.title = "Untitled 1";
    writeNotesFile("notes.json", {untitled, numbered});
    startStore();
    AppPreferences preferences = store->preferences();
    preferences.defaultColor = StickyColor::Green;
    preferences.defaultColorRandom = false;
    preferences.defaultFontSize = 24;
    preferences.defaultShowTitle = true;
    preferences.defaultTitleAlignment = TitleAlignment::Right;
    preferences.customDefaultTextColorHex = "112233";
    store->setPreferences(preferences);

    const NoteRecord created = store->createNote(Rect(10, 20, 305, 455));
    EXPECT_EQ(created.title, "Untitled 2");
    EXPECT_EQ(created.color, StickyColor::Green);
    EXPECT_EQ(created.fontSize, 24);
    EXPECT_EQ(created.customTextColorHex, QString("112233"));
    EXPECT_EQ(created.frame, Rect(10, 20, 305, 455));
    EXPECT_EQ(created.modifiedAt, Date(launchTime));
    EXPECT_TRUE(created.isOpen);
    EXPECT_EQ(store->noteByID(created.id), created);
    EXPECT_EQ(store->notes().last().id, created.id);
    // The visibility and alignment of a title are kept in the preferences by note identifier and
    // not in the record, so creating a note changes the preferences too.
    EXPECT_TRUE(store->preferences().notesWithVisibleTitles.contains(created.id));
    EXPECT_TRUE(store->preferences().notesWithRightAlignedTitles.contains(created.id));
    // A new note is marked for sync twice, once for its record and once for its rich text sidecar,
    // and a save is already armed.
    const SyncBookkeeping &marks = store->syncBookkeeping();
    EXPECT_TRUE(marks.dirtyNoteIDs.contains(created.id));
    EXPECT_TRUE(marks.rtfdSidecarDirtyIDs.contains(created.id));
    EXPECT_TRUE(store->isSaveArmed());
}

TEST_F(StoreCreationTest, RandomColoursNeverRepeatTheirPredecessor)
{
    startStore();
    for (const bool themes : {false, true}) {
        AppPreferences preferences = store->preferences();
        preferences.defaultColorRandom = true;
        preferences.randomIncludesThemes = themes;
        // A custom default colour would take precedence over the random choice, so it has to be
        // cleared here.
        preferences.customDefaultColorHex.reset();
        store->setPreferences(preferences);
        const QList<StickyColor> pool = NewNoteDefaults::randomColorPool(themes);
        // Leaving out the themes gives a pool of 7 colours, and including them gives 36.
        EXPECT_EQ(pool.size(), themes ? 36 : 7);
        // Starts empty for each pool, so the first colour has nothing to differ from. From then on
        // each of the forty is compared with the one directly before it; older colours may return.
        std::optional<StickyColor> previous;
        for (int i = 0; i < 40; ++i) {
            const NoteRecord created = store->createNote(Rect(0, 0, 300, 300));
            EXPECT_TRUE(pool.contains(created.color));
            EXPECT_NE(std::optional(created.color), previous);
            previous = created.color;
            if (StickyPalette::isTheme(created.color)) {
                // A theme brings its own text opacity, 0.85 for Matrix and 1.0 for the others, and
                // unlinks it from the note's opacity.
                EXPECT_EQ(created.textOpacity, created.color == StickyColor::Matrix ? 0.85 : 1.0);
                EXPECT_FALSE(created.isTextOpacityLinked);
                EXPECT_EQ(created.customTextColorHex, std::nullopt);
            }
        }
    }
}

TEST_F(StoreCreationTest, ACustomDefaultColourOverridesRandomColours)
{
    startStore();
    AppPreferences preferences = store->preferences();
    preferences.defaultColorRandom = true;
    preferences.customDefaultColorHex = "A1B2C3";
    store->setPreferences(preferences);
    const NoteRecord created = store->createNote(Rect(0, 0, 300, 300));
    // The random setting is on, yet the base colour is the plain default: the custom colour is
    // laid over it and also remembered as the last one used.
    EXPECT_EQ(created.color, preferences.defaultColor);
    EXPECT_EQ(created.customColorHex, QString("A1B2C3"));
    EXPECT_EQ(created.lastCustomColorHex, QString("A1B2C3"));
}

TEST_F(StoreCreationTest, DefaultImagesAreCopiedUnderNewIdentifiers)
{
    startStore();
    QList<FloatingImage> images;
    // Four images are offered, but only three are kept as defaults.
    for (int i = 0; i < 4; ++i) {
        FloatingImage image;
        image.id = Identifier::make();
        image.fileExtension = "PNG";
        image.data = QByteArray("image ") + QByteArray::number(i);
        images.append(image);
    }
    store->setDefaultFloatingImages(images);
    const QList<FloatingImage> defaults = NewNoteDefaults::defaultImages(store->preferences());
    ASSERT_EQ(defaults.size(), 3);
    EXPECT_EQ(defaults.first().data, std::nullopt); // the bytes moved into the file
    // Takes away the file of the second template, whose bytes are no longer in the preferences
    // either. Three templates less this one leave two copies.
    QFile::remove(path("Attachments/" + Identifier::text(images.at(1).id) + ".png"));

    const NoteRecord created = store->createNote(Rect(0, 0, 300, 300));
    EXPECT_TRUE(created.floatingImages.isEmpty()); // the returned record is the bare one
    // The copies have to be read from the store, because the record returned above does not
    // contain them.
    const QList<FloatingImage> copies = store->noteByID(created.id)->floatingImages;
    ASSERT_EQ(copies.size(), 2); // the template without file or bytes is left out
    for (const FloatingImage &copy : copies) {
        ASSERT_TRUE(copy.defaultTemplateSourceID);
        // Each copy has its own identifier and its own file with equal bytes, so removing the
        // image from one note cannot take the template's file with it. The source identifier
        // records which template it came from.
        EXPECT_NE(copy.id, *copy.defaultTemplateSourceID);
        EXPECT_EQ(copy.data, std::nullopt);
        EXPECT_EQ(
            fileBytes("Attachments/" + Identifier::text(copy.id) + ".png"),
            fileBytes("Attachments/" + Identifier::text(*copy.defaultTemplateSourceID) + ".png"));
        EXPECT_TRUE(store->syncBookkeeping().dirtyAttachmentIDs.contains(copy.id));
    }
}

// Both values are out of range on purpose: the opacity of 7 is cut to 1.0 and the 10 by 10 frame
// grows to 220 by 52. The modification date stays that of the record, although the note is still
// marked for sync.
TEST_F(StoreCreationTest, AnInsertedRecordIsRepairedButNotStamped)
{
    startStore();
    NoteRecord imported = note("imported");
    imported.opacity = 7;
    imported.frame = Rect(0, 0, 10, 10);
    store->insertNote(imported);
    const NoteRecord stored = *store->noteByID(imported.id);
    EXPECT_EQ(stored.opacity, 1.0);
    EXPECT_EQ(stored.frame, Rect(0, 0, 220, 52));
    EXPECT_EQ(stored.modifiedAt, imported.modifiedAt);
    EXPECT_TRUE(store->syncBookkeeping().dirtyNoteIDs.contains(imported.id));
}

} // namespace

// Calls a function that works on preferences alone, so no store is started. The input is not
// changed, which lets the same one serve for all three colours.
TEST_F(StoreCreationTest, PreferencesForADefaultColourCarryTheOpacitiesANoteOfItGets)
{
    AppPreferences stored;
    stored.defaultColorRandom = true;
    stored.customDefaultTextColorHex = QStringLiteral("123456");
    stored.isDefaultTextOpacityLinked = true;
    stored.defaultOpacity = 0.6;
    stored.hasCustomDefaultOpacity = true;
    // Not a number, so a result that merely passed this value on would fail every comparison
    // below.
    stored.defaultTextOpacity = std::numeric_limits<double>::quiet_NaN();

    const AppPreferences matrix = NoteStore::preferencesForDefaultColor(stored, StickyColor::Matrix);
    EXPECT_EQ(matrix.defaultColor, StickyColor::Matrix);
    EXPECT_FALSE(matrix.defaultColorRandom);
    // Uses the theme's own opacity if it has one and otherwise the stored 0.6, held between 0.1
    // and 1.0.
    EXPECT_DOUBLE_EQ(matrix.defaultOpacity,
                     std::clamp(StickyPalette::defaultOpacity(StickyColor::Matrix).value_or(0.6), 0.1, 1.0));
    EXPECT_DOUBLE_EQ(matrix.defaultTextOpacity, 0.85);
    EXPECT_FALSE(matrix.isDefaultTextOpacityLinked);
    // A theme sets its own text colour, so the custom one is cleared, whereas the ordinary colour
    // below keeps it.
    EXPECT_FALSE(matrix.customDefaultTextColorHex);
    EXPECT_TRUE(matrix.hasCustomDefaultOpacity);
    EXPECT_TRUE(matrix.hasCustomDefaultTextOpacity);
    EXPECT_DOUBLE_EQ(NoteStore::preferencesForDefaultColor(stored, StickyColor::Nord).defaultTextOpacity, 1.0);

    const AppPreferences pink = NoteStore::preferencesForDefaultColor(stored, StickyColor::Pink);
    EXPECT_DOUBLE_EQ(pink.defaultOpacity, 0.6);
    // Pink is no theme, so the link stays on and the text takes the note's 0.6; the unusable
    // stored text opacity is not consulted.
    EXPECT_DOUBLE_EQ(pink.defaultTextOpacity, 0.6) << "linked: the note's opacity";
    EXPECT_EQ(pink.customDefaultTextColorHex, stored.customDefaultTextColorHex);
    EXPECT_TRUE(pink.isDefaultTextOpacityLinked);
}
