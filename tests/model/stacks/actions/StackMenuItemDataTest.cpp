/*
 * Checks the text stored with stack menu items and how it is read back. forID and forColorRow
 * write a stack's id, alone or with a colour after a bar; idOf and colorRowOf parse the item's
 * data and return nothing when its form is not the expected one. The two forms exclude each other,
 * so a colour row is never taken for a plain id.
 */
#include "model/appearance/StickyColor.h"
#include "model/stacks/actions/StackMenuItemData.h"

#include <QtCore/QVariant>
#include <gtest/gtest.h>

using StackMenuItemData::ColorRow;

namespace {

const QUuid stackID = QUuid::fromString(QStringLiteral("1b4e28ba-2fa1-11d2-883f-0016d3cca427"));

} // namespace

TEST(StackMenuItemDataTest, ItemsCarryTheirIdsAndColourRowsReadBack)
{
    // The id is written without the braces QUuid adds by default.
    const QString data = StackMenuItemData::forID(stackID);
    EXPECT_EQ(data, QStringLiteral("1b4e28ba-2fa1-11d2-883f-0016d3cca427"));
    EXPECT_EQ(StackMenuItemData::idOf(data), stackID);
    const QString row = StackMenuItemData::forColorRow(stackID, StickyColor::Yellow);
    EXPECT_EQ(row, data + QStringLiteral("|yellow"));
    EXPECT_EQ(StackMenuItemData::colorRowOf(row), (ColorRow{stackID, StickyColor::Yellow}));
    // Empty pieces drop away.
    EXPECT_EQ(StackMenuItemData::colorRowOf(QString(QStringLiteral("|") + row + QStringLiteral("|"))),
              (ColorRow{stackID, StickyColor::Yellow}));
}

TEST(StackMenuItemDataTest, AnythingButTheExactFormsNamesNothing)
{
    const QString id = StackMenuItemData::forID(stackID);
    // A QVariant can convert a QUuid to a string, so the second row makes sure the stored type is
    // checked, not just whether text can be had.
    const struct
    {
        const char *what;
        QVariant data;
    } notIDs[] = {
        {"no data", QVariant()},
        {"not a string", QVariant(stackID)},
        {"not a UUID", QStringLiteral("stack")},
        {"a UUID with more after it", QString(id + QStringLiteral("x"))},
        {"a colour row", QString(id + QStringLiteral("|yellow"))},
    };
    for (const auto &c : notIDs)
        EXPECT_EQ(StackMenuItemData::idOf(c.data), std::nullopt) << c.what;

    // Empty pieces are ignored, but a third piece with text in it makes the row invalid.
    const struct
    {
        const char *what;
        QVariant data;
    } notRows[] = {
        {"a bare id", id},
        {"an extra piece", QString(id + QStringLiteral("|yellow|blue"))},
        {"no colour of that id", QString(id + QStringLiteral("|mauve"))},
        {"not a UUID first", QStringLiteral("stack|yellow")},
        {"not a string", QVariant(42)},
    };
    for (const auto &c : notRows)
        EXPECT_EQ(StackMenuItemData::colorRowOf(c.data), std::nullopt) << c.what;
}
