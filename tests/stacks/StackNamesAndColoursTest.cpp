/*
 * Checks how a stack presents itself: the name it shows, whether it counts as a folder that
 * already exists, and the two colours of its chrome. Tests change fields of a stack or records in
 * the store and then ask the controller again, so answers have to come from the current state.
 * Which notes a folder holds is written on the notes; the folders themselves, and the dark mode,
 * are preferences.
 */
#include "StacksFixture.h"
#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/note/NoteFolder.h"
#include "model/values/Rgb.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/chrome/StackChrome.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

// A stack's shown name, its match with a folder and its chrome colours, read from a real store.
class StackNamesAndColoursTest : public StacksFixture
{
protected:
    NoteRecord a = colouredNote(QStringLiteral("a"), StickyColor::Yellow);
    NoteRecord b = colouredNote(QStringLiteral("b"), StickyColor::Blue);
    NoteRecord c = colouredNote(QStringLiteral("c"), StickyColor::Nord);
    NoteFolder work = folder(QStringLiteral("Work"));
    NoteFolder pair = folder(QStringLiteral("Pair"));
    NoteFolder trio = folder(QStringLiteral("Trio"));

    static NoteRecord colouredNote(const QString &text, StickyColor colour)
    {
        NoteRecord record = note(text, {100, 100, 300, 300});
        record.color = colour;
        return record;
    }
    static NoteFolder folder(const QString &name)
    {
        NoteFolder made;
        made.id = QUuid::createUuid();
        made.name = name;
        made.createdAt = Date::now();
        return made;
    }

    void SetUp() override
    {
        StacksFixture::SetUp();
        // Pair files a and b, Trio files all three, and Work stays empty.
        a.folderIDs = {pair.id, trio.id};
        b.folderIDs = {pair.id, trio.id};
        c.folderIDs = {trio.id};
        seedNotes({a, b, c});
        startStacks();
        // Preferences are read, changed and written back whole, so settings other than the folders
        // keep their values. The pin must be set before the folders are copied into the list.
        AppPreferences preferences = store->preferences();
        // The folder holding all three lists first, so the match looks past it.
        trio.isPinned = true;
        preferences.folders = {pair, work, trio};
        store->setPreferences(preferences);
    }

    void setDarkMode(bool on)
    {
        AppPreferences preferences = store->preferences();
        preferences.isDarkMode = on;
        store->setPreferences(preferences);
    }
    void setCustomColour(const NoteRecord &record, const QString &hex)
    {
        store->updateNote(record.id, [&](NoteRecord &changed) { changed.customColorHex = hex; });
    }
    static QColor fromTable(const QString &hex) { return ColorMath::colorFromHex(hex).toQColor(); }
};

TEST_F(StackNamesAndColoursTest, TheNameIsTheStacksOwnElseItsFoldersElseItsNumber)
{
    NoteStack *first = registeredStack({a.id});
    NoteStack *second = registeredStack({b.id});
    NoteStack *third = registeredStack({c.id});
    // An ordinal of 0 counts as no number, so the place among the live stacks is used: the third
    // gets 3.
    third->ordinal = 0;
    EXPECT_EQ(controller().stackDisplayName(*third), QStringLiteral("Stack 3"));

    third->name = QString();
    third->folderID = work.id;
    EXPECT_EQ(controller().stackDisplayName(*third), QStringLiteral("Work"));
    third->name = QStringLiteral("Errands");
    EXPECT_EQ(controller().stackDisplayName(*third), QStringLiteral("Errands"));

    // A folder deleted since: the stack's own number.
    second->folderID = QUuid::createUuid();
    // With an ordinal of its own the stack shows 7, not its place, which is 2.
    second->ordinal = 7;
    EXPECT_EQ(controller().stackDisplayName(*second), QStringLiteral("Stack 7"));
    // Not among the live stacks and without a number: 1.
    NoteStack *loose = makeStack({a.id});
    EXPECT_EQ(controller().stackDisplayName(*loose), QStringLiteral("Stack 1"));
    EXPECT_EQ(controller().stackDisplayName(*first),
              QStringLiteral("Stack %1").arg(first->ordinal));
}

