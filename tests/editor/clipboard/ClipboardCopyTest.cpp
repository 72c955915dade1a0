/*
 * Checks the text view's clipboard in both directions: what copying and cutting write, when copy
 * and paste are offered, and how pasted text regains its font choices and heading levels. Content
 * is typed or set through the document bridge, and results are read from the system clipboard or
 * from the formats in the document. All tests share that one clipboard, so those that copy first
 * put a known text on it.
 */
#include "EditorTestSupport.h"
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/ClipboardPasteOffer.h"
#include "editor/clipboard/PastedFontChoice.h"
#include "editor/clipboard/TextClipboard.h"
#include "editor/formatting/NoteFonts.h"
#include "editor/formatting/RedactionReveal.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextView.h"
#include "model/note/HeadingRun.h"
#include "model/richtext/FontChoiceAttribute.h"
#include "model/richtext/TextDocumentBridge.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QFontInfo>
#include <QtGui/QGuiApplication>
#include <gtest/gtest.h>

namespace {

// The returned object belongs to the clipboard and may go away when the contents change, so ask
// again after each copy and don't keep the reference.
const QMimeData &clipboardCopyContents()
{
    return *QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}

// No test here copies this text, so finding it afterwards means that nothing was written.
void clipboardCopyReset()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
}

} // namespace

TEST(ClipboardCopyTest, CtrlCCopiesRedactedTextMaskedAndCtrlXRemovesIt)
{
    TextViewFixture f;
    f.type(QStringLiteral("my secret pin"));
    // Six characters from position 3 are the word "secret". The mask has one block for each of
    // them, so the copied text keeps its length.
    f.view->redactionReveal().applyBlackout(TextRange{3, 6});
    clipboardCopyReset();
    f.key(Qt::Key_A, Qt::ControlModifier);
    f.key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardCopyContents().text(), QStringLiteral("my \u2588\u2588\u2588\u2588\u2588\u2588 pin"));
    EXPECT_TRUE(clipboardCopyContents().hasFormat(ClipboardFormats::redactedRichText));
    EXPECT_TRUE(clipboardCopyContents().hasFormat(ClipboardFormats::concealed));

    // Nine characters take in "my secret". The cut has to mask its copy just as Ctrl+C does while
    // removing the real text from the note.
    f.select(0, 9);
    f.key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(clipboardCopyContents().text(), QStringLiteral("my \u2588\u2588\u2588\u2588\u2588\u2588"));
    EXPECT_EQ(f.text(), QStringLiteral(" pin"));
}

TEST(ClipboardCopyTest, ALoneCodeBlockChipCopiesItsCodeOnly)
{
    TextViewFixture f;
    AttributedText note(u"x");
    TextAttachment chip;
    chip.kind = AttachmentKind::CodeBlock;
    chip.fileName = QStringLiteral("code");
    chip.contents = QJsonDocument(QJsonObject{
                                      {"id", "0D9E7F43-76C8-4A5C-B3A1-4B3E8C5E2F10"},
                                      {"code", "print(1)"}})
                        .toJson(QJsonDocument::Compact);
    // The chip takes up one character, at index 1 behind the "x". Selecting (1, 1) therefore takes
    // the chip alone, and (0, 2) takes both.
    note.appendAttachment(chip, {});
    TextDocumentBridge::setContent(*f.view->document(), note);
    clipboardCopyReset();

    f.select(1, 1);
    f.view->textClipboard().copyToClipboard();
    // The whole list of formats is compared, so a lone chip must not bring a rich format or an
    // attachment along with its code.
    EXPECT_EQ(clipboardCopyContents().formats(), QStringList{QStringLiteral("text/plain")});
    EXPECT_EQ(clipboardCopyContents().text(), QStringLiteral("print(1)"));

    // Among other text the chip's code stands in the chip's place, with nothing added around it.
    f.select(0, 2);
    f.view->textClipboard().copyToClipboard();
    EXPECT_EQ(clipboardCopyContents().text(), QStringLiteral("xprint(1)"));
}

TEST(ClipboardCopyTest, CopyWithNothingSelectedKeepsTheClipboardAndIsDisabled)
{
    TextViewFixture f;
    f.type(QStringLiteral("abc"));
    clipboardCopyReset();
    EXPECT_FALSE(f.view->textClipboard().canCopyToClipboard());
    // Called although copying is reported as unavailable: the method itself has to leave the
    // clipboard alone, whatever its caller checked.
    f.view->textClipboard().copyToClipboard();
    EXPECT_EQ(clipboardCopyContents().text(), QStringLiteral("before"));
    f.select(0, 1);
    EXPECT_TRUE(f.view->textClipboard().canCopyToClipboard());
}

