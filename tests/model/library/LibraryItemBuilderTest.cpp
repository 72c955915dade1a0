/*
 * Checks how LibraryItemBuilder::build turns note records into the items the library shows. A test
 * prepares records, adjusts the fixture's shared inputs (folders, previews, dark mode, what to
 * include) and calls build or buildOne, then reads the item's fields. The inputs last for one
 * test, while the builder's caches live on between calls, so the order of builds matters in the
 * tests about search text. The last two tests use LibraryItem by itself, without the builder.
 */
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/library/LibraryItemBuilder.h"
#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "model/previews/NotePreview.h"
#include "model/values/Identifier.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Kind = StructuredCardPreview::Kind;

namespace {

// Each note gets a fresh id: the builder's caches outlive a test.
class LibraryItemBuilderTest : public ::testing::Test
{
protected:
    // A fixed locale keeps the wording of captions and summaries from depending on the machine
    // that runs the tests.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(m_previousLocale); }

    static NoteRecord note(const QString &title, const QString &body = {})
    {
        NoteRecord record;
        record.id = Identifier::make();
        record.title = title;
        record.text = body;
        // The dates are fixed, so a test that moves modifiedAt does so deliberately. Search text
        // is reused as long as this date stays the same.
        record.modifiedAt = Date(1000);
        record.contentEditedAt = Date(900);
        return record;
    }

    static NoteFolder folder(const QString &name)
    {
        NoteFolder made;
        made.id = Identifier::make();
        made.name = name;
        return made;
    }

    // The notes shown are the whole store unless a test says otherwise.
    QList<LibraryItem> build(const QList<NoteRecord> &notes)
    {
        inputs.notes = notes;
        // This fills the store once. Later builds in the same test keep that first list even when
        // they show other notes, unless the test sets allNotes itself.
        if (inputs.allNotes.isEmpty())
            inputs.allNotes = notes;
        return LibraryItemBuilder::build(inputs);
    }
    // If the builder returned nothing, value(0) would give a default item and the expectations
    // would fail instead of reading past the end.
    LibraryItem buildOne(const NoteRecord &record) { return build({record}).value(0); }

    // Like the store: a locked note shows nothing of its body; masked bodies by id.
    QHash<QUuid, QString> maskedBodies;
    LibraryItemBuilder::Inputs inputs{
        .now = Date(1000),
        .redactedBodyText = [this](const NoteRecord &record) -> std::optional<QString> {
            // The lock is tested before the masks. An empty string means that nothing may be
            // shown, while no value means that the body needs no masking. The two must stay
            // distinct.
            if (record.isLocked)
                return QString();
            if (maskedBodies.contains(record.id))
                return maskedBodies.value(record.id);
            return std::nullopt;
        },
        .totalBytes =
            [](const NoteStorage::FootprintKey &key) {
                // The added 7 shows in the result that this callback was asked: a note with no
                // inline bytes or objects reports exactly 7.
                return key.inlineAndObjectBytes + 7;
            }};

private:
    // Takes the default locale when the fixture is constructed, which is before SetUp replaces it,
    // so TearDown can put it back.
    QLocale m_previousLocale;
};

StructuredCardPreview structured(Kind kind)
{
    StructuredCardPreview preview;
    preview.kind = kind;
    preview.objectID = Identifier::make();
    return preview;
}

QList<Kind> kindsOf(const QList<StructuredCardPreview> &previews)
{
    QList<Kind> kinds;
    for (const StructuredCardPreview &preview : previews)
        kinds.append(preview.kind);
    return kinds;
}

} // namespace

