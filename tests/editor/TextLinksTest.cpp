/*
 * Clicks on links in a note and checks where the clicks end up. Web links go from the editor to
 * the LinkOpener and on to a launcher that merely records them, while links of the program's own
 * scheme go to the onLinkActivated callback; comparing the two lists shows the route a click took.
 * TextLinksNote builds the editor and its text, and gives the tests character positions inside
 * both links, which are turned into viewport points for the mouse.
 */
#include "EditorTestSupport.h"
#include "platform/desktop/DesktopLauncher.h"
#include "platform/desktop/LinkOpener.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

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
    TextLinksNote()
        : editor(QString(), [this](RichTextEditor &value) {
              // The setup function stores pointers into this object, so a TextLinksNote must stay
              // where it was built.
              value.linkOpener = &opener;
              value.onLinkActivated = [this](const QUrl &url) {
                  activated.append(url);
              };
          })
    {
        QTextCursor cursor(editor.view()->document());
        cursor.movePosition(QTextCursor::End);
        QTextCharFormat plain;
        QTextCharFormat web;
        web.setAnchor(true);
        web.setAnchorHref(textLinksWeb);
        QTextCharFormat own = web;
        own.setAnchorHref(textLinksOwn);
        cursor.insertText(QStringLiteral("see "), plain);
        cursor.insertText(QStringLiteral("example"), web);
        cursor.insertText(QStringLiteral(" and "), plain);
        cursor.insertText(QStringLiteral("this note"), own);
    }

    void click(qsizetype index)
    {
        QTest::mouseClick(editor.view()->viewport(), Qt::LeftButton, {},
                          characterPoint(*editor.view(), index));
    }

    // With "see " at 0 to 3, "example" fills 4 to 10 and "this note" 16 to 24, so 6 and 18 lie
    // inside the two links.
    static constexpr qsizetype webIndex = 6;
    static constexpr qsizetype ownIndex = 18;

    // Declared in the order they depend on each other: opener needs launcher, and the editor,
    // which points to opener and activated, comes last so that it is destroyed first.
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
    EXPECT_EQ(note.launcher.opened.size(), 1);
    EXPECT_EQ(note.activated.size(), 1);
}

TEST(TextLinksTest, RedactedLinksOpenNothingAndOfferNoMenu)
{
    TextLinksNote note;
    MirvoTextView *view = note.editor.view();
    view->applyBlackout(TextRange{0, view->textLength()});
    note.click(TextLinksNote::webIndex);
    note.click(TextLinksNote::ownIndex);
    EXPECT_TRUE(note.launcher.opened.isEmpty());
    EXPECT_TRUE(note.activated.isEmpty());
    EXPECT_EQ(view->linkContextMenu(characterPoint(*view, TextLinksNote::webIndex)), nullptr);
}

TEST(TextLinksTest, TheLinkMenuOpensAndCopiesTheLinkUnderThePointer)
{
    TextLinksNote note;
    MirvoTextView *view = note.editor.view();
    EXPECT_EQ(view->linkContextMenu(characterPoint(*view, 1)), nullptr);
    // The caller owns the returned menu, hence the unique_ptr; over plain text there is nothing to
    // own.
    std::unique_ptr<QMenu> menu(
        view->linkContextMenu(characterPoint(*view, TextLinksNote::webIndex)));
    ASSERT_TRUE(menu);
    const QList<QAction *> items = menu->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Open Link"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("Copy Link"));
    // Copying comes first, so the single entry in the launcher's list further down also shows that
    // Copy Link opened nothing.
    items[1]->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), textLinksWeb);
    items[0]->trigger();
    EXPECT_EQ(note.launcher.opened, QList<QUrl>{QUrl(textLinksWeb)});
}