TEST_F(StackNamesAndColoursTest, AStackIsAFolderWhenTheFolderFilesExactlyItsMembers)
{
    // Members are compared as a set: order and a repeated note make no difference, as in {a, b,
    // a}, which still equals Pair.
    EXPECT_TRUE(controller().stackChrome().stackMatchesExistingFolder(*makeStack({b.id, a.id})));
    EXPECT_TRUE(
        controller().stackChrome().stackMatchesExistingFolder(*makeStack({a.id, b.id, a.id})));
    // Trio holds b and c, and a besides; Work holds nothing.
    EXPECT_FALSE(controller().stackChrome().stackMatchesExistingFolder(*makeStack({b.id, c.id})));
    EXPECT_TRUE(
        controller().stackChrome().stackMatchesExistingFolder(*makeStack({c.id, a.id, b.id})));
    // No notes in the stack and none in Work is still no match.
    EXPECT_FALSE(controller().stackChrome().stackMatchesExistingFolder(*makeStack({})));
}

TEST_F(StackNamesAndColoursTest, TheChromeTakesTheLastTuckedMembersColour)
{
    NoteStack *stack = registeredStack({a.id, b.id});
    const auto check = [&](const QColor &accent, const QColor &tint, const char *what) {
        EXPECT_EQ(controller().stackChrome().stackBubbleAccentColor(*stack), accent) << what;
        EXPECT_EQ(controller().stackChrome().stackBarTintColor(*stack), tint) << what;
    };
    using namespace StickyPalette;
    check(fromTable(accentHex(StickyColor::Blue)), fromTable(topHex(StickyColor::Blue)),
          "blue is last");
    // Peeked out members are passed over from the end, which leaves a and its yellow.
    stack->peekedOutIDs = {b.id};
    check(fromTable(accentHex(StickyColor::Yellow)), fromTable(topHex(StickyColor::Yellow)),
          "blue peeked out");
    stack->peekedOutIDs = {a.id, b.id};
    check(QGuiApplication::palette().color(QPalette::Highlight),
          QGuiApplication::palette().color(QPalette::Window), "all peeked out");
    stack->peekedOutIDs.clear();

    setDarkMode(true);
    // In dark mode the accent comes from the header table and the tint from the paper table. The
    // blue of b has entries in both.
    check(fromTable(darkHeaderHex(StickyColor::Blue).value()),
          fromTable(darkPaperHex(StickyColor::Blue).value()), "dark paper");
    // A theme has no dark paper: the light tables.
    NoteStack *themed = registeredStack({a.id, c.id});
    EXPECT_EQ(controller().stackChrome().stackBubbleAccentColor(*themed),
              fromTable(accentHex(StickyColor::Nord)));
    EXPECT_EQ(controller().stackChrome().stackBarTintColor(*themed),
              fromTable(topHex(StickyColor::Nord)));

    // A valid custom colour wins whatever the dark mode; five digits are no colour.
    setCustomColour(b, QStringLiteral(" #1a2b3c "));
    // Derived from the bare digits, so the spaces and the hash sign of the stored text must make
    // no difference.
    const NoteTheme derived = NoteTheme::fromCustomHex(u"1a2b3c");
    check(fromTable(derived.borderHex), fromTable(derived.topHex), "custom");
    setCustomColour(b, QStringLiteral("#1a2b3"));
    check(fromTable(darkHeaderHex(StickyColor::Blue).value()),
          fromTable(darkPaperHex(StickyColor::Blue).value()), "five digits");
}

TEST_F(StackNamesAndColoursTest, ColoursFromHexAreBytesOver255ElseMidGrey)
{
    // Each pair of hex digits is one byte: 1a is 26, 2b is 43 and 3c is 60. Text that is not a
    // full colour gives an opaque grey.
    EXPECT_EQ(ColorMath::colorFromHex(u"#1a2b3c"), Rgb(26 / 255.0, 43 / 255.0, 60 / 255.0, 1));
    EXPECT_EQ(ColorMath::colorFromHex(u"1a2b3"), Rgb(0.5, 0.5, 0.5, 1));
}

TEST_F(StackNamesAndColoursTest, TheDesktopsDarkAppearanceIsNotTheNotesDarkMode)
{
    const QPalette before = QGuiApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    QGuiApplication::setPalette(dark);
    // The palette is dark while the notes' own setting is light. The bar keeps the light table, so
    // it must not follow the palette.
    setDarkMode(false);
    NoteStack *stack = registeredStack({a.id, b.id});
    EXPECT_TRUE(controller().stackChrome().isDarkAppearance());
    EXPECT_EQ(controller().stackChrome().stackBarTintColor(*stack),
              fromTable(StickyPalette::topHex(StickyColor::Blue)));
    QPalette light = before;
    light.setColor(QPalette::Window, QColor(240, 240, 240));
    QGuiApplication::setPalette(light);
    EXPECT_FALSE(controller().stackChrome().isDarkAppearance());
    // The palette belongs to the whole program, so it is put back for later tests. The checks
    // above do not stop the test when they fail, so this line is still reached.
    QGuiApplication::setPalette(before);
}
