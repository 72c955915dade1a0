/*
 * Checks which title a bridge holds when preparations and commits arrive in different orders. A
 * preparation takes effect at once and remembers its section. Until a commit for that section
 * arrives, commits for other sections are ignored; the matching one replaces the info and ends the
 * wait. Accepted titles also go to the attached label, which the bridge does not own and can do
 * without.
 */
#include "library/window/LibraryChromeBridge.h"

#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A title bar label that records what it was asked to show.
class ChromeBridgeTestLabel : public QObject, public LibraryTitlebarDisplay
{
public:
    void showTitlebarInfo(const LibraryTitlebarInfo &info) override { shown.append(info); }
    // In order and with repeats, so a title that should not have been shown is noticed.
    QList<LibraryTitlebarInfo> shown;
};

LibraryTitlebarInfo chromeBridgeTestInfo(const QString &title, const QString &count = {})
{
    LibraryTitlebarInfo info;
    info.glyphName = u"star"_qs;
    info.section = title;
    // An empty count stays absent instead of becoming an empty text, since the two compare as
    // different.
    if (!count.isEmpty())
        info.count = count;
    return info;
}

} // namespace

TEST(LibraryChromeBridgeTest, CommitsForAnotherSectionWaitForThePreparedOne)
{
    LibraryChromeBridge bridge;
    ChromeBridgeTestLabel label;
    bridge.setTitlebarLabel(&label);
    const LibrarySection a = LibrarySection::Kind::all;
    const LibrarySection b = LibrarySection::folder(QUuid::createUuid());
    const auto infoA = chromeBridgeTestInfo(u"All Notes"_qs, u"(3)"_qs);
    const auto infoB = chromeBridgeTestInfo(u"Trips"_qs, u"(1)"_qs);

    bridge.commitTitlebar(infoA, a);
    bridge.prepareTitlebar(infoB, b);
    EXPECT_EQ(bridge.currentTitlebarInfo(), infoB);
    EXPECT_EQ(bridge.preparedSection(), b);

    bridge.commitTitlebar(infoA, a); // the window has not caught up yet
    EXPECT_EQ(bridge.currentTitlebarInfo(), infoB);
    EXPECT_EQ(bridge.preparedSection(), b);
    // The ignored commit must not reach the label either, so infoA appears just once.
    EXPECT_EQ(label.shown, (QList{infoA, infoB}));

    const auto infoB2 = chromeBridgeTestInfo(u"Trips"_qs, u"(2)"_qs);
    // A commit for the prepared section wins even with other contents: the count (2) replaces (1),
    // and the wait is over.
    bridge.commitTitlebar(infoB2, b);
    EXPECT_EQ(bridge.currentTitlebarInfo(), infoB2);
    EXPECT_FALSE(bridge.preparedSection());
    EXPECT_EQ(label.shown.last(), infoB2);

    bridge.commitTitlebar(infoA, a); // nothing prepared: every commit is taken
    EXPECT_EQ(bridge.currentTitlebarInfo(), infoA);
}

TEST(LibraryChromeBridgeTest, APreparationReplacesAnUnconfirmedOne)
{
    LibraryChromeBridge bridge;
    const LibrarySection favorites = LibrarySection::Kind::favorites;
    const LibrarySection deleted = LibrarySection::Kind::recentlyDeleted;
    bridge.prepareTitlebar(chromeBridgeTestInfo(u"Favorites"_qs), favorites);
    bridge.prepareTitlebar(chromeBridgeTestInfo(u"Recently Deleted"_qs), deleted);
    // Favorites was prepared first but has been replaced, so its late commit counts as one for
    // another section.
    bridge.commitTitlebar(chromeBridgeTestInfo(u"Favorites"_qs), favorites);
    EXPECT_EQ(bridge.currentTitlebarInfo()->section, u"Recently Deleted"_qs);
    EXPECT_EQ(bridge.preparedSection(), deleted);
}

TEST(LibraryChromeBridgeTest, AdoptingKeepsTheHeldTitleAndShowsIt)
{
    LibraryChromeBridge bridge;
    bridge.adoptTitlebarInfo(chromeBridgeTestInfo(u"All Notes"_qs));
    EXPECT_EQ(bridge.currentTitlebarInfo()->section, u"All Notes"_qs);

    ChromeBridgeTestLabel label;
    bridge.setTitlebarLabel(&label);
    // Attaching a label shows nothing by itself; the title arrives with the adoption below.
    EXPECT_TRUE(label.shown.isEmpty());
    // A title is already held, so the offered one is dropped and the held one is shown. Just an
    // empty bridge, as above, takes over what it is offered.
    bridge.adoptTitlebarInfo(chromeBridgeTestInfo(u"Unfiled"_qs));
    EXPECT_EQ(bridge.currentTitlebarInfo()->section, u"All Notes"_qs);
    ASSERT_EQ(label.shown.size(), 1);
    EXPECT_EQ(label.shown.first().section, u"All Notes"_qs);
}

TEST(LibraryChromeBridgeTest, WorksWithoutALabelAndForgetsOneThatIsGone)
{
    LibraryChromeBridge bridge;
    auto label = std::make_unique<ChromeBridgeTestLabel>();
    bridge.setTitlebarLabel(label.get());
    EXPECT_TRUE(bridge.hasTitlebarLabel());
    // The bridge is not told to let go. It has to notice the destruction itself, or the next title
    // would go to a dangling pointer.
    label.reset();
    EXPECT_FALSE(bridge.hasTitlebarLabel());

    bridge.prepareTitlebar(chromeBridgeTestInfo(u"Reminders"_qs), LibrarySection::Kind::reminders);
    bridge.commitTitlebar(chromeBridgeTestInfo(u"Reminders"_qs, u"(4)"_qs),
                          LibrarySection::Kind::reminders);
    // Info and prepared section move on just as they do with a label attached.
    EXPECT_EQ(bridge.currentTitlebarInfo()->count, u"(4)"_qs);
    EXPECT_FALSE(bridge.preparedSection());
}

TEST(LibraryChromeBridgeTest, TitlesCompareAsThePlatformsStrings)
{
    // One code point here, a plain e with a combining accent below. QString's own == would find
    // them different, so the comparison has to treat canonically equivalent texts as equal.
    LibraryTitlebarInfo precomposed = chromeBridgeTestInfo(u"Caf\u00E9"_qs);
    LibraryTitlebarInfo decomposed = chromeBridgeTestInfo(u"Cafe\u0301"_qs);
    EXPECT_EQ(precomposed, decomposed);
    decomposed.selection = u"2 selected"_qs;
    EXPECT_NE(precomposed, decomposed);
    LibraryTitlebarInfo emptyEmoji = precomposed;
    // A null string still fills the optional, so the field is present but empty.
    emptyEmoji.emoji = QString();
    EXPECT_NE(precomposed, emptyEmoji); // an empty text is not an absent one
}
