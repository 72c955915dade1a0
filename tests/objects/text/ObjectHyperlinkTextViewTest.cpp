/*
 * Sends simulated clicks and keys, and real clipboard data, to an editable hyperlink text view and
 * checks how its links are opened, drawn, pasted and inserted. LinkedView joins the view's
 * openLink callback to a LinkOpener whose launcher only records, so a clicked link ends up in one
 * of three lists: opened, alerts or inProgram. Tests name characters by index, and pointOn turns
 * an index into a viewport point. Links are compared as start, length and target, separately from
 * the text. The clipboard is shared by the whole process, so a test fills it right before reading
 * or pasting.
 */
#include "model/richtext/rtf/RtfWriter.h"
#include "objects/text/HyperlinkPromptDialog.h"
#include "objects/text/ObjectHyperlinkTextView.h"
#include "platform/desktop/DesktopLauncher.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/desktop/LinkOpener.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// What the desktop was asked to open.
class LinkClickLauncher final : public DesktopLauncher
{
public:
    bool openUrl(const QUrl &url) override
    {
        // Recording instead of opening keeps the tests from starting a browser; the true result
        // reports the open as done.
        opened.append(url);
        return true;
    }
    bool revealFile(const QString &) override { return false; }

    QList<QUrl> opened;
};

// An editable view in a shown window, its links opened by the program's link opener.
struct LinkedView
{
    LinkedView()
    {
        window.resize(400, 300);
        // The window is the parent and deletes the view, so the struct holds only a plain pointer.
        view = new ObjectHyperlinkTextView(&window);
        view->setGeometry(10, 10, 360, 200);
        view->applyStyle(Fonts::system(14), Qt::black);
        // Both this callback and the signal handlers below capture this, so a LinkedView has to
        // stay at the address where it was built.
        view->openLink = [this](const QString &link) {
            // StrictMode turns a malformed link into an invalid QUrl instead of quietly correcting
            // it.
            opener.openUrl(QUrl(link, QUrl::StrictMode));
        };
        QObject::connect(&opener, &LinkOpener::alertRequested,
                         [this](const AlertRequest &alert) { alerts.append(alert); });
        QObject::connect(&opener, &LinkOpener::inProgramLinkRequested,
                         [this](const QUrl &url) { inProgram.append(url); });
        window.show();
    }

    void setText(const QString &text, const QList<TextHyperlink> &links = {})
    {
        view->setTextWithLinks(text, links);
    }

    // The middle of the character at index, in viewport coordinates.
    QPoint pointOn(int index) const
    {
        // A cursor of its own on the document measures positions without moving the view's caret,
        // which some tests check afterwards.
        QTextCursor cursor(view->document());
        cursor.setPosition(index);
        const QRect before = view->cursorRect(cursor);
        cursor.setPosition(index + 1);
        const QRect after = view->cursorRect(cursor);
        // Halfway between the caret edges before and after the character: edges at 20 and 28 give
        // 24. This needs both positions on one line, and index must be below the text's length.
        return QPoint((before.left() + after.left()) / 2, before.center().y());
    }

    void click(int index)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, pointOn(index));
    }

    QStringList menuTitles(const std::optional<CleanLinks::Hyperlink> &link)
    {
        QMenu menu;
        // An entry that is already there shows whether the view sets its own items apart with a
        // separator.
        menu.addAction(QStringLiteral("Own"));
        view->appendHyperlinkMenuItems(menu, link);
        QStringList titles;
        for (const QAction *action : menu.actions())
            titles << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return titles;
    }

    QWidget window;
    ObjectHyperlinkTextView *view = nullptr;
    // Declared before opener, which is constructed from it; members are initialised in declaration
    // order.
    LinkClickLauncher launcher;
    LinkOpener opener{launcher};
    QList<AlertRequest> alerts;
    QList<QUrl> inProgram;
};

} // namespace

