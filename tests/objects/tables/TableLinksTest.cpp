/*
 * Exercises hyperlinks in table cells from the menu through to the editor, and the question of
 * whether a view holds edits its record lacks. The fixture catches opened links in a list, so
 * nothing leaves the test. Menu actions are triggered directly and then judged by that list, the
 * clipboard, the open editor with its prompt, or the stored table. Editors have to be cancelled or
 * committed before the next step, since the view's pending state depends on what they hold.
 */
#include "TableViewFixture.h"
#include "editor/links/TextLinks.h"
#include "editor/textview/reach/TextViewLinks.h"
#include "objects/text/HyperlinkPromptDialog.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLineEdit>

namespace {

class TableLinksTest : public TableViewTest
{
protected:
    TableLinksTest()
    {
        // Replaces the opening of links for the shared text view; a table that opens a link has to
        // come through here for `opened` to fill.
        textLinks(*text).linkClickHandler = [this](const QString &link) {
            opened.append(link);
            return true;
        };
    }
    // The link items of a cell's menu, chosen by title (in the submenu of the linked text
    // when the cell has several links).
    void choose(FloatingTableView &view, const TableFocus &cell, const QString &title,
                const QString &linkedText = {})
    {
        // The menu lives only for this call, so the action must do its work inside trigger(). Both
        // titles must exist, because the found items are used without a check.
        QMenu menu;
        view.addHyperlinkMenuItems(menu, cell);
        const QMenu *within = linkedText.isEmpty() ? &menu : item(menu, linkedText)->menu();
        item(*within, title)->trigger();
    }
    // Null while no cell editor is open, so tests assert on it before reading its field.
    HyperlinkPromptDialog *prompt(const FloatingTableView &view) const
    {
        return view.activeEditor() ? view.activeEditor()->textView()->hyperlinkPrompt() : nullptr;
    }

    QStringList opened;
};

// A link is given as start, length and destination. In "docs here", {5, 4} covers "here"; in "a
// and b", {0, 1} and {6, 1} cover the two outer letters. Row 0 thus has one link, row 1 two and
// row 2 none.
FloatingTable linkedTable()
{
    FloatingTable table = textTable({"Text"}, 3);
    table.rows[0].cells[0].rawValue = QStringLiteral("docs here");
    table.rows[0].cells[0].hyperlinks =
        QList<TextHyperlink>{{5, 4, QStringLiteral("https://docs.example/a")}};
    table.rows[1].cells[0].rawValue = QStringLiteral("a and b");
    table.rows[1].cells[0].hyperlinks = QList<TextHyperlink>{
        {0, 1, QStringLiteral("mailto:a@example.com")}, {6, 1, QStringLiteral("ftp://b.example")}};
    table.rows[2].cells[0].rawValue = QStringLiteral("plain");
    return table;
}

TEST_F(TableLinksTest, OpeningGoesTheNotesOneWayAndCopyingTakesTheDestination)
{
    const FloatingTable table = linkedTable();
    FloatingTableView &view = show(table);
    const TableFocus first = TableFocus::body(table.rows[0].id, table.columns[0].id);
    const TableFocus second = TableFocus::body(table.rows[1].id, table.columns[0].id);
    choose(view, first, "Open Link");
    // Row 1 has two links, so each has its own submenu, found by the linked text; row 0 offers the
    // items directly.
    choose(view, second, "Open Link", "b");
    EXPECT_EQ(opened, (QStringList{"https://docs.example/a", "ftp://b.example"}));
    choose(view, second, "Copy Link", "a");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "mailto:a@example.com");

