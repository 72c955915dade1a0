/*
 * Checks copying a note as plain text or Markdown, with the application clipboard as the place
 * where results show. Some tests call the copy directly, with NoteSharing supplying the text and
 * failures going to an alert or to the caller's handler. Others take the user's way: open the
 * note's popover, show its export menu, click a row and advance the fake scheduler until the
 * choice has acted. SetUp puts known text on the clipboard, so a refused copy can be told from one
 * that wrote something.
 */
#include "ExportFixture.h"
#include "GeneratedMedia.h"
#include "model/richtext/StoredRichText.h"
#include "popover/actions/NoteActionsBlock.h"
#include "popover/menus/TintedMenuItemView.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/sharing/NoteSharing.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

using namespace Qt::StringLiterals;

class NoteTextCopyTest : public ExportFixture
{
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        QGuiApplication::clipboard()->setText(u"before"_s);
    }

    // Without onFailure a refusal ends up as an alert; with it, the handler gets the failure and
    // no alert is shown.
    void copyAsText(const QUuid &noteID,
                    const std::function<void(NoteCopyFailure)> &onFailure = {})
    {
        desktop->room<NoteExport>().copyNoteTextToPasteboard(
            *QGuiApplication::clipboard(), onFailure,
            [this, noteID] { return desktop->room<NoteSharing>().noteCopyText(noteID); });
    }

    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }

    // Opens the note's popover and its "Export As…" menu; the rows by title, each enabled or not.
    QHash<QString, QWidgetAction *> openExportMenu(const QUuid &noteID)
    {
        desktop->room<NoteContextPopovers>().presentContextPopoverCentered(noteID, false);
        const QPointer<ContextMenuPanel> panel = desktop->contextPopovers().value(noteID);
        // Each step passes a null on, so a popover or menu that doesn't appear gives an empty
        // hash. Looking up a title then yields null, which the tests assert on before using the
        // row.
        auto *actions = panel ? panel->findChild<NoteActionsBlock *>() : nullptr;
        QMenu *menu = actions ? actions->showExportMenu() : nullptr;
        QHash<QString, QWidgetAction *> rows;
        // The menu has to be on screen before a mouse click can be sent to one of its rows.
        if (!menu || !QTest::qWaitForWindowExposed(menu))
            return rows;
        for (QAction *action : menu->actions()) {
            auto *item = qobject_cast<QWidgetAction *>(action);
            // Actions without a titled row widget are passed over.
            auto *row = item ? qobject_cast<TintedMenuItemView *>(item->defaultWidget()) : nullptr;
            if (row)
                rows.insert(row->title(), item);
        }
        return rows;
    }

    // A click on the row, then past the menu's firing delay and the popover's closing fade,
    // after which the choice acts.
    void choose(QWidgetAction *row)
    {
        QTest::mouseClick(row->defaultWidget(), Qt::LeftButton, {}, QPoint(10, 10));
        scheduler.advanceSeconds(0.05);
        scheduler.advanceSeconds(0.3);
    }
};

TEST_F(NoteTextCopyTest, ACopyIsOnePlainTextEntryWithItsBlankLinesKept)
{
    NoteRecord titled = note(u"line\n\n"_s, {100, 100, 300, 300}, false);
    titled.title = u"Plan"_s;
    // Spaces, tabs and line breaks alone count as nothing to copy.
    const NoteRecord blank = note(u"  \n\t\n "_s, {100, 100, 300, 300}, false);
    start({titled, blank});

    copyAsText(blank.id);
    EXPECT_EQ(clipboardText(), u"before"_s) << "nothing to copy leaves the clipboard alone";
    EXPECT_TRUE(alerts.isEmpty());

    // The text comes straight from the lambda here, which shows that the clipboard step itself
    // trims nothing: the line breaks at both ends survive.
    desktop->room<NoteExport>().copyNoteTextToPasteboard(*QGuiApplication::clipboard(), {},
                                                         [] { return u"\n# Plan\n\n"_s; });
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied);
    // Exactly one format: no HTML or other rich version travels along with the text.
    EXPECT_EQ(copied->formats(), QStringList{u"text/plain"_s});
    EXPECT_EQ(clipboardText(), u"\n# Plan\n\n"_s);

    copyAsText(titled.id);
    // Title, blank line, body: "Plan" and "line\n\n" become "Plan\n\nline", without the body's
    // trailing line breaks.
    EXPECT_EQ(clipboardText(), u"Plan\n\nline"_s);
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(NoteTextCopyTest, RefusalsAreShownOrHandedToTheCaller)
{
    NoteRecord locked = note(u"secret"_s, {100, 100, 300, 300}, false);
    locked.isLocked = true;
    NoteRecord broken = note(u"plain"_s, {100, 100, 300, 300}, false);
    // Bytes that can't be decoded must lead to a refusal, even though the note's plain text
    // "plain" is there to fall back on.
    broken.richTextDataV2 = QByteArray("not rich text");
    start({locked, broken});

    copyAsText(locked.id);
    // A fresh identifier belongs to no stored note.
    copyAsText(Identifier::make());
    copyAsText(broken.id);
    // One message per call, in the order of the calls above.
    EXPECT_EQ(exportFailures(), (QStringList{u"Unlock the note before exporting."_s,
                                  u"Couldn't capture the note."_s,
                                  u"Couldn't safely read the note’s formatted text."_s}));

    alerts.clear();
    std::optional<NoteCopyFailure> handed;
    copyAsText(locked.id, [&](NoteCopyFailure failure) { handed = failure; });
    // An empty optional never equals a value, so this also proves that the handler ran.
    EXPECT_EQ(handed, NoteCopyFailure::locked);
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_EQ(clipboardText(), u"before"_s);
}