TEST(ClipboardCopyTest, PasteIsOfferedForOurObjectsFilesAndText)
{
    struct Case
    {
        const char *name;
        QStringList formats;
        QList<QUrl> urls;
        bool pastable;
    };
    // The answer depends on the formats and URLs alone. A clicker doesn't count, even with plain
    // text beside it, and neither does a web link. One local file is enough wherever it stands in
    // the list, so the check can't stop at the first URL.
    const Case cases[] = {
        {"divider", {ClipboardFormats::floatingDivider}, {}, true},
        {"text box bundle", {ClipboardFormats::floatingTextBoxBundle, "text/plain"}, {}, true},
        {"clicker only", {ClipboardFormats::floatingClicker, "text/plain"}, {}, false},
        {"web link", {"text/uri-list"}, {QUrl("https://example.com")}, false},
        {"a later file", {"text/uri-list"}, {QUrl("https://example.com"), QUrl::fromLocalFile("/tmp/a.pdf")}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClipboardPasteOffer::holdsPastableObjects(c.formats, c.urls), c.pastable);
    }

    TextViewFixture f;
    // setMimeData takes ownership of the object, so the test must not delete it.
    auto *data = new QMimeData;
    data->setData(ClipboardFormats::floatingDivider, "{}");
    QGuiApplication::clipboard()->setMimeData(data);
    EXPECT_TRUE(ClipboardPasteOffer::instance().hasPastableObjects());
    EXPECT_TRUE(f.view->textClipboard().canPasteFromClipboard());
    // The offer has to follow the clipboard as it changes; an answer kept from the divider would
    // still allow pasting here.
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(f.view->textClipboard().canPasteFromClipboard());
}

TEST(ClipboardCopyTest, PastedFontsAreNamedAsChoices)
{
    // QFontInfo gives the family that was really matched on this machine, which can differ from
    // the one requested.
    const QString serif = QFontInfo(NoteFonts::systemFont(NoteFontStyle::Serif, 12)).family();
    const QString mono = QFontInfo(NoteFonts::systemFont(NoteFontStyle::Monospaced, 12)).family();
    struct Case
    {
        QString family;
        QString id;
        std::optional<QString> familyName;
    };
    // Names with a leading dot become presets: a known one picks its style, and any other, such as
    // ".Hidden", falls back to the system preset. Presets carry no family name, while an ordinary
    // family keeps its own as an installed choice.
    const Case cases[] = {
        {QStringLiteral(".New York Display"), "preset:serif", std::nullopt},
        {QStringLiteral(".SF Mono"), "preset:monospaced", std::nullopt},
        {QStringLiteral(".SF Rounded"), "preset:rounded", std::nullopt},
        {QStringLiteral(".Hidden"), "preset:system", std::nullopt},
        {QStringLiteral("Avenir"), "installed:Avenir", QStringLiteral("Avenir")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.family.toStdString());
        const auto choice = PastedFontChoice::forFamily(c.family);
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->id, c.id);
        EXPECT_EQ(choice->familyName, c.familyName);
    }
    EXPECT_FALSE(PastedFontChoice::forFamily(QString()).has_value());
    // Where few fonts are installed, both styles can resolve to the same family. The name then
    // can't tell serif from monospaced, so the check is skipped.
    if (serif != mono) {
        EXPECT_EQ(PastedFontChoice::forFamily(serif)->id, QStringLiteral("preset:serif"));
    }
    const auto installed = PastedFontChoice::forFamily(QStringLiteral("Avenir"));
    EXPECT_EQ(installed->displayName, QStringLiteral("Avenir"));
    EXPECT_EQ(installed->source, NoteFontSource::Installed);
    EXPECT_EQ(installed->fallback, NoteFontStyle::System);
    EXPECT_FALSE(installed->preset.has_value());
}