    // A destination that no longer reads as a link opens nothing.
    opened.clear();
    view.openCellHyperlink({0, 1, QStringLiteral("no scheme")});
    view.openCellHyperlink({0, 1, QStringLiteral("http://exa mple.com")});
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(TableLinksTest, RenameAndInsertOpenTheEditorWithItsPromptUnlessTheCellChanged)
{
    const FloatingTable table = linkedTable();
    FloatingTableView &view = show(table);
    const TableFocus first = TableFocus::body(table.rows[0].id, table.columns[0].id);
    QMenu menu;
    view.addHyperlinkMenuItems(menu, first);

    // The cell changed after the menu was made: the rename would address other text.
    FloatingTable edited = view.record();
    edited.rows[0].cells[0].rawValue = QStringLiteral("docs there");
    view.setRecord(edited);
    item(menu, "Rename Hyperlink…")->trigger();
    EXPECT_EQ(view.activeEditor(), nullptr);
    // With the original text back, the very same action works again: it compares the cell when
    // triggered and is not spent by the refused attempt.
    view.setRecord(table);
    item(menu, "Rename Hyperlink…")->trigger();
    ASSERT_NE(prompt(view), nullptr);
    EXPECT_EQ(view.activeEditor()->focus(), first);
    EXPECT_EQ(prompt(view)->displayField()->text(), "here");
    // The prompt is closed before its editor, leaving no editor open for the next part.
    prompt(view)->reject();
    view.activeEditor()->cancel();

    // Insert: the whole text of the cell; nothing once the cell holds a formula.
    const TableFocus plain = TableFocus::body(table.rows[2].id, table.columns[0].id);
    QMenu plainMenu;
    view.addHyperlinkMenuItems(plainMenu, plain);
    item(plainMenu, "Insert Hyperlink…")->trigger();
    ASSERT_NE(prompt(view), nullptr);
    EXPECT_EQ(prompt(view)->displayField()->text(), "plain");
    prompt(view)->reject();
    view.activeEditor()->cancel();
    edited = view.record();
    edited.rows[2].cells[0].rawValue = QStringLiteral("=1+1");
    view.setRecord(edited);
    // The menu was built while the cell held "plain", so the check for a formula has to happen on
    // triggering too.
    item(plainMenu, "Insert Hyperlink…")->trigger();
    EXPECT_EQ(view.activeEditor(), nullptr);
}

TEST_F(TableLinksTest, PendingEditsAreWhatTheEditorsHoldBeyondTheRecord)
{
    FloatingTable table = linkedTable();
    table.caption = QStringLiteral("Plans");
    FloatingTableView &view = show(table);
    EXPECT_FALSE(view.hasUncommittedEdits());
    view.beginCaptionEditing();
    view.captionEditor()->setText(QStringLiteral("  Plans \n"));
    EXPECT_FALSE(view.hasUncommittedEdits()) << "only surrounding space differs";
    view.captionEditor()->setText(QStringLiteral("Plan"));
    EXPECT_TRUE(view.hasUncommittedEdits());
    // Closes the caption editor, which still holds "Plan"; otherwise the checks on the cell editor
    // below could not tell whose edit is pending.
    view.endCaptionEditing(false);

    const TableFocus first = TableFocus::body(table.rows[0].id, table.columns[0].id);
    view.openCellEditor(first, false, nullptr, *view.cellRect(first));
    CellEditorTextView *editor = view.activeEditor()->textView();
    EXPECT_FALSE(view.hasUncommittedEdits());
    // The same text without its link is an edit.
    editor->setTextWithLinks(QStringLiteral("docs here"), std::nullopt);
    EXPECT_TRUE(view.hasUncommittedEdits());
    // Putting the link back clears the pending state, so the comparison is with the record and not
    // with a flag set by the first change.
    editor->setTextWithLinks(QStringLiteral("docs here"), table.rows[0].cells[0].hyperlinks);
    EXPECT_FALSE(view.hasUncommittedEdits());
    editor->setTextWithLinks(QStringLiteral("docs"), std::nullopt);
    EXPECT_TRUE(view.hasUncommittedEdits());
    view.activeEditor()->cancel();

    const TableFocus header = TableFocus::header(table.columns[0].id);
    view.openCellEditor(header, true, nullptr, *view.cellRect(header));
    EXPECT_FALSE(view.hasUncommittedEdits());
    view.activeEditor()->textView()->setPlainText(QStringLiteral("Words"));
    EXPECT_TRUE(view.hasUncommittedEdits());
    EXPECT_TRUE(hosting().hasUncommittedEdits());
    // Committing through the host closes the editor and stores its text, after which neither
    // "Words" nor anything else is pending.
    hosting().commitAllEditing();
    EXPECT_EQ(view.activeEditor(), nullptr);
    EXPECT_EQ(storedTable(table.id).columns[0].title, "Words");
    EXPECT_FALSE(hosting().hasUncommittedEdits());
}

} // namespace
