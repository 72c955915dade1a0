/*
 * Checks that footnotes cross the clipboard as text and are made anew on the other side. The
 * source and target stores stand for two notes: write() takes the text from one, read() creates a
 * footnote in the other and gives back its id. For checklists, the position of an item links the
 * copied list to the inserted one.
 */
#include "TestFloatingFootnotes.h"
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/ObjectFootnoteClipboard.h"

#include <QtCore/QMap>
#include <QtCore/QMimeData>
#include <gtest/gtest.h>

namespace {

FloatingChecklist objectFootnoteChecklist(int items)
{
    FloatingChecklist checklist;
    // Ids are new on each call, so two lists of equal length share no item id.
    checklist.id = QUuid::createUuid();
    for (int i = 0; i < items; ++i) {
        InlineChecklistItem item;
        item.id = QUuid::createUuid();
        checklist.items.append(item);
    }
    return checklist;
}

} // namespace

TEST(ClipboardObjectFootnoteTest, AnObjectsFootnoteTravelsAsTextAndComesBackAsANewFootnote)
{
    TestFloatingFootnotes source;
    const QUuid id = *source.createFootnote();
    source.setFootnoteText(id, QStringLiteral("Buy milk"));
    QMimeData data;
    ObjectFootnoteClipboard::write(data, source, id);
    EXPECT_EQ(data.data(ClipboardFormats::floatingObjectFootnote), QByteArray("\"Buy milk\""));

    TestFloatingFootnotes target;
    const auto pasted = ObjectFootnoteClipboard::read(data, target);
    ASSERT_TRUE(pasted.has_value());
    // The target makes its own footnote; the source's id is not reused.
    EXPECT_NE(*pasted, id);
    EXPECT_EQ(target.footnoteText(*pasted), QStringLiteral("Buy milk"));

    // A deleted footnote is not carried; a damaged payload makes none.
    QMimeData none;
    ObjectFootnoteClipboard::write(none, source, QUuid::createUuid());
    ObjectFootnoteClipboard::write(none, source, std::nullopt);
    EXPECT_TRUE(none.formats().isEmpty());
    none.setData(ClipboardFormats::floatingObjectFootnote, "not json");
    EXPECT_FALSE(ObjectFootnoteClipboard::read(none, target).has_value());
}

TEST(ClipboardObjectFootnoteTest, ChecklistItemFootnotesFollowTheItemsPositions)
{
    TestFloatingFootnotes source;
    FloatingChecklist copied = objectFootnoteChecklist(3);
    // Item 1 is left without a footnote, so a result that closed the gap would be noticed.
    for (int i : {0, 2}) {
        copied.items[i].footnoteID = source.createFootnote();
        source.setFootnoteText(*copied.items[i].footnoteID, QStringLiteral("note %1").arg(i));
    }
    QMimeData data;
    ObjectFootnoteClipboard::writeItemFootnotes(data, source, copied);

    TestFloatingFootnotes target;
    // The inserted items have ids of their own. The copied list is passed along to turn an id in
    // the payload into a position: its item 2 leads to inserted item 2, with "note 2".
    const FloatingChecklist inserted = ObjectFootnoteClipboard::readItemFootnotes(
        data, copied, objectFootnoteChecklist(3), target);
    ASSERT_TRUE(inserted.items[0].footnoteID && inserted.items[2].footnoteID);
    EXPECT_FALSE(inserted.items[1].footnoteID.has_value());
    EXPECT_EQ(target.footnoteText(*inserted.items[2].footnoteID), QStringLiteral("note 2"));

    // Fewer items than were copied, and ids the copy does not hold, are passed over.
    const FloatingChecklist shorter = ObjectFootnoteClipboard::readItemFootnotes(
        data, copied, objectFootnoteChecklist(2), target);
    // Position 2 does not exist in this list of two, and that must not cost item 0 its footnote.
    EXPECT_TRUE(shorter.items[0].footnoteID.has_value());
    const FloatingChecklist stranger = ObjectFootnoteClipboard::readItemFootnotes(
        data, objectFootnoteChecklist(3), objectFootnoteChecklist(3), target);
    for (const InlineChecklistItem &item : stranger.items)
        EXPECT_FALSE(item.footnoteID.has_value());
}
