/*
 * Drives the block of note actions through a fake host and checks which rows it shows, which are
 * enabled and what they trigger. The tests push a snapshot into the block with refresh() and then
 * read or click its rows, since the rows take their state from that snapshot. The host logs
 * operations as short strings in host.calls, so a comparison covers their order as well as their
 * names. The export menu acts after a delay, which a test lets pass by advancing the scheduler.
 */
#include "FakePopoverHost.h"
#include "platform/time/ManualScheduler.h"
#include "popover/actions/NoteActionsBlock.h"
#include "popover/actions/PopoverRowButton.h"
#include "popover/menus/TintedMenuItemView.h"

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>
#include <gtest/gtest.h>

namespace {

class NoteActionsBlockTest : public ::testing::Test
{
protected:
    NoteActionsBlockTest() : host([] {
        NoteRecord record;
        record.id = QUuid::createUuid();
        record.text = QStringLiteral("Notes");
        return record;
    }())
    {
        block.resize(392, 200);
        // isVisible() is false for children of a hidden window, so the row checks below need the
        // block on screen.
        block.show();
    }
    void refresh(const QString &selection, bool blackout, bool codeBlocks)
    {
        PopoverSnapshot snapshot = host.snapshot();
        snapshot.selectedText = selection;
        snapshot.selectionContainsBlackout = blackout;
        // One empty snippet is enough, because the row depends on whether the note has code blocks
        // and not on what they contain.
        if (codeBlocks)
            snapshot.note->codeBlocks.append(CodeSnippet{});
        block.refresh(snapshot);
    }
    // Separators fail the cast to QWidgetAction and are skipped. The result is null when no row
    // has the title.
    QWidgetAction *menuItem(QMenu *menu, const QString &title)
    {
        for (QAction *action : menu->actions()) {
            auto *item = qobject_cast<QWidgetAction *>(action);
            auto *row = item ? qobject_cast<TintedMenuItemView *>(item->defaultWidget()) : nullptr;
            if (row && row->title() == title)
                return item;
        }
        return nullptr;
    }

    ManualScheduler scheduler;
    FakePopoverHost host;
    // Declared last because it takes the host and the scheduler: it is built after them and
    // destroyed before them.
    NoteActionsBlock block{host, scheduler};
};

} // namespace

TEST_F(NoteActionsBlockTest, RowsFollowTheSelectionAndTheCodeBlocks)
{
    struct Case
    {
        const char *selection;
        bool blackout, codeBlocks;
        bool redact, removeRedaction, findInCode;
    };
    // Redacting needs text other than whitespace, while removing a redaction accepts a blank
    // selection but not an empty one. With a blackout, " \n " therefore shows the second row and
    // hides the first.
    const Case cases[] = {
        {"", true, false, false, false, false}, // a caret in redacted text
        {" \n ", true, false, false, true, false},
        {"secret", false, true, true, false, true},
        {"secret", true, false, true, true, false},
    };
    for (const Case &c : cases) {
        refresh(QString::fromUtf8(c.selection), c.blackout, c.codeBlocks);
        const auto where = testing::Message() << '"' << c.selection << '"';
        EXPECT_EQ(block.redactRow()->isVisible(), c.redact) << where;
        EXPECT_EQ(block.removeRedactionRow()->isVisible(), c.removeRedaction) << where;
        EXPECT_EQ(block.findInCodeRow()->isVisible(), c.findInCode) << where;
        for (PopoverRowButton *row : {block.exportRow(), block.sendToPhoneRow(), block.shareRow()})
            EXPECT_TRUE(row->isVisible());
    }
}

TEST_F(NoteActionsBlockTest, RowsCallTheirOperationsOnTheNote)
{
    refresh(QStringLiteral("secret"), true, true);
    for (PopoverRowButton *row : {block.redactRow(), block.removeRedactionRow(),
                                  block.findInCodeRow(), block.sendToPhoneRow(), block.shareRow()})
        row->click();
    EXPECT_EQ(host.calls, QStringList({"redact", "unredact", "find in code", "phone", "share"}));
}

TEST_F(NoteActionsBlockTest, AnOperationTheManagerLacksDisablesItsRowAndMenuItem)
{
    // Set before the refresh so that the rows see it. The export row stays enabled although one of
    // its formats is missing.
    host.unavailable = {NotePopoverHost::Operation::shareNote, NotePopoverHost::Operation::exportNoteAsPNG};
    refresh({}, false, false);
    EXPECT_FALSE(block.shareRow()->isEnabled());
    EXPECT_TRUE(block.exportRow()->isEnabled());
    QPointer<QMenu> menu = block.showExportMenu();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menuItem(menu, QStringLiteral("PNG"))->isEnabled());
    EXPECT_TRUE(menuItem(menu, QStringLiteral("PDF"))->isEnabled());
    menu->close();
}

TEST_F(NoteActionsBlockTest, TheExportMenuListsTheFormatsAndCopiesAndActsOnTheNote)
{
    refresh({}, false, false);
    QPointer<QMenu> menu = block.showExportMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QStringList titles;
    for (QAction *action : menu->actions()) {
        auto *item = qobject_cast<QWidgetAction *>(action);
        titles << (item ? qobject_cast<TintedMenuItemView *>(item->defaultWidget())->title()
                        : QStringLiteral("-"));
    }
    EXPECT_EQ(titles, QStringList({"PDF", "Markdown", "PNG", "-", "Shareable Note", "-",
                                   "Copy as Markdown", "Copy as Text"}));
    QWidget *row = menuItem(menu, QStringLiteral("Copy as Text"))->defaultWidget();
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(10, 10));
    // The click closes the menu's popover first and the copy follows from the scheduler, so
    // without this step "copy text" could be absent.
    scheduler.advanceSeconds(0.05);
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("close"), QStringLiteral("copy text")}))
        << "closed before it acts";
}
