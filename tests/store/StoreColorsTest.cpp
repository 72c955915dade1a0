/*
 * Checks how applying a colour theme changes stored notes and how palette snapshots undo it. Each
 * test starts with two notes: one whose rich text mixes the note's own text colour with a colour
 * picked by the user, and one with custom colours set on the note itself. A theme has to recolour
 * the first kind of text and leave the second alone. The colours are read back from the stored
 * rich text, so the checks cover what is saved and not just the note's fields.
 */
#include "StoreFixture.h"
#include "model/appearance/NotePaletteSnapshot.h"
#include "model/richtext/StoredRichText.h"

#include <QtTest/QSignalSpy>

namespace {

// Takes a copy because remove() changes the string. The result is dereferenced unchecked, so the
// argument has to be a valid colour, with or without the hash sign.
Rgb rgb(QString hex)
{
    return *Rgb::fromHex(hex.remove(u'#'));
}

const Rgb chosenRed = *Rgb::fromHex(u"D01010");

class StoreColorsTest : public StoreFixture
{
protected:
    // Completes both records before they are written and the store is started, so the store loads
    // them as notes from an earlier session.
    void SetUp() override
    {
        // "plain" in the note's own text colour, " red" in a colour the user chose.
        AttributedText text(u"plain", {});
        // Start 0 and length 5 cover exactly the word "plain"; the red part is appended afterwards
        // with its own attributes.
        text.setAttribute(TextAttribute::ForegroundColor, rgb(tinted.textColorHex()), 0, 5);
        TextAttributes red;
        red.set(TextAttribute::ForegroundColor, chosenRed);
        text.append(u" red", red);
        tinted.richTextDataV2 = StoredRichText::richTextDataV2(text);
        custom.customColorHex = QStringLiteral("#3366CC");
        custom.customTextColorHex = QStringLiteral("FFEEDD");
        writeNotesFile(QStringLiteral("notes.json"), {tinted, custom});
        startStore();
    }

    // Returns one colour per run in text order, so the first entry belongs to "plain" and the
    // second to " red". The note must exist and its rich text must decode.
    QStringList foregroundColors(const QUuid &id) const
    {
        const NoteRecord record = *store->noteByID(id);
        const std::optional<AttributedText> text = StoredRichText::attributedTextFromStoredRichText(
            record.richTextDataV2, record.richTextData);
        QStringList colours;
        for (const ValueRun &run : text->valueRuns(TextAttribute::ForegroundColor))
            colours.append(std::get<Rgb>(run.value).hex());
        return colours;
    }

    NoteRecord tinted = note(QStringLiteral("plain red"));
    NoteRecord custom = note(QStringLiteral("custom"));
};

TEST_F(StoreColorsTest, AThemeReplacesCustomColoursAndTheTextFollowsIt)
{
    // Two notes change in one call, but observers are told once.
    QSignalSpy published(store.get(), &NoteStore::notesChanged);
    EXPECT_EQ(store->applyColorToNotes({tinted.id, custom.id}, StickyColor::Matrix),
              (QSet<QUuid>{tinted.id, custom.id}));
    EXPECT_EQ(published.size(), 1);

    const NoteRecord recoloured = *store->noteByID(custom.id);
    EXPECT_EQ(recoloured.color, StickyColor::Matrix);
    EXPECT_EQ(recoloured.customColorHex, std::nullopt);
    EXPECT_EQ(recoloured.customTextColorHex, std::nullopt);
    EXPECT_EQ(recoloured.opacity, StickyPalette::defaultOpacity(StickyColor::Matrix));
    EXPECT_EQ(recoloured.textOpacity, 0.85);
    EXPECT_FALSE(recoloured.isTextOpacityLinked);

    const Rgb matrixText = rgb(store->noteByID(tinted.id)->textColorHex());
    // The first run moved from the old text colour to that of the theme, while the user's red is
    // unchanged.
    EXPECT_EQ(foregroundColors(tinted.id), (QStringList{matrixText.hex(), chosenRed.hex()}));
    EXPECT_TRUE(store->syncBookkeeping().rtfdSidecarDirtyIDs.contains(tinted.id));
    EXPECT_TRUE(store->applyColorToNotes({tinted.id}, StickyColor::Matrix).isEmpty())
        << "already so";
}

TEST_F(StoreColorsTest, RestoringSnapshotsPutsBackColoursOpacitiesAndText)
{
    // The snapshots come from the fixture's records, and the text colours are read before the
    // theme is applied. Taken later, both would describe the theme.
    const QHash<QUuid, NotePaletteSnapshot> before{{tinted.id, NotePaletteSnapshot::of(tinted)},
                                                   {custom.id, NotePaletteSnapshot::of(custom)}};
    const QStringList originalColours = foregroundColors(tinted.id);
    store->applyColorToNotes({tinted.id, custom.id}, StickyColor::Matrix);

    // A note without a snapshot is skipped and not reported as changed, so the theme is still in
    // place for the real restore below.
    EXPECT_TRUE(store->restorePaletteSnapshots({tinted.id, custom.id}, {}).isEmpty());
    EXPECT_EQ(store->restorePaletteSnapshots({tinted.id, custom.id}, before),
              (QSet<QUuid>{tinted.id, custom.id}));
    EXPECT_EQ(NotePaletteSnapshot::of(*store->noteByID(custom.id)), before.value(custom.id));
    EXPECT_EQ(NotePaletteSnapshot::of(*store->noteByID(tinted.id)), before.value(tinted.id));
    EXPECT_EQ(foregroundColors(tinted.id), originalColours);
}

} // namespace
