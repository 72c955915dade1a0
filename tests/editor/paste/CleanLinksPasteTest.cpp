/*
 * Checks that pasted web addresses are shown in a short form while the link keeps the full
 * address, and when that is left undone. Each test fills the clipboard, runs one of the paste
 * chain's two pastes in a fresh editor, and reads back the text and the formats at single
 * positions.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/formatting/TextFormats.h"
#include "editor/paste/PasteChain.h"
#include "editor/textview/MirvoTextView.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <gtest/gtest.h>

namespace {

const QString cleanPasteAddress = QStringLiteral("https://www.example.com/a?utm_source=x&id=7");

void cleanPastePut(const QString &text, const QString &html = QString())
{
    auto *data = new QMimeData;
    data->setText(text);
    if (!html.isEmpty())
        data->setHtml(html);
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace

TEST(CleanLinksPasteTest, PastedAddressesShowShortAndLinkToTheFullAddress)
{
    TextViewFixture f;
    f.type(QStringLiteral("buy "));
    endUndoStep();
    cleanPastePut(u"see " + cleanPasteAddress + u" now");
    f.view->pasteChain().pasteFromClipboard();
    EXPECT_EQ(f.text(), QStringLiteral("buy see example.com/a?id=7 now"));
    // "buy see " is 8 characters and the short form 18, so the link covers 8 to 25 and the spaces
    // at 7 and 26 stay plain.
    const QTextCharFormat link = f.formatAt(8);
    EXPECT_EQ(link.anchorHref(), cleanPasteAddress);
    EXPECT_EQ(TextFormats::text(link, TextAttribute::CleanLinksOriginalDisplay), cleanPasteAddress);
    EXPECT_FALSE(f.formatAt(7).isAnchor());
    EXPECT_FALSE(f.formatAt(26).isAnchor());
    EXPECT_EQ(f.view->selectedRange(), (TextRange{f.text().size(), 0}));

    // Undone like typing.
    endUndoStep();
    noteHistory(*f.view).undo();
    EXPECT_EQ(f.text(), QStringLiteral("buy "));
}

TEST(CleanLinksPasteTest, TheOrdinaryPasteRunsWhenNothingIsCleaned)
{
    // Each case has one reason: cleaning switched off, a mail address, no scheme, and a scheme
    // other than http.
    const struct
    {
        const char *pasted;
        bool switchOn;
    } cases[] = {
        {"see https://www.example.com/a?utm_source=x now", false},
        {"write to someone@example.com", true},
        {"see www.example.com/a?utm_source=x", true},
        {"ftp://example.com/file", true},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.pasted);
        TextViewFixture f;
        f.view->cleanLinksEnabled = entry.switchOn;
        cleanPastePut(QString::fromUtf8(entry.pasted));
        f.view->pasteChain().pasteFromClipboard();
        EXPECT_EQ(f.text(), QString::fromUtf8(entry.pasted));
        EXPECT_FALSE(f.formatAt(f.text().size() - 1).isAnchor());
    }
}

TEST(CleanLinksPasteTest, KeptFormattingLeavesLinksToOtherTargetsAlone)
{
    TextViewFixture f;
    // The first address is the text of a link leading elsewhere, so it stays; the bare second one
    // is shortened.
    const QString html = QString(u"<b>read</b> <a href=\"https://other.org/\">" +
                                 cleanPasteAddress + u"</a> and " + cleanPasteAddress);
    cleanPastePut(u"read " + cleanPasteAddress + u" and " + cleanPasteAddress, html);
    f.view->pasteChain().pasteKeepingFormatting();
    EXPECT_EQ(f.text(), QString(u"read " + cleanPasteAddress + u" and example.com/a?id=7"));
    EXPECT_EQ(f.formatAt(6).anchorHref(), QStringLiteral("https://other.org/"));
    EXPECT_TRUE(TextFormats::isBold(f.formatAt(0)));
    EXPECT_EQ(f.formatAt(f.text().size() - 1).anchorHref(), cleanPasteAddress);
}

TEST(CleanLinksPasteTest, ThePasteStopsAtTheCharacterLimit)
{
    TextViewFixture f;
    f.view->setPlainText(QString(MirvoTextView::characterLimit - 10, u'x'));
    f.caret(0);
    cleanPastePut(u"see " + cleanPasteAddress);
    f.view->pasteChain().pasteFromClipboard();
    // Even the short form needs 22 characters where 10 are free, and nothing is inserted, not even
    // a part.
    EXPECT_EQ(f.text().size(), MirvoTextView::characterLimit - 10);
}
