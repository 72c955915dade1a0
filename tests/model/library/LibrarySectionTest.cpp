/*
 * Checks two value types of the library: the section a sidebar entry stands for and the key its
 * notes are sorted by. The section tests build folders through small helpers, then compare
 * sections, use them as hash keys and ask which folder is the neighbour of a removed one. The sort
 * key test walks the full list of keys once, turning each into its raw text and back, and then
 * tries texts that match no key. No state is shared between the tests.
 */
#include "model/library/LibrarySection.h"
#include "model/library/LibrarySortKey.h"
#include "model/note/NoteFolder.h"

#include <QtCore/QHash>
#include <gtest/gtest.h>

namespace {

// Pads n with zeros to the twelve digits of the last UUID group, so 1 ends in 000000000001.
// Without the padding the text would not parse, and every id would be the same null UUID.
QUuid librarySectionTestId(int n)
{
    return QUuid(QStringLiteral("00000000-0000-0000-0000-%1").arg(n, 12, 10, QChar(u'0')));
}

// All folders get the same creation date, so a difference in order has to come from orderIndex or
// the pin.
NoteFolder librarySectionTestFolder(int n, QString name, qint64 orderIndex, bool pinned = false)
{
    NoteFolder folder;
    folder.id = librarySectionTestId(n);
    folder.name = std::move(name);
    folder.orderIndex = orderIndex;
    folder.createdAt = Date(1000);
    if (pinned)
        folder.isPinned = true;
    return folder;
}

// Reduces the found folder to its name so that a failure prints readable text; no neighbour stays
// nullopt.
std::optional<QString> neighborName(const QUuid &removed, const QList<NoteFolder> &folders)
{
    const auto neighbor = LibrarySection::neighborFolder(removed, folders);
    return neighbor ? std::optional(neighbor->name) : std::nullopt;
}

} // namespace

TEST(LibrarySectionTest, EqualAndHashedByKindAndFolder)
{
    const LibrarySection first = LibrarySection::folder(librarySectionTestId(1));
    const LibrarySection same = LibrarySection::folder(librarySectionTestId(1));
    const LibrarySection other = LibrarySection::folder(librarySectionTestId(2));
    EXPECT_EQ(first, same);
    // Equal sections must hash alike under the same seed, or QHash would miss an existing key.
    EXPECT_EQ(qHash(first, 7), qHash(same, 7));
    EXPECT_NE(first, other);
    EXPECT_NE(LibrarySection(LibrarySection::Kind::all),
              LibrarySection(LibrarySection::Kind::unfiled));
    EXPECT_EQ(first.folderId(), librarySectionTestId(1));
    EXPECT_EQ(LibrarySection(LibrarySection::Kind::locked).folderId(), std::nullopt);

    QHash<LibrarySection, int> bySection;
    bySection[first] = 1;
    bySection[other] = 2;
    // Overwrites the entry of first, because same is an equal key: three entries remain and first
    // now reads 3.
    bySection[same] = 3;
    bySection[LibrarySection::Kind::unfiled] = 4;
    EXPECT_EQ(bySection.size(), 3);
    EXPECT_EQ(bySection.value(first), 3);
    EXPECT_EQ(bySection.value(other), 2);
    EXPECT_FALSE(bySection.contains(LibrarySection::Kind::all));
}

TEST(LibrarySectionTest, NeighborFolderIsTheOneBeforeInMenuOrder)
{
    // Stored out of menu order on purpose: the neighbour follows the menu.
    const QList<NoteFolder> folders{librarySectionTestFolder(3, u"C"_qs, 2),
                                    librarySectionTestFolder(1, u"A"_qs, 0),
                                    librarySectionTestFolder(2, u"B"_qs, 1)};
    EXPECT_EQ(neighborName(librarySectionTestId(2), folders), u"A"_qs);
    // A is first in the menu, so nothing precedes it and the folder after it is taken instead.
    EXPECT_EQ(neighborName(librarySectionTestId(1), folders), u"B"_qs);
    EXPECT_EQ(neighborName(librarySectionTestId(3), folders), u"B"_qs);
    // An id that is not in the list has no neighbour, even though folders exist.
    EXPECT_EQ(neighborName(librarySectionTestId(9), folders), std::nullopt);
    EXPECT_EQ(neighborName(librarySectionTestId(1), {folders[1]}), std::nullopt);
    EXPECT_EQ(neighborName(librarySectionTestId(1), {}), std::nullopt);

    const QList<NoteFolder> pinnedSecond{librarySectionTestFolder(1, u"A"_qs, 0),
                                         librarySectionTestFolder(2, u"B"_qs, 1, true)};
    EXPECT_EQ(neighborName(librarySectionTestId(1), pinnedSecond), u"B"_qs);
    EXPECT_EQ(neighborName(librarySectionTestId(2), pinnedSecond), u"A"_qs);
}

TEST(LibrarySortKeyTest, RawValuesTitlesAndRestoring)
{
    const QList<LibrarySortKey> keys = LibrarySortKeys::allCases();
    // Stops the test here on a mismatch, since front() and back() need a list that is not empty.
    ASSERT_EQ(keys.size(), 7);
    EXPECT_EQ(keys.front(), LibrarySortKey::recent);
    EXPECT_EQ(keys.back(), LibrarySortKey::manual);
    QStringList raw;
    QStringList titles;
    for (const LibrarySortKey key : keys) {
        raw.append(LibrarySortKeys::rawValue(key));
        titles.append(LibrarySortKeys::title(key));
        // Round trip: the raw text just appended must lead back to the same key.
        EXPECT_EQ(LibrarySortKeys::fromRaw(raw.back()), key);
    }
    EXPECT_EQ(raw,
              (QStringList{"recent", "title", "modified", "color", "folder", "size", "manual"}));
    EXPECT_EQ(titles,
              (QStringList{"Recent", "Title", "Modified", "Color", "Folder", "Size", "Custom"}));
    EXPECT_STREQ(LibrarySortKeys::titleKey(LibrarySortKey::manual), "Custom");

    EXPECT_EQ(QLatin1StringView(LibrarySortKeys::defaultsKey), u"librarySortKey"_qs);
    EXPECT_EQ(LibrarySortKeys::restored(u"manual"_qs), LibrarySortKey::manual);
    // Raw texts are matched with their case: "Title" is the shown title, while the raw value is
    // "title". fromRaw reports nullopt for it, and restored turns that into recent.
    EXPECT_EQ(LibrarySortKeys::fromRaw(u"Title"), std::nullopt);
    EXPECT_EQ(LibrarySortKeys::fromRaw(u""), std::nullopt);
    EXPECT_EQ(LibrarySortKeys::restored(u"Title"_qs), LibrarySortKey::recent);
    EXPECT_EQ(LibrarySortKeys::restored(QString()), LibrarySortKey::recent);
    EXPECT_EQ(LibrarySortKeys::restored(std::nullopt), LibrarySortKey::recent);
}