TEST(ObjectHyperlinkTextViewTest, AClickOpensThroughTheLinkOpenerAndLeavesTheCaret)
{
    LinkedView text;
    text.setText(QStringLiteral("web app own plain"),
                 {{0, 3, "https://a.example"}, {4, 3, "myapp:go"}, {8, 3, "mirvo://note/1"}});
    QTextCursor caret(text.view->document());
    // Position 14 lies inside "plain" (12 to 16), away from the three links, so a caret moved by a
    // link click would show.
    caret.setPosition(14);
    text.view->setTextCursor(caret);

    text.click(1);
    EXPECT_EQ(text.launcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://a.example"))})
        << "a web link opens at once";
    text.click(5);
    EXPECT_EQ(text.launcher.opened.size(), 1) << "another scheme waits for the user";
    // Stops the test here if no alert came, because first() needs a list that is not empty.
    ASSERT_EQ(text.alerts.size(), 1);
    EXPECT_EQ(text.alerts.first().informativeText, QStringLiteral("myapp:go"));
    text.click(9);
    EXPECT_EQ(text.launcher.opened.size(), 1) << "the program's own link never leaves it";
    EXPECT_EQ(text.inProgram, QList<QUrl>{QUrl(QStringLiteral("mirvo://note/1"))});
    EXPECT_EQ(text.view->textCursor().position(), 14);

    // Character 15 is plain text; a click on its middle puts the caret at 15 or 16, either way not
    // at 14.
    text.click(15);
    EXPECT_EQ(text.launcher.opened.size(), 1);
    EXPECT_NE(text.view->textCursor().position(), 14) << "plain text places the caret";
}

TEST(ObjectHyperlinkTextViewTest, TheCursorAndTheMenuFollowTheLinkUnderThePointer)
{
    LinkedView text;
    text.setText(QStringLiteral("go here"), {{3, 4, "https://a.example"}});
    const auto link = text.view->hyperlinkAtPoint(text.pointOn(4));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->range, (TextRange{3, 4}));
    EXPECT_EQ(text.view->cursorAt(text.pointOn(4)), Qt::PointingHandCursor);
    // 60 pixels right of the last character's middle, still on the same line. The nearest text
    // position is the link's end, so a lookup by nearest position alone would wrongly report the
    // link.
    const QPoint pastTheEnd = text.pointOn(6) + QPoint(60, 0);
    EXPECT_EQ(text.view->hyperlinkAtPoint(pastTheEnd), std::nullopt);
    EXPECT_EQ(text.view->cursorAt(pastTheEnd), Qt::IBeamCursor);
    text.view->setReadOnly(true);
    // Over empty space a read-only view names no cursor at all, where an editable one asks for the
    // I-beam.
    EXPECT_EQ(text.view->cursorAt(pastTheEnd), std::nullopt);
    text.view->setReadOnly(false);

    EXPECT_EQ(text.menuTitles(link), (QStringList{"Own", "-", "Open Link", "Copy Link",
                                                  "Rename Hyperlink…", "Insert Hyperlink…"}));
    EXPECT_EQ(text.menuTitles(std::nullopt), (QStringList{"Own", "-", "Insert Hyperlink…"}));
    text.view->hyperlinkEditingAllowed = false;
    // With editing off nothing is added, not even the separator or the items that only open or
    // copy.
    EXPECT_EQ(text.menuTitles(link), QStringList{"Own"});
    text.view->hyperlinkEditingAllowed = true;

    QMenu menu;
    text.view->appendHyperlinkMenuItems(menu, link);
    // Known old contents prove that the text read below was put there by the menu item.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    // This menu starts empty, so no separator leads: index 0 is Open Link and index 1 is Copy
    // Link.
    menu.actions().at(1)->trigger();
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(copied->text(), QStringLiteral("https://a.example"));
    EXPECT_FALSE(copied->hasHtml());
}

TEST(ObjectHyperlinkTextViewTest, LinksAreDrawnForThePaperWithoutEnteringTheText)
{
    LinkedView text;
    text.setText(QStringLiteral("go here"), {{3, 4, "https://a.example"}});
    // Before any paper colour is set, the link colour is derived from the palette's base colour.
    const QColor onDesktop =
        TextHyperlink::linkColor(Rgb::fromQColor(QGuiApplication::palette().color(QPalette::Base)))
            .toQColor();
    EXPECT_EQ(text.view->linkOverlayFormat().foreground().color(), onDesktop);
    text.view->setHyperlinkPaperColor(QColor(Qt::black));
    EXPECT_EQ(Rgb::fromQColor(text.view->linkOverlayFormat().foreground().color()).hex(),
              QStringLiteral("1A75DD"));
    EXPECT_TRUE(text.view->linkOverlayFormat().fontUnderline());
    const QList<QTextEdit::ExtraSelection> overlay = text.view->extraSelections();
    ASSERT_EQ(overlay.size(), 1);
    EXPECT_EQ(overlay.first().cursor.selectionStart(), 3);
    // The selection's end is exclusive: start 3 plus length 4 gives 7.
    EXPECT_EQ(overlay.first().cursor.selectionEnd(), 7);
    QTextCursor inLink(text.view->document());
    // charFormat describes the character before the position, so 5 reads character 4, inside the
    // link.
    inLink.setPosition(5);
    EXPECT_FALSE(inLink.charFormat().fontUnderline()) << "the text itself is not underlined";
    EXPECT_NE(inLink.charFormat().foreground().color(), onDesktop);
}

