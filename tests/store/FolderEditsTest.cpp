/*
 * Exercises the edits made to folders and to the preferences that refer to them, on plain values
 * without a store. Single edits return whether something changed, while moving and removing return
 * the identifiers of the renumbered folders, or nullopt when there was nothing to do. The tests
 * pass the time in, so a modifiedAt that differs from its starting value shows exactly which
 * folders were stamped.
 */
#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteTheme.h"
#include "model/note/NoteFolder.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/Identifier.h"
#include "store/FolderEdits.h"

#include <gtest/gtest.h>

namespace {

const Date now(1000);
const Date later(2000);

// Derives name and creation date from the order index, so folders can be told apart. isPinned
// stays absent unless asked for, and modifiedAt stays absent so that a later stamp shows.
NoteFolder folder(qint64 orderIndex, bool pinned = false)
{
    NoteFolder f;
    f.id = Identifier::make();
    f.name = QStringLiteral("Folder %1").arg(orderIndex);
    f.orderIndex = orderIndex;
    f.createdAt = Date(orderIndex);
    if (pinned)
        f.isPinned = true;
    return f;
}

// Takes its own copy of the list, so sorting here leaves the places in the caller's list alone.
QList<QUuid> displayOrder(QList<NoteFolder> folders)
{
    NoteFolder::sortFoldersInPlace(folders);
    QList<QUuid> ids;
    for (const NoteFolder &f : folders)
        ids.append(f.id);
    return ids;
}

TEST(FolderEdits, NewFolderCleansNameAndColourAndTakesTheNextOrder)
{
    AppPreferences preferences;
    // A blank name becomes the default one, a line break becomes a space and 300 characters are
    // cut to 256. A valid colour loses its # and turns upper case; one with five digits is
    // dropped, not completed.
    const struct
    {
        QString name;
        std::optional<QString> colour;
        QString expectedName;
        std::optional<QString> expectedColour;
    } cases[] = {
        {"  ", QString(" #a1b2c3"), "New Folder", QString("A1B2C3")},
        {"Two\nlines", QString("12345"), "Two lines", std::nullopt},
        {QString(300, u'x'), QString("ffffff"), QString(256, u'x'), QString("FFFFFF")},
    };
    for (const auto &c : cases) {
        const QUuid id = Identifier::make();
        const NoteFolder made = FolderEdits::newFolder(preferences, c.name, c.colour, id, now);
        EXPECT_EQ(made.id, id);
        EXPECT_EQ(made.name, c.expectedName);
        EXPECT_EQ(made.colorHex, c.expectedColour) << c.name.toStdString();
        EXPECT_EQ(made.createdAt, now);
        EXPECT_EQ(made.modifiedAt, now);
        EXPECT_EQ(made.isPinned, std::nullopt);
        EXPECT_EQ(made.glyphEmoji, std::nullopt);
    }

    EXPECT_EQ(FolderEdits::nextOrderIndex({}), 0);
    EXPECT_EQ(FolderEdits::nextOrderIndex({folder(0), folder(1), folder(5)}), 6);
    // One past the largest index would overflow. The expected 2 is the number of folders, not one
    // past the largest ordinary index, which would be 1.
    EXPECT_EQ(FolderEdits::nextOrderIndex({folder(0), folder(std::numeric_limits<qint64>::max())}),
              2);
    preferences.folders = {folder(0), folder(1), folder(5)};
    EXPECT_EQ(FolderEdits::newFolder(preferences, u"x", {}, Identifier::make(), now).orderIndex, 6);
}

TEST(FolderEdits, DefaultColourFollowsTheDefaultNoteColour)
{
    AppPreferences preferences;
    preferences.defaultColor = StickyColor::Yellow;
    // States the premise of the next check: it expects the header colour unchanged, and the colour
    // used here is a light one.
    ASSERT_TRUE(ColorMath::hexColorIsLight(StickyPalette::headerHex(StickyColor::Yellow)));
    EXPECT_EQ(FolderEdits::newFolder(preferences, u"x", {}, Identifier::make(), now).colorHex,
              StickyPalette::headerHex(StickyColor::Yellow));

    // The custom colour wins although defaultColor is still Yellow, and the folder takes the
    // border shade of its theme, not the colour itself.
    preferences.customDefaultColorHex = QStringLiteral("#336699");
    EXPECT_EQ(FolderEdits::defaultFolderColor(preferences),
              NoteTheme::fromCustomHex(u"336699").borderHex);
}

TEST(FolderEdits, SingleFolderEditsReportOnlyRealChanges)
{
    NoteFolder f = folder(0);
    f.colorHex = QStringLiteral("AABBCC");

    // A name that is blank once trimmed is refused, and the present name is no change; both return
    // false.
    EXPECT_FALSE(FolderEdits::rename(f, u" \n ", later));
    EXPECT_FALSE(FolderEdits::rename(f, f.name, later));
    EXPECT_TRUE(FolderEdits::rename(f, u" Renamed ", later));
    EXPECT_EQ(f.name, "Renamed");
    EXPECT_EQ(f.modifiedAt, later);

    // Colours are compared after cleaning: #aabbcc becomes AABBCC, which the folder already has.
    EXPECT_FALSE(FolderEdits::setColor(f, QString("#aabbcc"), now));
    EXPECT_TRUE(FolderEdits::setColor(f, QString("not hex"), now)) << "invalid removes the colour";
    EXPECT_EQ(f.colorHex, std::nullopt);
    EXPECT_FALSE(FolderEdits::setColor(f, std::nullopt, now));

    // The text is trimmed and cut to its first emoji, so giving that emoji alone afterwards is no
    // change.
    EXPECT_TRUE(FolderEdits::setGlyph(f, QString(" \U0001F600\U0001F680 "), now));
    EXPECT_EQ(f.glyphEmoji, QString("\U0001F600"));
    EXPECT_FALSE(FolderEdits::setGlyph(f, QString("\U0001F600"), now));
    EXPECT_TRUE(FolderEdits::setGlyph(f, QString("  "), now));
    EXPECT_EQ(f.glyphEmoji, std::nullopt);

    EXPECT_FALSE(FolderEdits::setPinned(f, false, now)) << "absent counts as not pinned";
    EXPECT_TRUE(FolderEdits::setPinned(f, true, now));
    EXPECT_FALSE(FolderEdits::setPinned(f, true, now));
    EXPECT_TRUE(FolderEdits::setPinned(f, false, now));
    EXPECT_EQ(f.isPinned, false) << "unpinning stores false";
}

TEST(FolderEdits, MovingRenumbersInDisplayOrderAndStampsOnlyChangedFolders)
{
    const NoteFolder pinned = folder(0, true);
    const NoteFolder a = folder(1);
    const NoteFolder b = folder(2);
    const NoteFolder c = folder(3);
    // Deliberately not in display order, so a move that went by places in the list would give
    // another result.
    QList<NoteFolder> folders{c, a, pinned, b};

    EXPECT_EQ(FolderEdits::move(folders, a.id, a.id, later), std::nullopt);
    // The display order is pinned, a, b, c, so a already stands right before b.
    EXPECT_EQ(FolderEdits::move(folders, a.id, b.id, later), std::nullopt) << "already there";

    // Before a pinned folder: first among the unpinned ones.
    const auto renumbered = FolderEdits::move(folders, c.id, pinned.id, later);
    ASSERT_TRUE(renumbered);
    EXPECT_EQ(displayOrder(folders), (QList<QUuid>{pinned.id, c.id, a.id, b.id}));
    // Numbered by their new places, c goes from 3 to 1, a from 1 to 2 and b from 2 to 3. The
    // pinned folder keeps 0 and so is not reported.
    EXPECT_EQ(QSet<QUuid>(renumbered->cbegin(), renumbered->cend()),
              (QSet<QUuid>{c.id, a.id, b.id}));
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const bool changed = renumbered->contains(folders[i].id);
        EXPECT_EQ(folders[i].modifiedAt, changed ? std::optional(later) : std::nullopt);
    }
    EXPECT_EQ(folders[0].id, c.id) << "places in the list stay";
}

