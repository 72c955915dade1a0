#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/values/Identifier.h"

#include <gtest/gtest.h>

namespace {

FloatingChecklist checklist(const QUuid &id)
{
    FloatingChecklist list;
    list.id = id;
    list.footnoteID = Identifier::make();
    InlineChecklistItem item;
    item.id = Identifier::make();
    item.footnoteID = Identifier::make();
    list.items = {item};
    return list;
}

TEST(DefaultFloatingObjectSet, EachListIsReadOnItsOwnAndEveryKeyIsWritten)
{
    FloatingShape shape;
    shape.id = Identifier::make();
    QJsonObject stored{{"shapes", QJsonArray{Json<FloatingShape>::write(shape)}},
                       {"dividers", 5},
                       {"textBoxes", QJsonArray{QJsonValue(3)}}};
    const DefaultFloatingObjectSet set = DefaultFloatingObjectSet::fromJson(stored);
    EXPECT_EQ(set.shapes, QList<FloatingShape>{shape});
    EXPECT_TRUE(set.dividers.isEmpty());
    EXPECT_TRUE(set.textBoxes.isEmpty());
    EXPECT_EQ(DefaultFloatingObjectSet().toJson().size(), 10);
    EXPECT_TRUE(DefaultFloatingObjectSet().isEmpty());
    EXPECT_FALSE(set.isEmpty());
}

TEST(DefaultFloatingObjectSet, SanitisingKeepsTheFirstDistinctObjectsWithoutFootnotes)
{
    DefaultFloatingObjectSet set;
    const QUuid shared = Identifier::make();
    set.checklists = {checklist(shared), checklist(shared)};
    for (int i = 0; i < 5; ++i)
        set.checklists.append(checklist(Identifier::make()));
    const DefaultFloatingObjectSet sanitized = set.sanitized(5);
    ASSERT_EQ(sanitized.checklists.size(), 5);
    EXPECT_EQ(sanitized.checklists.at(0).id, shared);
    EXPECT_EQ(sanitized.checklists.at(1).id, set.checklists.at(2).id);
    for (const FloatingChecklist &list : sanitized.checklists) {
        EXPECT_EQ(list.footnoteID, std::nullopt);
        EXPECT_EQ(list.items.first().footnoteID, std::nullopt);
    }
    EXPECT_TRUE(set.sanitized(0).isEmpty());
}

TEST(DefaultFloatingObjectSet, ANewNoteGetsFreshIdentifiersAndNoFileAttachments)
{
    DefaultFloatingObjectSet set;
    set.checklists = {checklist(Identifier::make())};
    FloatingFileAttachment file;
    file.id = Identifier::make();
    set.fileAttachments = {file};
    const DefaultFloatingObjectSet fresh = set.freshCopyForNewNote();
    ASSERT_EQ(fresh.checklists.size(), 1);
    EXPECT_NE(fresh.checklists.first().id, set.checklists.first().id);
    EXPECT_NE(fresh.checklists.first().items.first().id, set.checklists.first().items.first().id);
    EXPECT_TRUE(fresh.fileAttachments.isEmpty());
}

} // namespace
