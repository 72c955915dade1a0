/*
 * Exports notes much taller than their window to PDF and reads the files back with QPdfDocument,
 * checking page count, page size, text and pixels. The fixture scrolls to the bottom before
 * exporting, while the last test leaves its note unscrolled with an image far below. The export
 * reports its end through a callback, so events must be processed until that has run before the
 * file is loaded.
 */
#include "ExportFixture.h"
#include "ExportTestImages.h"
#include "NoteTextViewDriver.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtPdf/QPdfDocument>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>

namespace {

QString lines(int count)
{
    QStringList all;
    for (int line = 1; line <= count; ++line)
        all.append(QStringLiteral("Line %1 of the long note").arg(line));
    return all.join(QLatin1Char('\n'));
}

} // namespace

// A long note scrolled to its end: every part of it reaches the pages, the text at the top as
// well as an image far below what was ever on screen.
class LongNoteExport : public ExportFixture
{
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        // The first line, "Long", names the untitled note, which is why the export ends up at
        // Long/Long.pdf.
        NoteRecord record = note(QStringLiteral("Long\n") + lines(120), Rect(100, 100, 420, 420));
        image = greenImage(40, 2500);
        record.floatingImages = {image};
        noteID = record.id;
        TestDesktop &windows = start({record});
        ASSERT_TRUE(windows.window(noteID));
        ASSERT_TRUE(waitUntilExposed(*windows.windowWidget(noteID)));
        text = asNoteTextView(noteWindowTextView(windows.window(noteID)));
        // The scrolling is done by an area somewhere above the text widget, so the loop climbs the
        // parents and stops at the first QScrollArea.
        QScrollArea *area = nullptr;
        for (QWidget *up = textEditOf(*text).parentWidget(); up && !area; up = up->parentWidget())
            area = qobject_cast<QScrollArea *>(up);
        ASSERT_TRUE(area);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        // Makes sure the top is far off screen; otherwise the test would not show that unseen text
        // is exported.
        ASSERT_GT(area->verticalScrollBar()->value(), 2000);
    }

    QString exportPDF()
    {
        bool finished = false;
        // The callback writes to a local flag, so the wait has to come before this function
        // returns.
        desktop->room<NoteExport>().exportNoteAsPDFInto(noteID, chosen.path(),
                                                        [&finished] { finished = true; });
        EXPECT_TRUE(processEventsUntil([&finished] { return finished; }));
        EXPECT_TRUE(exportFailures().isEmpty()) << exportFailures().join(u'\n').toStdString();
        return QDir(chosen.path()).filePath(QStringLiteral("Long/Long.pdf"));
    }

    QTemporaryDir chosen;
    QUuid noteID;
    FloatingImage image;
    MirvoTextView *text = nullptr;
};

TEST_F(LongNoteExport, ThePagesHoldTheWholeHeight)
{
    QPdfDocument document;
    ASSERT_EQ(document.load(exportPDF()), QPdfDocument::Error::None);
    // Less 36 points at each edge, a page of 1172 holds 1100 points of the note. Breaks thus fall
    // near 1100 and 2200, and the image at 2500 to 2600 belongs to the third page.
    ASSERT_EQ(document.pageCount(), 3);
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(document.pagePointSize(page), QSizeF(572, 1172)) << page;
    EXPECT_TRUE(document.getAllText(0).text().contains(QStringLiteral("Line 1 of")));
    QString all;
    for (int page = 0; page < 3; ++page)
        all += document.getAllText(page).text();
    // The extraction breaks the lines beside the image apart.
    all.remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(all.contains(QStringLiteral("Line120of")));

    // The image's middle, on the last page, 36 points in from the page's edges.
    const QImage last = document.render(2, QSize(572, 1172));
    bool green = false;
    // The whole column is searched, because the image's height on the page depends on where the
    // breaks fell.
    for (int y = 0; y < last.height() && !green; y += 2)
        green = isGreen(last.pixelColor(36 + 40 + 100, y));
    EXPECT_TRUE(green) << "the image far down is on the last page";
    EXPECT_TRUE(textEditOf(*text).textInteractionFlags().testFlag(Qt::TextEditable))
        << "the note takes typing again after its picture";
}


// A page break never cuts an image, even one far below the part of the note on screen (image
// views exist only near it).
TEST_F(ExportFixture, APageBreakMovesAboveAnImageFarFromTheScreen)
{
    NoteRecord record = note(QStringLiteral("Long\n") + lines(120), Rect(100, 100, 420, 420));
    record.floatingImages = {greenImage(40, 2150)}; // across the second break, at 2200
    TestDesktop &windows = start({record});
    ASSERT_TRUE(windows.window(record.id));
    ASSERT_TRUE(waitUntilExposed(*windows.windowWidget(record.id)));

    QTemporaryDir chosen;
    bool finished = false;
    desktop->room<NoteExport>().exportNoteAsPDFInto(record.id, chosen.path(),
                                                    [&finished] { finished = true; });
    ASSERT_TRUE(processEventsUntil([&finished] { return finished; }));
    ASSERT_TRUE(exportFailures().isEmpty()) << exportFailures().join(u'\n').toStdString();
    QPdfDocument document;
    ASSERT_EQ(document.load(QDir(chosen.path()).filePath(QStringLiteral("Long/Long.pdf"))),
              QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 3);
    // Counts the green pixels down the image's middle column; at one pixel per point this is the
    // height of the image on that page.
    const auto greenRows = [&document](int page) {
        const QImage shown = document.render(page, QSize(572, 1172));
        int rows = 0;
        for (int y = 0; y < shown.height(); ++y)
            rows += isGreen(shown.pixelColor(36 + 40 + 100, y)) ? 1 : 0;
        return rows;
    };
    EXPECT_EQ(greenRows(1), 0) << "no part of the image ends the second page";
    // The image runs from 2150 to 2250, so a cut at 2200 would leave about 50 rows on each page.
    // More than 90 rows means it was moved whole, with some allowance for blended edges.
    EXPECT_GT(greenRows(2), 90) << "the whole image starts the third";
}
