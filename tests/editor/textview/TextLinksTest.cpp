/*
 * Follows hyperlinks in a note from the click or menu item to their effect: web links reach the
 * desktop launcher through the opener, the program's own links reach the editor's callback, and
 * redacted links reach neither. The shared note holds one link of each kind at fixed positions and
 * records both outcomes in lists. The menu tests first build a menu for a point, which also fixes
 * the link its actions work on, and then trigger the items. Embedding and renaming are checked on
 * text, link target and undo name.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/formatting/RedactionReveal.h"
#include "editor/formatting/TextFormats.h"
#include "editor/links/TextLinks.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextContextMenus.h"
#include "model/objects/cards/FloatingLinkPreview.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "platform/desktop/DesktopLauncher.h"
#include "platform/desktop/LinkOpener.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

// Stands in for the desktop: it notes each address and reports success, so that tests can check
// what would have been opened without starting a browser.
class TextLinksLauncher final : public DesktopLauncher
{
public:
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
    bool revealFile(const QString &) override { return false; }

    QList<QUrl> opened;
};

const QString textLinksWeb = QStringLiteral("https://example.org/");
const QString textLinksOwn = QStringLiteral("mirvo://note/0A1B2C3D-0000-4000-8000-00000000000F");

// "see <web> and <own>" with both links, in an editor whose bridge routes clicks.
struct TextLinksNote
{
    // The callbacks capture this and the address of the opener, so the note must stay where it was
    // constructed for as long as its editor lives.
    TextLinksNote()
        : editor(QString(), [this](RichTextEditor &value) {
              value.linkOpener = &opener;
              value.onLinkActivated = [this](const QUrl &url) {
                  activated.append(url);
              };
          })
    {
        QTextCursor cursor(editor.view()->document());
        cursor.movePosition(QTextCursor::End);
        // Passed explicitly with the unlinked pieces; without a format, " and " would continue the
        // link before it.
        QTextCharFormat plain;
        QTextCharFormat web;
        web.setAnchor(true);
        web.setAnchorHref(textLinksWeb);
        // Copied from the web link to keep the anchor flag; just the address is replaced.
        QTextCharFormat own = web;
        own.setAnchorHref(textLinksOwn);
        cursor.insertText(QStringLiteral("see "), plain);
        cursor.insertText(QStringLiteral("example"), web);
        cursor.insertText(QStringLiteral(" and "), plain);
        cursor.insertText(QStringLiteral("this note"), own);
    }

    void click(qsizetype index)
    {
        // A real mouse click at the character's place on the viewport, so the view's own event
        // handling decides what happens.
        QTest::mouseClick(editor.view()->viewport(), Qt::LeftButton, {},
                          characterPoint(*editor.view(), index));
    }

    // The text is "see example and this note": "example" covers 4 to 10 and "this note" 16 to 24,
    // so 6 and 18 both lie well inside their links.
    static constexpr qsizetype webIndex = 6;
    static constexpr qsizetype ownIndex = 18;

    // Members are constructed in this order and destroyed in reverse. The editor comes last
    // because it is given the opener, which refers to the launcher, and a callback that appends to
    // activated.
    TextLinksLauncher launcher;
    LinkOpener opener{launcher};
    QList<QUrl> activated;
    EditorFixture editor;
};

} // namespace

TEST(TextLinksTest, AClickOpensWebLinksThroughTheOpenerAndOwnLinksInTheProgram)
{
    TextLinksNote note;
    note.click(TextLinksNote::webIndex);
    EXPECT_EQ(note.launcher.opened, QList<QUrl>{QUrl(textLinksWeb)});
    EXPECT_TRUE(note.activated.isEmpty());

    note.click(TextLinksNote::ownIndex);
    EXPECT_EQ(note.activated, QList<QUrl>{QUrl(textLinksOwn)});
    EXPECT_EQ(note.launcher.opened.size(), 1) << "the program's own links never leave it";

    // Plain text opens nothing.
    note.click(1);
    // Both lists keep their earlier entry, so an unchanged size of 1 means the click did nothing.
    EXPECT_EQ(note.launcher.opened.size(), 1);
    EXPECT_EQ(note.activated.size(), 1);
}

TEST(TextLinksTest, RedactedLinksOpenNothingAndOfferNoMenu)
{
    TextLinksNote note;
    MirvoTextView *view = note.editor.view();
    // Covers the whole text, so both links are redacted at once.
    view->redactionReveal().applyBlackout(TextRange{0, view->textLength()});
    EXPECT_EQ(view->contextMenus().linkContextMenu(characterPoint(*view, TextLinksNote::webIndex)),
              nullptr);
    note.click(TextLinksNote::webIndex);
    note.click(TextLinksNote::ownIndex);
    EXPECT_TRUE(note.launcher.opened.isEmpty());
    EXPECT_TRUE(note.activated.isEmpty());
}

TEST(TextLinksTest, TheLinkMenuOpensAndCopiesTheLinkUnderThePointer)
{
    TextLinksNote note;
    MirvoTextView *view = note.editor.view();
    EXPECT_EQ(view->contextMenus().linkContextMenu(characterPoint(*view, 1)), nullptr);
    // The returned menu belongs to the caller, so the test holds it in a unique_ptr.
    std::unique_ptr<QMenu> menu(
        view->contextMenus().linkContextMenu(characterPoint(*view, TextLinksNote::webIndex)));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menuTitles(*menu), (QStringList{"Open Link", "-", "Copy Link", "-", "Make Link Embed",
                                              QStringLiteral("Rename Hyperlink…")}));
    menuItem(*menu, "Copy Link")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), textLinksWeb);
    menuItem(*menu, "Open Link")->trigger();
    EXPECT_EQ(note.launcher.opened, QList<QUrl>{QUrl(textLinksWeb)});

    // Above a menu's own items, a separator parts the link items from them.
    QMenu withItems;
    withItems.addAction(QStringLiteral("Cut"));
    // The items go in above what the menu already has: six entries, one more separator, then
    // "Cut".
    ASSERT_TRUE(view->textLinks().insertLinkMenuItems(
        withItems, characterPoint(*view, TextLinksNote::ownIndex)));
    EXPECT_EQ(menuTitles(withItems),
              (QStringList{"Open Link", "-", "Copy Link", "-", "Make Link Embed",
                           QStringLiteral("Rename Hyperlink…"), "-", "Cut"}));
    menuItem(withItems, "Open Link")->trigger();
    // The menu's "Open Link" takes the same route as a click: an own link goes to the editor's
    // callback.
    EXPECT_EQ(note.activated, QList<QUrl>{QUrl(textLinksOwn)});
}

TEST(TextLinksTest, OnlyTheRevealedRedactionOffersItsLinkMenu)
{
    TextLinksNote note;
    MirvoTextView *view = note.editor.view();
    // {4, 7} is exactly the word "example", so the rest of the note stays readable.
    view->redactionReveal().applyBlackout(TextRange{4, 7});
    const QPoint onLink = characterPoint(*view, TextLinksNote::webIndex);
    // A refusal has to leave the given menu untouched, without even a stray separator.
    QMenu hidden;
    EXPECT_FALSE(view->textLinks().insertLinkMenuItems(hidden, onLink));
    EXPECT_TRUE(hidden.actions().isEmpty());
    view->redactionReveal().revealBlackout(TextLinksNote::webIndex);
    QMenu revealed;
    EXPECT_TRUE(view->textLinks().insertLinkMenuItems(revealed, onLink));
    // Four link items and two separators; the menu was empty, so no separator follows them.
    EXPECT_EQ(revealed.actions().size(), 6);
}

TEST(TextLinksTest, MakeLinkEmbedIsOneUndoStep)
{
    TextLinksNote note;
    MirvoTextView *view = note.editor.view();
    // Closes the step with the note's setup, so that the undo below goes back to the finished text
    // and no further.
    endUndoStep();
    QMenu menu;
    ASSERT_TRUE(view->textLinks().insertLinkMenuItems(
        menu, characterPoint(*view, TextLinksNote::webIndex)));
    menuItem(menu, "Make Link Embed")->trigger();
    // The seven characters of the link are gone and the spaces on both sides stay, hence the two
    // in a row.
    EXPECT_EQ(view->string(), QStringLiteral("see  and this note"));
    const QList<FloatingLinkPreview> cards =
        FloatingRecords<FloatingLinkPreview>::of(view->floatingObjectHost());
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards[0].urlString, textLinksWeb);
    endUndoStep();
    EXPECT_EQ(noteHistory(*view).undoActionName(), QStringLiteral("Make Link Embed"));

    // A single undo has to bring back the text with its link and also remove the card.
    noteHistory(*view).undo();
    EXPECT_EQ(view->string(), QStringLiteral("see example and this note"));
    EXPECT_TRUE(FloatingRecords<FloatingLinkPreview>::of(view->floatingObjectHost()).isEmpty());
    EXPECT_EQ(TextFormats::formatAt(*view->document(), TextLinksNote::webIndex).anchorHref(),
              textLinksWeb);

    // A menu gone stale (its link was deleted meanwhile) does nothing.
    view->textLinks().pendingLinkAction->range = TextRange{view->textLength(), 7};
    view->textLinks().linkMenuMakeEmbed();
    EXPECT_EQ(view->string(), QStringLiteral("see example and this note"));
}

TEST(TextLinksTest, RenamingKeepsTheTargetAndRefusesWhatWouldChangeNothing)
{
    TextLinksNote note;
    MirvoTextView *view = note.editor.view();
    // A target carries the address, the range and the shown text; a rename goes through only if
    // they still fit the document.
    const TextLinks::LinkMenuTarget link{QUrl(textLinksWeb), TextRange{4, 7},
                                         QStringLiteral("example")};
    // Empty, blank and unchanged names are refused, here under the regular character limit.
    for (const QString &refused : {QString(), QStringLiteral(" \n "), QStringLiteral("example")})
        EXPECT_FALSE(
            view->textLinks().renameHyperlink(link, refused, MirvoTextView::characterLimit));
    // The limit applies to the whole note after the rename: 25 - 7 + 18 = 36 characters, which is
    // more than 26.
    EXPECT_FALSE(view->textLinks().renameHyperlink(link, QStringLiteral("a much longer name"), 26));
    // Same range and shown text but another address. The limit of 1000 is far away, so the
    // mismatch is what refuses it.
    TextLinks::LinkMenuTarget elsewhere = link;
    elsewhere.url = QUrl(QStringLiteral("https://other.org/"));
    EXPECT_FALSE(view->textLinks().renameHyperlink(elsewhere, QStringLiteral("x"), 1000));

    endUndoStep();
    ASSERT_TRUE(view->textLinks().renameHyperlink(link, QStringLiteral("Example site"), 1000));
    EXPECT_EQ(view->string(), QStringLiteral("see Example site and this note"));
    const QTextCharFormat renamed = TextFormats::formatAt(*view->document(), 6);
    EXPECT_EQ(renamed.anchorHref(), textLinksWeb);
    EXPECT_FALSE(TextFormats::has(renamed, TextAttribute::CleanLinksOriginalDisplay));
    // The caret ends up behind the new name: 4 + 12 = 16.
    EXPECT_EQ(view->selectedRange(), (TextRange{16, 0}));
    endUndoStep();
    EXPECT_EQ(noteHistory(*view).undoActionName(), QStringLiteral("Rename Hyperlink"));
    // The old text is gone from the range: a second rename of it is stale.
    EXPECT_FALSE(view->textLinks().renameHyperlink(link, QStringLiteral("again"), 1000));
}

TEST(TextLinksTest, TheRenameDialogRenamesOnRenameAndNothingElse)
{
    TextLinksNote note;
    MirvoTextView *view = note.editor.view();
    // Queues the answer as a zero timer that fires once the dialog runs its event loop. It must be
    // queued before runDue(), which opens the dialog and comes back after it is closed.
    const auto answerDialog = [](const QString &text, bool rename) {
        QTimer::singleShot(0, [text, rename] {
            QDialog *dialog = nullptr;
            // The list of top-level widgets includes hidden ones, so visibility is checked along
            // with the object name.
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->isVisible() &&
                    window->objectName() == QStringLiteral("rename-hyperlink-prompt"))
                    dialog = qobject_cast<QDialog *>(window);
            }
            ASSERT_TRUE(dialog);
            // The field starts out with the link's current text.
            EXPECT_EQ(dialog->findChild<QLineEdit *>()->text(), QStringLiteral("example"));
            dialog->findChild<QLineEdit *>()->setText(text);
            rename ? dialog->accept() : dialog->reject();
        });
    };
    QMenu menu;
    ASSERT_TRUE(view->textLinks().insertLinkMenuItems(
        menu, characterPoint(*view, TextLinksNote::webIndex)));
    QAction *rename = menuItem(menu, QStringLiteral("Rename Hyperlink…"));

    // Triggering merely schedules the dialog, which leaves time to queue the answer before
    // runDue() opens it.
    rename->trigger();
    answerDialog(QStringLiteral("ignored"), false);
    note.editor.scheduler.runDue();
    EXPECT_EQ(view->string(), QStringLiteral("see example and this note"));

    // The same action works a second time because the rejected dialog left the link as it was.
    rename->trigger();
    answerDialog(QStringLiteral("Example"), true);
    note.editor.scheduler.runDue();
    // A change of case alone counts as a new name, and the link keeps its address.
    EXPECT_EQ(view->string(), QStringLiteral("see Example and this note"));
    EXPECT_EQ(TextFormats::formatAt(*view->document(), 5).anchorHref(), textLinksWeb);
}