TEST(FolderEdits, RemovingAFolderCleansItsPreferences)
{
    AppPreferences preferences;
    const NoteFolder a = folder(0);
    const NoteFolder gone = folder(1);
    // The gap before index 4 makes the renumbering visible: with the middle folder gone, b goes
    // from 4 to 1, while a keeps 0 and gets no stamp.
    const NoteFolder b = folder(4);
    preferences.folders = {a, gone, b};
    preferences.folderNoteOrders.insert(Identifier::text(gone.id), {Identifier::make()});
    preferences.folderNoteOrders.insert(Identifier::text(a.id), {Identifier::make()});
    preferences.lastFullPictureFolderFilter = FolderFilter::folder(gone.id);

    // An identifier that no folder has gives nullopt, and the folders stay for the real removal
    // below.
    EXPECT_EQ(FolderEdits::removeFolder(preferences, Identifier::make(), later), std::nullopt);
    const auto renumbered = FolderEdits::removeFolder(preferences, gone.id, later);
    ASSERT_TRUE(renumbered);
    EXPECT_EQ(*renumbered, QList<QUuid>{b.id});
    ASSERT_EQ(preferences.folders.size(), 2);
    EXPECT_EQ(preferences.folders[0].orderIndex, 0);
    EXPECT_EQ(preferences.folders[0].modifiedAt, std::nullopt);
    EXPECT_EQ(preferences.folders[1].orderIndex, 1);
    EXPECT_EQ(preferences.folders[1].modifiedAt, later);
    EXPECT_EQ(preferences.folderNoteOrders.keys(), QList<QString>{Identifier::text(a.id)});
    // A filter on the removed folder would show nothing to choose from, so it falls back to all
    // notes.
    EXPECT_EQ(preferences.lastFullPictureFolderFilter, FolderFilter::all());
}

TEST(FolderEdits, MergingAppendsTheSourceOrderAndMovesTheFilter)
{
    AppPreferences preferences;
    const QUuid source = Identifier::make();
    const QUuid destination = Identifier::make();
    const QUuid n1 = Identifier::make(), n2 = Identifier::make(), n3 = Identifier::make();
    // No order or filter names either folder yet, so there is nothing to merge.
    EXPECT_FALSE(FolderEdits::mergeFolderPreferences(preferences, source, destination));

    preferences.folderNoteOrders.insert(Identifier::text(destination), {n1, n2});
    preferences.folderNoteOrders.insert(Identifier::text(source), {n2, n3});
    preferences.lastFullPictureFolderFilter = FolderFilter::folder(source);
    EXPECT_TRUE(FolderEdits::mergeFolderPreferences(preferences, source, destination));
    // n2 is in both orders. It keeps its place in the destination and is not repeated, so {n1, n2}
    // and {n2, n3} give {n1, n2, n3}.
    EXPECT_EQ(preferences.folderNoteOrders.value(Identifier::text(destination)),
              (QList<QUuid>{n1, n2, n3}));
    EXPECT_EQ(preferences.lastFullPictureFolderFilter, FolderFilter::folder(destination));
}

} // namespace
