/*
 * Checks the right-click menus of the note's text view: which one a point gets, what it lists,
 * which entries are ticked, and what choosing an entry does to the text. Except in one test, which
 * sends real mouse events and looks at the popup that opens, the menus are built directly from a
 * point and owned by the test, without being shown. Ticks and titles describe the text at the
 * moment a menu is built, so a test builds a new one after a change.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/formatting/NoteTextColours.h"
#include "editor/formatting/TextColorPanel.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextContextMenus.h"
#include "widgets/color/HexField.h"
#include "widgets/color/MirvoColorPicker.h"

#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

// The event goes to the viewport, the widget that receives mouse input in a QTextEdit, with the
// point in both viewport and screen coordinates. sendEvent delivers it before returning, so the
// caller can look for a popup at once.
void contextMenuRightClick(MirvoTextView &view, const QPoint &point)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, view.viewport()->mapToGlobal(point));
    QApplication::sendEvent(view.viewport(), &event);
}

} // namespace

TEST(ContextMenuTest, TheSelectionMenuOffersTheTextCommandsInOrderAndRedacts)
{
    TextViewFixture f;
    f.type(QStringLiteral("my secret pin"));
    // Location and length: characters 3 to 8, the word "secret".
    f.select(3, 6);
    std::unique_ptr<QMenu> menu(
        f.view->contextMenus().selectionContextMenu(characterPoint(*f.view, 5)));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menuTitles(*menu),
              (QStringList{"Open in New Note", "-", "Cut", "Copy", "Paste", "-", "Bold", "Italic",
                           "Underline", "Strikethrough", "Opacity", "Colors…", "-",
                           "Make Keyword “secret”", "-", "Redact"}));
    EXPECT_FALSE(menuItem(*menu, "Bold")->isChecked());
    menuItem(*menu, "Redact")->trigger();
    for (qsizetype i = 0; i < f.view->textLength(); ++i)
        EXPECT_EQ(f.has(i, TextAttribute::Blackout), i >= 3 && i < 9) << i;

    // Over redacted text the same place offers to take the redaction off.
    f.select(3, 6);
    // Built again, because the last entry depends on whether the selection is redacted.
    menu.reset(f.view->contextMenus().selectionContextMenu(characterPoint(*f.view, 5)));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->actions().last()->text(), QStringLiteral("Remove Redaction"));
    menuItem(*menu, "Bold")->trigger();
    EXPECT_EQ(f.formatAt(4).fontWeight(), QFont::Bold);
    menu.reset(f.view->contextMenus().selectionContextMenu(characterPoint(*f.view, 5)));
    EXPECT_TRUE(menuItem(*menu, "Bold")->isChecked());
    menu->actions().last()->trigger();
    EXPECT_FALSE(f.has(5, TextAttribute::Blackout));
}

TEST(ContextMenuTest, ColorsOpensTheColourPanelOnTheSelection)
{
    TextViewFixture f;
    f.type(QStringLiteral("paint me"));
    f.select(0, 5);
    std::unique_ptr<QMenu> menu(
        f.view->contextMenus().selectionContextMenu(characterPoint(*f.view, 2)));
    ASSERT_TRUE(menu);
    menuItem(*menu, QStringLiteral("Colors…"))->trigger();
    EXPECT_EQ(TextColorPanel::target(), f.view);
    EXPECT_TRUE(f.view->textColours().isColorPanelTarget());
    QLineEdit *field = TextColorPanel::picker().hexField()->lineEdit();
    // The colour is applied with Return, as if typed into the hex field.
    field->setText(QStringLiteral("CC2200"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(f.formatAt(2).foreground().color(), QColor(0xCC, 0x22, 0x00));
    EXPECT_NE(f.formatAt(6).foreground().color(), QColor(0xCC, 0x22, 0x00));
    // The panel is shared through static functions, so it has to let go of the view before the
    // fixture destroys it.
    TextColorPanel::release(*f.view);
}

TEST(ContextMenuTest, NoSelectionMenuOffTheSelectionOrForWhiteSpace)
{
    TextViewFixture f;
    f.type(QStringLiteral("one   two"));
    f.caret(1);
    EXPECT_EQ(f.view->contextMenus().selectionContextMenu(characterPoint(*f.view, 1)), nullptr);
    f.select(0, 3);
    // Character 7 lies outside the selected "one".
    EXPECT_EQ(f.view->contextMenus().selectionContextMenu(characterPoint(*f.view, 7)), nullptr);
    // The three characters from 3 on are the spaces between the words.
    f.select(3, 3);
    EXPECT_EQ(f.view->contextMenus().selectionContextMenu(characterPoint(*f.view, 4)), nullptr);
}

TEST(ContextMenuTest, ARightClickPicksTheMenuOfWhatLiesUnderItAndKeepsTheSelection)
{
    TextViewFixture f;
    f.type(QStringLiteral("alpha beta"));
    QTextCursor cursor(f.view->document());
    cursor.setPosition(6);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://example.org/"));
    cursor.mergeCharFormat(link);
    // Selects "alpha" and leaves the link on "beta", characters 6 to 9, outside the selection.
    f.select(0, 5);

    // On the selection: the text menu, and the selection stays.
    contextMenuRightClick(*f.view, characterPoint(*f.view, 2));
    auto *shown = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(shown);
    EXPECT_TRUE(menuTitles(*shown).contains(QStringLiteral("Redact")));
    // Closed before the next click, or activePopupWidget could still return this menu.
    shown->close();
    EXPECT_EQ(f.view->selectedRange(), (TextRange{0, 5}));

    // On a link outside the selection: the link menu.
    contextMenuRightClick(*f.view, characterPoint(*f.view, 8));
    shown = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(shown);
    EXPECT_EQ(menuTitles(*shown),
              (QStringList{"Open Link", "-", "Copy Link", "-", "Make Link Embed",
                           QStringLiteral("Rename Hyperlink…")}));
    shown->close();
    // Lets the closed popup finish going away before the checks that nothing is open.
    QApplication::processEvents();

    // On plain text without a selection, and below the text, the text view has no menu: the
    // note's window answers (outside one, nothing opens, and QTextEdit's own menu never does).
    f.caret(0);
    // The second point is 120 pixels lower, well under the single line of text.
    for (const QPoint &point : {characterPoint(*f.view, 2), characterPoint(*f.view, 2) + QPoint(0, 120)}) {
        contextMenuRightClick(*f.view, point);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << point.y();
    }
}

TEST(ContextMenuTest, AFormattingItemIsTickedOnlyWhenTheWholeSelectionHasIt)
{
    TextViewFixture f;
    f.type(QStringLiteral("alpha beta"));
    QTextCursor cursor(f.view->document());
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // Merged, so the other properties of the text's format stay.
    cursor.mergeCharFormat(bold);

    // Bold covers characters 0 to 4: the first selection is all bold, the second half, the third
    // not at all.
    const struct
    {
        TextRange selection;
        bool ticked;
    } cases[] = {{{0, 5}, true}, {{0, 10}, false}, {{6, 4}, false}};
    for (const auto &c : cases) {
        f.select(c.selection.location, c.selection.length);
        // The click falls one character into the selection, since a point outside it gives no
        // menu.
        std::unique_ptr<QMenu> menu(f.view->contextMenus().selectionContextMenu(
            characterPoint(*f.view, c.selection.location + 1)));
        ASSERT_TRUE(menu);
        EXPECT_EQ(menuItem(*menu, "Bold")->isChecked(), c.ticked)
            << c.selection.location << "+" << c.selection.length;
    }
}

namespace {
// The ticked entries of the selection's "Opacity" submenu, by title.
QStringList contextMenuTickedOpacities(MirvoTextView &view, qsizetype clickedCharacter)
{
    std::unique_ptr<QMenu> menu(
        view.contextMenus().selectionContextMenu(characterPoint(view, clickedCharacter)));
    QStringList ticked;
    // A text of its own, since an empty list is a real answer: nothing ticked for mixed opacities.
    if (!menu)
        return {QStringLiteral("no menu")};
    const QAction *opacity = menuItem(*menu, QStringLiteral("Opacity"));
    if (!opacity || !opacity->menu())
        return {QStringLiteral("no submenu")};
    for (const QAction *entry : opacity->menu()->actions())
        if (entry->isChecked())
            ticked.append(entry->text());
    return ticked;
}

} // namespace

TEST(ContextMenuTest, TheOpacitySubmenuTicksTheSelectionsOpacityAndAppliesOneAsAnUndoStep)
{
    TextViewFixture f;
    f.view->setTextColor(QColor(0x33, 0x66, 0x99));
    f.type(QStringLiteral("alpha beta"));
    // Closes the typing as a step of its own, so the undo below takes back the opacity and not the
    // text.
    endUndoStep();
    f.select(0, 10);
    std::unique_ptr<QMenu> menu(
        f.view->contextMenus().selectionContextMenu(characterPoint(*f.view, 2)));
    ASSERT_TRUE(menu);
    QMenu *opacity = menuItem(*menu, QStringLiteral("Opacity"))->menu();
    ASSERT_TRUE(opacity);
    EXPECT_EQ(menuTitles(*opacity), (QStringList{"25%", "50%", "75%", "100%"}));
    // Text without a colour of its own is fully opaque.
    EXPECT_EQ(contextMenuTickedOpacities(*f.view, 2), QStringList{"100%"});

    f.select(0, 5);
    menu.reset(f.view->contextMenus().selectionContextMenu(characterPoint(*f.view, 2)));
    menuItem(*menuItem(*menu, QStringLiteral("Opacity"))->menu(), "75%")->trigger();
    endUndoStep();
    EXPECT_EQ(noteHistory(*f.view).undoActionName(), QStringLiteral("Change Opacity"));
    EXPECT_EQ(contextMenuTickedOpacities(*f.view, 2), QStringList{"75%"});
    // The text keeps the view's colour it showed.
    EXPECT_EQ(f.formatAt(2).foreground().color().rgb() & 0xFFFFFF, 0x336699u);

    // Runs of two opacities tick nothing.
    f.select(0, 10);
    // Characters 0 to 4 are at 75% and the rest at 100%.
    EXPECT_EQ(contextMenuTickedOpacities(*f.view, 2), QStringList{});

    f.view->undo();
    EXPECT_EQ(f.text(), QStringLiteral("alpha beta"));
    f.select(0, 10);
    // One undo was enough to take the opacity back for the whole text.
    EXPECT_EQ(contextMenuTickedOpacities(*f.view, 2), QStringList{"100%"});
}