TEST_F(NoteTextCopyTest, APlaceholderTitleIsEmptiedInTheCopyOnly)
{
    NoteRecord placeholder = note(u"body"_s, {100, 100, 300, 300}, false);
    // The spaces around the title don't stop it from counting as a placeholder. "Untitled draft"
    // below is kept, because a word and not a number follows.
    placeholder.title = u" Untitled 4 "_s;
    NoteRecord named = note(u"body"_s, {100, 100, 300, 300}, false);
    named.title = u"Untitled draft"_s;
    start({placeholder, named});

    const std::expected<NoteRecord, NoteCopyFailure> copy =
        desktop->room<NoteSharing>().noteForTextCopy(placeholder.id);
    ASSERT_TRUE(copy.has_value());
    EXPECT_TRUE(copy->title.isEmpty());
    // The title is emptied in the returned record; the stored note keeps its own, spaces included.
    EXPECT_EQ(stored(placeholder.id).title, u" Untitled 4 "_s);
    EXPECT_EQ(desktop->room<NoteSharing>().noteForTextCopy(named.id)->title, u"Untitled draft"_s);
}

TEST_F(NoteTextCopyTest, ThePopoversExportMenuOffersEveryFormatAndBothCopiesAndThenCloses)
{
    const NoteRecord open = note(u"hello"_s, {100, 100, 300, 300});
    start({open});
    const QHash<QString, QWidgetAction *> rows = openExportMenu(open.id);
    for (const QString &title : {u"PDF"_s, u"Markdown"_s, u"PNG"_s, u"Shareable Note"_s,
                                 u"Copy as Markdown"_s, u"Copy as Text"_s}) {
        // Asserted first, because a missing title gives a null row that the next line would
        // dereference.
        ASSERT_TRUE(rows.value(title)) << title.toStdString();
        EXPECT_TRUE(rows.value(title)->isEnabled()) << title.toStdString();
    }
    choose(rows.value(u"Copy as Text"_s));
    EXPECT_EQ(clipboardText(), u"hello"_s);
    EXPECT_FALSE(desktop->contextPopovers().contains(open.id)) << "the choice closes the popover";
}

TEST_F(NoteTextCopyTest, CopyAsMarkdownNamesTheImageWithoutLinkingIt)
{
    TextAttributes blackout;
    blackout.set(TextAttribute::Blackout, qint64(1));
    AttributedText text(u"Meet at "_s);
    text.append(u"secret"_s, blackout);
    // The line break puts the picture on a line of its own.
    text.append(u"\n"_s, {});
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    text.appendAttachment({AttachmentKind::Image, u"photo.png"_s,
                           GeneratedMedia::encodedImage(picture, "PNG"), std::nullopt},
                          {});
    NoteRecord plan = note(text.text(), {100, 100, 300, 300});
    plan.title = u"Plan"_s;
    // Plain text and rich data come from the same AttributedText, so the two agree.
    plan.richTextDataV2 = StoredRichText::richTextDataV2(text);
    start({plan});
    QWidgetAction *copyMarkdown = openExportMenu(plan.id).value(u"Copy as Markdown"_s);
    ASSERT_TRUE(copyMarkdown);

    choose(copyMarkdown);
    // The six letters of "secret" become six blocks, and the picture is left as its bare file
    // name, since a copy has no folder beside it to link to.
    EXPECT_EQ(clipboardText(), u"# Plan\n\nMeet at ██████\n\nphoto.png\n"_s);
    // The menu's way and the direct call must produce the same text.
    EXPECT_EQ(clipboardText(), *desktop->room<NoteExport>().markdownTextForCopy(plan.id));
}