TEST(ObjectHyperlinkTextViewTest, PasteKeepsLinksOnTheSameCharactersInTheTypingFormat)
{
    LinkedView text;
    text.setText(QStringLiteral("ab"));
    QTextCursor caret(text.view->document());
    caret.setPosition(1);
    text.view->setTextCursor(caret);

    // "see " is 4 characters, so the link starts at 4 in the copy; pasted at caret 1 it has to
    // start at 5.
    AttributedText copied(u"see ");
    TextAttributes link;
    link.set(TextAttribute::Link, QStringLiteral("myapp:x"));
    link.set(TextAttribute::FontWeight, qint64(700));
    copied.append(u"here", link);
    // The clipboard takes ownership of the data, hence new without delete. Only RTF is offered, so
    // the pasted text must come from there.
    auto *rich = new QMimeData;
    rich->setData(QStringLiteral("text/rtf"), RtfWriter::write(copied));
    QGuiApplication::clipboard()->setMimeData(rich);
    text.view->paste();
    EXPECT_EQ(text.view->plainText(), QStringLiteral("asee hereb"));
    EXPECT_EQ(text.view->hyperlinks(), (QList<TextHyperlink>{{5, 4, "myapp:x"}}));
    QTextCursor inLink(text.view->document());
    // Reads the format of character 6, inside the pasted link at 5 to 8.
    inLink.setPosition(7);
    EXPECT_NE(inLink.charFormat().fontWeight(), 700) << "formatting of the copy stays behind";

    // Pasted at 9, after "here". The leading space stays outside the link, which therefore starts
    // at 10, and its 15 characters end before the old "b". The missing scheme is filled in as
    // https.
    QGuiApplication::clipboard()->setText(QStringLiteral(" www.example.org"));
    text.view->paste();
    EXPECT_EQ(text.view->hyperlinks(),
              (QList<TextHyperlink>{{5, 4, "myapp:x"}, {10, 15, "https://www.example.org"}}))
        << "a typed address becomes a link";

    text.setText(QStringLiteral(""));
    text.view->hyperlinkEditingAllowed = false;
    // A new object is needed, since the clipboard owned the first one and has since been given
    // other contents.
    auto *again = new QMimeData;
    again->setData(QStringLiteral("text/rtf"), RtfWriter::write(copied));
    QGuiApplication::clipboard()->setMimeData(again);
    text.view->paste();
    EXPECT_EQ(text.view->plainText(), QStringLiteral("see here"));
    // Without links the result is nullopt, not an empty list.
    EXPECT_EQ(text.view->hyperlinks(), std::nullopt) << "plain text while link editing is off";
}

TEST(ObjectHyperlinkTextViewTest, InsertingALinkedRun)
{
    LinkedView text;
    text.setText(QStringLiteral("ab"));
    // Counts over the whole test, so a break made by one of the refused inserts would also show in
    // the total of 2.
    int steps = 0;
    text.view->breakUndoCoalescing = [&steps] {
        ++steps;
    };
    const QUrl url(QStringLiteral("https://a.example"));
    // Refused because the text is only spaces. The next two fail for a range reaching 3 in a text
    // of 2 characters, and for an address without a scheme.
    EXPECT_FALSE(text.view->insertLinkedText({1, 0}, url, QStringLiteral("   ")));
    EXPECT_FALSE(text.view->insertLinkedText({1, 2}, url, QStringLiteral("x")));
    EXPECT_FALSE(text.view->insertLinkedText({1, 0}, QUrl(QStringLiteral("a.example")), {}));
    text.view->maximumHyperlinkCharacters = 18;
    EXPECT_FALSE(text.view->insertLinkedText({1, 0}, url, {})) << "2 and 17 characters";
    // The limit is inclusive: 2 + 17 = 19 is allowed, while 18 was one too few.
    text.view->maximumHyperlinkCharacters = 19;
    EXPECT_EQ(text.view->plainText(), QStringLiteral("ab"));

    // Length 0 replaces nothing, and an empty text makes the address itself the visible text.
    ASSERT_TRUE(text.view->insertLinkedText({1, 0}, url, {}));
    EXPECT_EQ(text.view->plainText(), QStringLiteral("ahttps://a.exampleb"));
    EXPECT_EQ(text.view->hyperlinks(), (QList<TextHyperlink>{{1, 17, "https://a.example"}}));
    EXPECT_EQ(steps, 2) << "the insert is a step of its own";
    QTest::keyClicks(text.view, QStringLiteral("z"));
    EXPECT_EQ(text.view->hyperlinks(), (QList<TextHyperlink>{{1, 17, "https://a.example"}}))
        << "typing after the link does not extend it";
}