TEST(ClipboardCopyTest, PastedRunsGetTheCaretsChoiceOrTheirOwn)
{
    TextViewFixture f;
    AttributedText note;
    // The note gets four runs of two characters each: the caret's family at 0, another family at
    // 2, that family with a choice already set at 4, and no family at 6.
    TextAttributes caret;
    caret.set(TextAttribute::FontFamily, QStringLiteral("Caret Family"));
    TextAttributes other;
    other.set(TextAttribute::FontFamily, QStringLiteral("Avenir"));
    TextAttributes tagged = other;
    tagged.set(TextAttribute::FontChoice, QStringLiteral("kept"));
    note.append(u"aa", caret);
    note.append(u"bb", other);
    note.append(u"cc", tagged);
    note.append(u"dd", {});
    TextDocumentBridge::setContent(*f.view->document(), note);

    QTextCharFormat typing;
    TextFormats::set(typing, TextAttribute::FontFamily, QStringLiteral("Caret Family"));
    TextFormats::set(typing, TextAttribute::FontChoice, QStringLiteral("caret choice"));
    // Neither call may tag anything: the first range is empty, and the second reaches to 9 in a
    // text of 8 characters.
    f.view->textClipboard().tagPastedFontChoices(0, 0, typing);
    f.view->textClipboard().tagPastedFontChoices(0, 9, typing);
    EXPECT_FALSE(f.has(0, TextAttribute::FontChoice)) << "a range past the end changes nothing";

    f.view->textClipboard().tagPastedFontChoices(0, 8, typing);
    const AttributedText result = TextDocumentBridge::content(*f.view->document());
    // A run in the caret's family takes over the caret's choice as it stands. The Avenir run at 2
    // gets a choice made from its family name, the run at 4 keeps the one it came with, and the
    // run at 6 has no family to derive one from.
    EXPECT_EQ(result.attributesAt(0).get<QString>(TextAttribute::FontChoice), QStringLiteral("caret choice"));
    const auto avenir = FontChoiceAttribute::choice(result.attributesAt(2).value(TextAttribute::FontChoice));
    ASSERT_TRUE(avenir.has_value());
    EXPECT_EQ(avenir->id, QStringLiteral("installed:Avenir"));
    EXPECT_EQ(result.attributesAt(4).get<QString>(TextAttribute::FontChoice), QStringLiteral("kept"));
    EXPECT_FALSE(result.attributesAt(6).contains(TextAttribute::FontChoice));
}

TEST(ClipboardCopyTest, HeadingRunsComeBackOnlyOnBoldTextOfTheCopiedLength)
{
    TextViewFixture f;
    AttributedText note;
    TextAttributes bold;
    bold.set(TextAttribute::FontWeight, qint64(700));
    // "Title" is bold and 5 characters long, " plain" adds 6, so the pasted length is 11.
    note.append(u"Title", bold);
    note.append(u" plain", {});
    TextDocumentBridge::setContent(*f.view->document(), note);

    struct Case
    {
        const char *name;
        QByteArray payload;
        qsizetype length;
        bool titleHeading;
    };
    // A payload applies only if its length equals the pasted 11 and its run lies on bold text.
    // Seven characters from 0 reach two past "Title" into plain text, so that run is refused. In
    // the fourth row location plus length exceeds a 64-bit integer, and the run must be turned
    // down, not wrapped round into the text.
    const Case cases[] = {
        {"bold run", R"({"length":11,"runs":[{"location":0,"length":5,"level":2}]})", 11, true},
        {"other length", R"({"length":10,"runs":[{"location":0,"length":5,"level":2}]})", 11, false},
        {"not bold everywhere", R"({"length":11,"runs":[{"location":0,"length":7,"level":2}]})", 11, false},
        {"run past the paste", R"({"length":11,"runs":[{"location":9,"length":9223372036854775807,"level":2}]})", 11, false},
        {"damaged", "{", 11, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set afresh for each case, or the heading applied in the first one would still be there
        // in those that expect none.
        TextDocumentBridge::setContent(*f.view->document(), note);
        QMimeData source;
        source.setData(ClipboardFormats::headingRuns, c.payload);
        f.view->textClipboard().restoreHeadingRuns(source, 0, c.length);
        EXPECT_EQ(TextFormats::integer(f.formatAt(0), TextAttribute::HeadingLevel),
                  c.titleHeading ? std::optional<qint64>(2) : std::nullopt);
        if (c.titleHeading) { // the second level's scale of the view's base size
            EXPECT_EQ(f.formatAt(0).fontPointSize(),
                      HeadingRun::pointSize(2, f.view->baseFontSize()));
        }
        // Index 6 is the "p" of "plain", which must stay free of a level even when the title gets
        // one.
        EXPECT_FALSE(f.has(6, TextAttribute::HeadingLevel));
    }
}
