/*
 * Checks the text rules for editing a checklist: how long a draft may be and what is reported when
 * it is committed. Length is counted in whole visible characters, and an item already over the cap
 * raises its own limit. A commit depends on whether an existing item is edited or a new one is
 * added.
 */
#include "model/previews/minis/ChecklistDraft.h"

#include <gtest/gtest.h>

namespace {

using ControlKind = FanObjectControl::Kind;

const QUuid item = QUuid::fromString(QStringLiteral("{6F1C1B8E-2D3A-4C55-9E0B-7A7F7B1D2C3E}"));

} // namespace

TEST(ChecklistDraftTest, ClampKeepsTheFirstFiveHundredWholeCharacters)
{
    const QString family =
        QStringLiteral("👨‍👩‍👧");           // one character of five code points
    const QString accented = QStringLiteral("e\u0301"); // e and a combining acute

    EXPECT_EQ(ChecklistDraft::clamped(QString(600, u'x')), QString(500, u'x'));
    EXPECT_EQ(ChecklistDraft::clamped(QString(500, u'x')), QString(500, u'x'));
    // One family takes 8 code units, so 500 of them are 4000 units; cutting by units or code
    // points would split one apart.
    EXPECT_EQ(ChecklistDraft::clamped(family.repeated(600)), family.repeated(500));
    EXPECT_EQ(ChecklistDraft::clamped(accented.repeated(501)), accented.repeated(500));
    // 500 characters of more than 500 code units stay whole.
    EXPECT_EQ(ChecklistDraft::clamped(family.repeated(500)), family.repeated(500));
    EXPECT_EQ(ChecklistDraft::clamped(QStringLiteral("abc"), 2), QStringLiteral("ab"));
}

TEST(ChecklistDraftTest, AnItemLongerThanTheCapKeepsItsLength)
{
    EXPECT_EQ(ChecklistDraft::limitFor(QStringLiteral("short")), 500);
    // The limit is the larger of 500 and the current length, so opening a long item for editing
    // does not shorten it.
    EXPECT_EQ(ChecklistDraft::limitFor(QString(700, u'x')), 700);
    const QString long_ = QString(700, u'x');
    EXPECT_EQ(ChecklistDraft::clamped(long_, ChecklistDraft::limitFor(long_)), long_);
}

TEST(ChecklistDraftTest, CommitReportsAnEditedItemAsTypedAndOnlyANonBlankAddition)
{
    // An edit is reported even when empty or blank, with its text unchanged. An addition needs
    // some visible text, yet " a " keeps its spaces. With neither in progress, a leftover draft
    // reports nothing.
    const struct
    {
        std::optional<QUuid> editing;
        bool adding;
        QString draft;
        std::optional<FanObjectControl> expected;
    } cases[] = {
        {item, false, QStringLiteral("new"),
         FanObjectControl::withItem(ControlKind::checklistSetText, item, QStringLiteral("new"))},
        {item, false, QString(),
         FanObjectControl::withItem(ControlKind::checklistSetText, item, {})},
        {item, false, QStringLiteral(" \n"),
         FanObjectControl::withItem(ControlKind::checklistSetText, item, QStringLiteral(" \n"))},
        {std::nullopt, true, QStringLiteral(" a "), FanObjectControl::appendText(" a ")},
        {std::nullopt, true, QStringLiteral("  \n\t"), std::nullopt},
        {std::nullopt, true, QString(), std::nullopt},
        {std::nullopt, false, QStringLiteral("left over"), std::nullopt},
    };
    for (const auto &test : cases) {
        EXPECT_EQ(ChecklistDraft::committed(test.editing, test.adding, test.draft), test.expected)
            << test.draft.toStdString();
    }
}