// Lines are trimmed first, so lines holding just spaces count as blank, and a run of blank lines
// shrinks to one. U+2028, U+2029 and U+0085 end a line like a newline does. The cut falls after
// 220 characters as the reader sees them, which for the accented case is 440 code units.
TEST_F(LibraryItemBuilderTest, PreviewTrimsLinesShrinksBlankRunsAndCutsBetweenGraphemes)
{
    const QString accented = u"e\u0301"_s; // one character in two code units
    const struct
    {
        QString body;
        QString preview;
    } cases[] = {
        {u"  first  \n\n\n\n  second "_s, u"first\n\nsecond"_s},
        {u"\n\n  one\t\r\ntwo\u2028\u2028\u2029three\u0085four\u00A0"_s,
         u"one\ntwo\n\nthree\nfour"_s},
        {QString(300, u'x'), QString(220, u'x')},
        {accented.repeated(300), accented.repeated(220)},
        {u" \n \t "_s, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(buildOne(note(u"T"_s, c.body)).preview, c.preview) << c.body.toStdString();
}

TEST_F(LibraryItemBuilderTest, PreviewSourceIsTheMaskedBodyThenAFreshStoredPreviewThenTheText)
{
    NoteRecord masked = note(u"T"_s, u"secret words"_s);
    maskedBodies.insert(masked.id, u"\u2588\u2588\u2588 words"_s);
    NoteRecord fresh = note(u"T"_s, u"stored text"_s);
    fresh.previewBodyText = u"cached preview"_s;
    // A stored preview is used when its date matches the modification: 1000 against 1000 here. The
    // stale copy has 500 against 1000 and falls back to the note's text.
    fresh.previewGeneratedAt = fresh.modifiedAt;
    NoteRecord stale = fresh;
    // The copy needs an identifier of its own, or two notes in one build would share it.
    stale.id = Identifier::make();
    stale.previewGeneratedAt = Date(500);

    const QList<LibraryItem> items = build({masked, fresh, stale});
    EXPECT_EQ(items[0].preview, u"\u2588\u2588\u2588 words"_s);
    EXPECT_EQ(items[1].preview, u"cached preview"_s);
    EXPECT_EQ(items[2].preview, u"stored text"_s) << "generated for an older modification";
}

TEST_F(LibraryItemBuilderTest, ALockedNoteShowsNeitherBodyNorBodyTitleUnlessUnlockedThisSession)
{
    NoteRecord locked = note(QString(), u"the secret plan"_s);
    locked.isLocked = true;
    NoteRecord blank1 = note(QString());
    NoteRecord blank2 = note(QString());

    // The locked note takes no number, so the blank notes after it start at 1 and not at 2.
    const QList<LibraryItem> items = build({locked, blank1, blank2});
    EXPECT_EQ(items[0].title, u"Untitled"_s) << "not numbered, not from the body";
    EXPECT_TRUE(items[0].preview.isEmpty());
    EXPECT_TRUE(items[0].isLocked);
    EXPECT_EQ(items[1].title, u"Untitled 1"_s);
    EXPECT_EQ(items[2].title, u"Untitled 2"_s);

    // A preview marked as unlocked for the session brings the body back, although redactedBodyText
    // still answers with an empty string for this note. The title stays "Untitled" even then.
    NotePreview unlocked;
    unlocked.id = locked.id;
    unlocked.isLocked = true;
    unlocked.isSessionUnlocked = true;
    unlocked.bodyPreview = u"the secret plan"_s;
    unlocked.modifiedDate = Date(1000);
    inputs.previews.insert(locked.id, unlocked);
    const LibraryItem shown = build({locked}).value(0);
    EXPECT_EQ(shown.preview, u"the secret plan"_s);
    EXPECT_TRUE(shown.isSessionUnlocked);
    EXPECT_EQ(shown.structuredBodyPreview, u"the secret plan"_s);
    EXPECT_EQ(shown.previewSourceModifiedAt, Date(1000));
    EXPECT_EQ(shown.title, u"Untitled"_s);
}

// An untitled note takes its title from the first line of its body. That line must come from the
// masked text, because the raw one would put the hidden word in plain sight in the title.
TEST_F(LibraryItemBuilderTest, AMaskedBodyNeverLendsItsHiddenWordsToTheTitle)
{
    NoteRecord masked = note(QString(), u"Password hunter2\nmore"_s);
    maskedBodies.insert(masked.id, u"Password \u2588\u2588\u2588\u2588\u2588\u2588\u2588\nmore"_s);
    EXPECT_EQ(buildOne(masked).title, u"Password \u2588\u2588\u2588\u2588\u2588\u2588\u2588"_s);
}

TEST_F(LibraryItemBuilderTest, FolderNamesFollowTheGivenFolderOrderAndSkipUnknownOnes)
{
    const NoteFolder a = folder(u"A"_s);
    const NoteFolder b = folder(u"B"_s);
    NoteFolder duplicate = folder(u"A again"_s);
    duplicate.id = a.id;
    inputs.folders = {a, b, duplicate};

    NoteRecord inBoth = note(u"T"_s);
    // The identifiers form a set without an order of its own, so the names can follow
    // inputs.folders alone. The third one matches no folder and adds nothing, not even a
    // separator.
    inBoth.folderIDs = {b.id, a.id, Identifier::make()};
    NoteRecord inNone = note(u"T"_s);

    const QList<LibraryItem> items = build({inBoth, inNone});
    // Two folders carry the identifier of A. It is named once, with the name that came first.
    EXPECT_EQ(items[0].folderNames, u"A, B"_s);
    EXPECT_TRUE(items[1].folderNames.isEmpty());

    inputs.folders = {b, a};
    EXPECT_EQ(build({inBoth}).value(0).folderNames, u"B, A"_s);
}

TEST_F(LibraryItemBuilderTest, ColoursComeFromTheCustomThemeOrThePaletteInTheCurrentMode)
{
    NoteRecord custom = note(u"T"_s);
    // The spaces and the "#" must be stripped before the text counts as a colour: the item is
    // expected to match the theme made from the bare digits.
    custom.customColorHex = u" #3366CC "_s;
    const NoteTheme theme = NoteTheme::fromCustomHex(u"3366CC");
    const LibraryItem customItem = buildOne(custom);
    // No palette theme is reported when a valid custom colour is in use.
    EXPECT_FALSE(customItem.noteTheme);
    EXPECT_EQ(customItem.topHex, theme.topHex);
    EXPECT_EQ(customItem.bottomHex, theme.bottomHex);
    EXPECT_EQ(customItem.headerHex, theme.headerHex);
    EXPECT_EQ(customItem.accentHex, theme.headerHex);
    EXPECT_EQ(customItem.properBorderHex, theme.borderHex);
    EXPECT_EQ(customItem.textHex, theme.textHex);
    // The name is worked out from the hue: 3366CC lies at 220 degrees, within the blue band.
    EXPECT_EQ(customItem.colorName, u"Blue"_s);

    NoteRecord invalid = note(u"T"_s);
    invalid.color = StickyColor::Green;
    // Four digits are no colour, so the note's own palette supplies the shades. The name still
    // goes by the text, so the two disagree here.
    invalid.customColorHex = u"#FF00"_s;
    const LibraryItem invalidItem = buildOne(invalid);
    EXPECT_EQ(invalidItem.noteTheme, StickyColor::Green);
    EXPECT_EQ(invalidItem.topHex, StickyPalette::topHex(StickyColor::Green));
    EXPECT_EQ(invalidItem.colorName, u"Gray"_s) << "named from the text even when not a colour";

    NoteRecord yellow = note(u"T"_s);
    const LibraryItem light = buildOne(yellow);
    EXPECT_EQ(light.colorName, u"Yellow"_s);
    EXPECT_EQ(light.topHex, u"FCF098"_s);
    EXPECT_EQ(light.bottomHex, u"F2E688"_s);
    EXPECT_EQ(light.headerHex, u"E8DC7A"_s);
    EXPECT_EQ(light.accentHex, u"E8DC7A"_s);
    EXPECT_EQ(light.textHex, u"6B5A14"_s);

    inputs.isDarkMode = true;
    const LibraryItem dark = buildOne(yellow);
    const QString darkPaper = *StickyPalette::darkPaperHex(StickyColor::Yellow);
    // In dark mode the four surfaces share one paper colour. The contrast comes from the text and
    // the border, which draw on two different accents.
    for (const QString &hex : {dark.accentHex, dark.headerHex, dark.topHex, dark.bottomHex})
        EXPECT_EQ(hex, darkPaper);
    EXPECT_EQ(dark.textHex, *StickyPalette::darkAccentHex(StickyColor::Yellow));
    EXPECT_EQ(dark.properBorderHex, StickyPalette::accentHex(StickyColor::Yellow));

    NoteRecord nord = note(u"T"_s);
    nord.color = StickyColor::Nord;
    // Built before the flag is turned off again. Nord is expected to look the same in both modes,
    // unlike Yellow above.
    const LibraryItem darkNord = buildOne(nord);
    inputs.isDarkMode = false;
    const LibraryItem lightNord = buildOne(nord);
    EXPECT_EQ(std::tie(darkNord.topHex, darkNord.headerHex, darkNord.textHex),
              std::tie(lightNord.topHex, lightNord.headerHex, lightNord.textHex));

    custom.customTextColorHex = u"#a1b2c3"_s;
    EXPECT_EQ(buildOne(custom).textHex, u"a1b2c3"_s) << "a custom text colour wins, without \"#\"";
}

TEST_F(LibraryItemBuilderTest, RemindersWithoutAPreviewComeFromTheNote)
{
    NoteRecord silenced = note(u"T"_s);
    for (int i = 0; i < 3; ++i) {
        NoteReminder reminder;
        reminder.id = Identifier::make();
        // Disabled reminders still count as reminders: the note has them and is reported as
        // silenced, which is a different state from having none.
        reminder.isEnabled = false;
        silenced.reminders.append(reminder);
    }
    NoteRecord active = note(u"T"_s);
    NoteReminder enabled;
    enabled.id = Identifier::make();
    // One hour after inputs.now, so the reminder is still ahead and gets a caption. Its wording is
    // not checked, just that there is one.
    enabled.nextFireDate = Date(1000 + 3600);
    active.reminders = {enabled};
    const NoteRecord none = note(u"T"_s);

    const QList<LibraryItem> items = build({silenced, active, none});
    EXPECT_TRUE(items[0].hasReminders);
    EXPECT_TRUE(items[0].remindersSilenced);
    EXPECT_EQ(items[0].reminderCaption, u"Reminders silenced"_s);
    EXPECT_TRUE(items[1].hasReminders);
    EXPECT_FALSE(items[1].remindersSilenced);
    EXPECT_TRUE(items[1].reminderCaption);
    EXPECT_FALSE(items[2].hasReminders);
    EXPECT_FALSE(items[2].remindersSilenced);
    EXPECT_FALSE(items[2].reminderCaption);
}

// The card takes table, image and checklist as its three objects, and both dividers without
// counting them. The folder shortcut is passed over and uses up no place. The link comes fourth
// and is left out, as is the file after it, though the divider between them stays.
TEST_F(LibraryItemBuilderTest, CardsKeepDividersAndThreeOtherObjectsAndOnlyTheFloatersNotShown)
{
    NoteRecord record = note(u"T"_s);
    NotePreview preview;
    preview.id = record.id;
    preview.hasReminders = true;
    preview.remindersSilenced = true;
    preview.extraFloaterCount = 2;
    for (Kind kind : {Kind::table, Kind::divider, Kind::image, Kind::folderShortcut,
                      Kind::checklist, Kind::link, Kind::divider, Kind::fileEmbed})
        preview.topStructureds.append(structured(kind));
    // Each object gets a floater with the same identifier, so the floaters that remain show
    // exactly which objects the card left out.
    for (const StructuredCardPreview &object : preview.topStructureds) {
        FloaterThumb thumb;
        thumb.attachmentID = object.objectID;
        preview.floaters.append(thumb);
    }
    inputs.previews.insert(record.id, preview);

    const LibraryItem item = buildOne(record);
    EXPECT_EQ(kindsOf(item.topStructureds), (QList<Kind>{Kind::table, Kind::divider, Kind::image,
                                                         Kind::checklist, Kind::divider}));
    QList<QUuid> floaterIDs;
    for (const FloaterThumb &thumb : item.floaters)
        floaterIDs.append(thumb.attachmentID);
    EXPECT_EQ(floaterIDs,
              (QList<QUuid>{preview.topStructureds[3].objectID, preview.topStructureds[5].objectID,
                            preview.topStructureds[7].objectID}));
    // The count comes straight from the preview and does not grow with the floaters dropped from
    // the card.
    EXPECT_EQ(item.extraFloaterCount, 2);
    EXPECT_TRUE(item.hasReminders) << "the preview's reminder state wins";
    EXPECT_TRUE(item.remindersSilenced);
    EXPECT_FALSE(item.reminderCaption) << "the note itself has no reminders to caption";
}

TEST_F(LibraryItemBuilderTest, CopiesTheNoteFieldsAndCountsEveryChecklistItem)
{
    NoteRecord record = note(u"T"_s);
    record.isPinned = true;
    record.fontChoice = NoteFontChoice::forPreset(NoteFontStyle::Serif);
    FloatingChecklist floating;
    floating.items.resize(2);
    InlineChecklist inlineList;
    inlineList.items.resize(3);
    record.floatingChecklists = {floating, floating};
    record.inlineChecklists = {inlineList};

    const LibraryItem item = buildOne(record);
    // Two floating lists of 2 items and one inline list of 3 make 2 + 2 + 3 = 7.
    EXPECT_EQ(item.checklistItemCount, 7);
    EXPECT_TRUE(item.isPinned);
    EXPECT_EQ(item.fontChoice, NoteFontChoice::forPreset(NoteFontStyle::Serif));
    EXPECT_EQ(item.modified, Date(1000));
    EXPECT_EQ(item.contentEdited, Date(900));
    // There is no preview in the inputs, so the two fields taken from one stay unset.
    EXPECT_FALSE(item.structuredBodyPreview);
    EXPECT_FALSE(item.previewSourceModifiedAt);
}

TEST_F(LibraryItemBuilderTest, SearchTextAndSizeAreComputedOnlyOnRequestAndReused)
{
    NoteRecord record = note(u"Café Plan-B"_s);
    const LibraryItem plain = buildOne(record);
    EXPECT_TRUE(plain.searchBlob.isEmpty());
    EXPECT_EQ(plain.totalStorageBytes, 0);

    inputs.includeSearchBlob = true;
    inputs.includeStorage = true;
    const LibraryItem first = buildOne(record);
    // Accents and case are folded and the hyphen becomes a space, so "Plan-B" can be found as two
    // words.
    EXPECT_EQ(first.searchBlob, u"cafe plan b"_s);
    EXPECT_EQ(first.totalStorageBytes, 7);

    // A body changed without a new modification date: the second build reuses the first text.
    record.text = u"kiwi"_s;
    EXPECT_EQ(buildOne(record).searchBlob, u"cafe plan b"_s);
    record.modifiedAt = Date(2000);
    EXPECT_EQ(buildOne(record).searchBlob, u"cafe plan b kiwi"_s);

    // A build without search text forgets every entry.
    record.text = u"mango"_s;
    inputs.includeSearchBlob = false;
    // The result is dropped: the call is made for its effect on the cache. The date still stands
    // at 2000, so an entry that survived would bring back "kiwi" below.
    buildOne(record);
    inputs.includeSearchBlob = true;
    EXPECT_EQ(buildOne(record).searchBlob, u"cafe plan b mango"_s);
}

TEST_F(LibraryItemBuilderTest, ANoteGoneFromTheStoreLosesItsCacheEntries)
{
    inputs.includeSearchBlob = true;
    NoteRecord record = note(u"Plan"_s, u"apple"_s);
    const NoteRecord other = note(u"Other"_s);
    inputs.allNotes = {record, other};
    EXPECT_EQ(build({record}).value(0).searchBlob, u"plan apple"_s);

    inputs.allNotes = {other};
    // Run to drop the entry of the note now absent from allNotes. Search text stays switched on,
    // so the cache is not emptied as a whole, as it is in the previous test.
    build({other});
    // With the date unchanged, a leftover entry would still say "plan apple".
    record.text = u"pear"_s; // same modification date
    inputs.allNotes = {record, other};
    EXPECT_EQ(build({record}).value(0).searchBlob, u"plan pear"_s);
}

// Two versions of one note compare equal whatever their contents. Code that must notice a changed
// title or pin therefore has to compare those fields itself.
TEST_F(LibraryItemBuilderTest, ItemsAreEqualAndHashedByIdentifierAlone)
{
    LibraryItem first;
    first.id = Identifier::make();
    first.title = u"One"_s;
    LibraryItem second = first;
    second.title = u"Two"_s;
    second.isPinned = true;
    EXPECT_EQ(first, second);
    EXPECT_EQ(qHash(first, 42), qHash(second, 42));
    second.id = Identifier::make();
    EXPECT_NE(first, second);
}

// The parts are the title, the states and the preview, joined by commas. An empty preview leaves
// no trailing comma.
TEST_F(LibraryItemBuilderTest, TheSpokenSummaryNamesStatesAndAShortPreview)
{
    LibraryItem item;
    item.title = u"Plan"_s;
    item.isPinned = true;
    item.hasReminders = true;
    item.preview = u"buy milk"_s;
    EXPECT_EQ(item.accessibilitySummary(), u"Plan, Favorite, Has reminder, buy milk"_s);

    item.preview.clear();
    EXPECT_EQ(item.accessibilitySummary(), u"Plan, Favorite, Has reminder"_s);

    item.isLocked = true;
    item.isPinned = false;
    // hasReminders is still true from above. The silenced wording replaces "Has reminder" and does
    // not join it.
    item.remindersSilenced = true;
    // 100 accented letters are cut to 80, counted as characters: 160 code units remain and no
    // accent is parted from its letter.
    item.preview = u"e\u0301"_s.repeated(100);
    EXPECT_EQ(item.accessibilitySummary(),
              u"Plan, Locked, Reminders silenced, "_s + u"e\u0301"_s.repeated(80));
}
