#include "MenuTestSupport.h"
#include "ExportFixture.h"
#include "GeneratedMedia.h"
#include "model/richtext/StoredRichText.h"
#include "windows/panels/ContextMenuPanel.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

using namespace Qt::StringLiterals;

class NoteTextCopyTest : public ExportFixture
{
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        QGuiApplication::clipboard()->setText(u"before"_s);
    }

    void copyAsText(const QUuid &noteID,
                    const std::function<void(NoteCopyFailure)> &onFailure = {})
    {
        manager->copyNoteTextToPasteboard(*QGuiApplication::clipboard(), onFailure,
                                          [this, noteID] { return manager->noteCopyText(noteID); });
    }

    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(NoteTextCopyTest, ACopyIsOnePlainTextEntryWithItsBlankLinesKept)
{
    NoteRecord titled = note(u"line\n\n"_s, {100, 100, 300, 300}, false);
    titled.title = u"Plan"_s;
    const NoteRecord blank = note(u"  \n\t\n "_s, {100, 100, 300, 300}, false);
    start({titled, blank});

    copyAsText(blank.id);
    EXPECT_EQ(clipboardText(), u"before"_s) << "nothing to copy leaves the clipboard alone";
    EXPECT_TRUE(alerts.isEmpty());

    manager->copyNoteTextToPasteboard(*QGuiApplication::clipboard(), {},
                                      [] { return u"\n# Plan\n\n"_s; });
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->formats(), QStringList{u"text/plain"_s});
    EXPECT_EQ(clipboardText(), u"\n# Plan\n\n"_s);

    copyAsText(titled.id);
    EXPECT_EQ(clipboardText(), u"Plan\n\nline"_s);
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(NoteTextCopyTest, RefusalsAreShownOrHandedToTheCaller)
{
    NoteRecord locked = note(u"secret"_s, {100, 100, 300, 300}, false);
    locked.isLocked = true;
    NoteRecord broken = note(u"plain"_s, {100, 100, 300, 300}, false);
    broken.richTextDataV2 = QByteArray("not rich text");
    start({locked, broken});

    copyAsText(locked.id);
    copyAsText(Identifier::make());
    copyAsText(broken.id);
    EXPECT_EQ(exportFailures(), (QStringList{u"Unlock the note before exporting."_s,
                                  u"Couldn't capture the note."_s,
                                  u"Couldn't safely read the note’s formatted text."_s}));

    alerts.clear();
    std::optional<NoteCopyFailure> handed;
    copyAsText(locked.id, [&](NoteCopyFailure failure) { handed = failure; });
    EXPECT_EQ(handed, NoteCopyFailure::locked);
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_EQ(clipboardText(), u"before"_s);
}

TEST_F(NoteTextCopyTest, APlaceholderTitleIsEmptiedInTheCopyOnly)
{
    NoteRecord placeholder = note(u"body"_s, {100, 100, 300, 300}, false);
    placeholder.title = u" Untitled 4 "_s;
    NoteRecord named = note(u"body"_s, {100, 100, 300, 300}, false);
    named.title = u"Untitled draft"_s;
    start({placeholder, named});

    const std::expected<NoteRecord, NoteCopyFailure> copy = manager->noteForTextCopy(placeholder.id);
    ASSERT_TRUE(copy.has_value());
    EXPECT_TRUE(copy->title.isEmpty());
    EXPECT_EQ(stored(placeholder.id).title, u" Untitled 4 "_s);
    EXPECT_EQ(manager->noteForTextCopy(named.id)->title, u"Untitled draft"_s);
}

TEST_F(NoteTextCopyTest, TheContextPanelOffersExportAndBothCopies)
{
    const NoteRecord open = note(u"hello"_s, {100, 100, 300, 300});
    start({open});
    manager->presentContextPopoverCentered(open.id, false);
    QPointer<ContextMenuPanel> panel = manager->contextPopovers.value(open.id);
    ASSERT_TRUE(panel);
    QMenu *exports = buttonMenu(*panel, u"Export"_s);
    ASSERT_TRUE(exports);
    EXPECT_EQ(menuItemTitles(*exports),
              (QStringList{u"PDF"_s, u"Markdown"_s, u"PNG"_s, u"-"_s, u"Shareable Note"_s}));

    QHash<QString, QPushButton *> buttons;
    QStringList titles;
    for (QPushButton *button : panel->findChildren<QPushButton *>()) {
        titles.append(button->text());
        buttons.insert(button->text(), button);
    }
    const qsizetype exportRow = titles.indexOf(u"Export"_s);
    EXPECT_EQ(titles.mid(exportRow, 3),
              (QStringList{u"Export"_s, u"Copy as Markdown"_s, u"Copy as Text"_s}));
    ASSERT_TRUE(buttons.value(u"Copy as Text"_s));
    buttons.value(u"Copy as Text"_s)->click();
    EXPECT_EQ(clipboardText(), u"hello"_s);
}

TEST_F(NoteTextCopyTest, CopyAsMarkdownNamesTheImageWithoutLinkingIt)
{
    TextAttributes blackout;
    blackout.set(TextAttribute::Blackout, qint64(1));
    AttributedText text(u"Meet at "_s);
    text.append(u"secret"_s, blackout);
    text.append(u"\n"_s, {});
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    text.appendAttachment({AttachmentKind::Image, u"photo.png"_s,
                           GeneratedMedia::encodedImage(picture, "PNG"), std::nullopt},
                          {});
    NoteRecord plan = note(text.text(), {100, 100, 300, 300});
    plan.title = u"Plan"_s;
    plan.richTextDataV2 = StoredRichText::richTextDataV2(text);
    start({plan});
    manager->presentContextPopoverCentered(plan.id, false);
    QPointer<ContextMenuPanel> panel = manager->contextPopovers.value(plan.id);
    ASSERT_TRUE(panel);
    QPushButton *copyMarkdown = nullptr;
    for (QPushButton *button : panel->findChildren<QPushButton *>()) {
        if (button->text() == u"Copy as Markdown"_s)
            copyMarkdown = button;
    }
    ASSERT_TRUE(copyMarkdown);

    copyMarkdown->click();
    EXPECT_EQ(clipboardText(), u"# Plan\n\nMeet at ██████\n\nphoto.png\n"_s);
    EXPECT_EQ(clipboardText(), *manager->markdownTextForCopy(plan.id));
}
