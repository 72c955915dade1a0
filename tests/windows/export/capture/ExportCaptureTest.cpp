/*
 * Checks how a note's text view is turned into a picture: the size limit, the rectangle to
 * capture, the temporary widening, the state held during the snapshot and the bitmap itself. Tests
 * open a note in a real window, often with floating green images whose position or colour is easy
 * to check. ExportMinimumWidth changes the view for as long as it lives and
 * withExportSnapshotState for as long as its body runs, so the tests look both during and after to
 * see that everything is put back.
 */
#include "../ExportTestImages.h"
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "editor/floating/FloatingObjectViews.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/TextCaret.h"
#include "editor/textview/reach/TextViewCaret.h"
#include "editor/textview/reach/TextViewObjectViews.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "objects/hosting/host/FloatingSlotReach.h"
#include "objects/hosting/views/FloatingViewReach.h"
#include "objects/media/images/ImageHosting.h"
#include "windows/export/capture/ExportCaptureGeometry.h"
#include "windows/export/capture/ExportSnapshotState.h"
#include "windows/export/capture/ExportViewBitmap.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <QtCore/QBuffer>
#include <QtGui/QTextCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>
#include <cmath>
#include <limits>

class ExportCaptureTest : public WindowsFixture
{
protected:
    // Opens the note in a window and returns its text view, which is valid only while that window
    // lives.
    MirvoTextView &open(const NoteRecord &record)
    {
        seedNotes({record});
        TestDesktop &windows = startDesktop();
        NoteWindow *window = windows.window(record.id);
        // ASSERT macros can't be used in a function that returns a value, so failures here are
        // recorded and the code runs on.
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(waitUntilExposed(*windows.windowWidget(record.id)));
        return *asTextView(noteWindowTextView(window));
    }

    static ImageHosting &images(MirvoTextView &text)
    {
        return *ImageHosting::of(objectHostOf(text));
    }
    // Only for images that have a live view now; one far outside the visible part has none, and
    // the result is dereferenced.
    static FloatingObjectView &imageView(const ImageHosting &hosting, const QUuid &id)
    {
        return *liveFloatingView(hosting.slotBase(), id);
    }
};

TEST(ExportBitmapLimit, AllowsThirtyTwoMillionPixelsOfFiniteSizesAtMost)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case
    {
        Rect rect;
        double scale;
        bool fits;
    };
    // The limit applies to pixels, not points: 2000 x 4000 at scale 2 is 4000 x 8000 = 32,000,000
    // and just fits, while 2000.5 points make 4001 pixels and 32,008,000 in all. Comparisons with
    // NaN are false and 1e300 x 1e300 overflows to infinity, so neither may slip through a plain
    // size check. Zero and negative sizes or scales are refused as well.
    const QList<Case> cases = {
        {{0, 0, 5657, 5657}, 1, false}, // 32,001,649 pixels
        {{0, 0, 4000, 8000}, 1, true},  // 32,000,000
        {{0, 0, 2000, 4000}, 2, true},
        {{0, 0, 2000.5, 4000}, 2, false}, // a part pixel counts whole
        {{0, 0, nan, 100}, 1, false},
        {{0, 0, 100, infinity}, 1, false},
        {{0, 0, 100, 100}, nan, false},
        {{0, 0, 0, 100}, 1, false},
        {{0, 0, 100, -5}, 1, false},
        {{0, 0, 100, 100}, 0, false},
        {{0, 0, 100, 100}, -2, false},
        {{0, 0, 1e300, 1e300}, 1, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(bitmapFitsExportLimit(c.rect, c.scale), c.fits)
            << c.rect.width() << " x " << c.rect.height() << " at " << c.scale;
}

TEST_F(ExportCaptureTest, ObjectsPastTheRightEdgeWidenTheCaptureOnlyBeyondHalfAPoint)
{
    NoteRecord record = note(QStringLiteral("wide"), {100, 100, 330, 480});
    const FloatingImage image = greenImage(100, 40);
    record.floatingImages = {image};
    MirvoTextView &text = open(record);
    // Holds the 330-point note at 500 points until the end of the test.
    const ExportMinimumWidth wide(text);
    ASSERT_EQ(textEditOf(text).width(), 500);
    ImageHosting &hosting = images(text);
    const double right = hosting.frameFor(*hosting.record(image.id)).maxX();
    for (const auto &[overhang, expected] : {std::pair{0.4, 500.0}, std::pair{10.0, 522.0}}) {
        FloatingImage moved = image;
        // Shifts the image so that its right edge lands at 500 + overhang. If the edge was at 200,
        // an overhang of 10 moves it by 310. Starting from the original x keeps the passes
        // independent of each other.
        moved.x = image.x + (500 + overhang - right);
        hosting.apply({moved});
        // Confirms the placement first, so a wrong width below can only come from the capture
        // rectangle.
        ASSERT_NEAR(floatingObjectViews(text).floatingObjectsMaxX(), 500 + overhang, 1e-9);
        // An overhang of 0.4 is ignored and the width stays 500; with 10 the edge is at 510 and 12
        // points are added, giving 522.
        EXPECT_DOUBLE_EQ(exportCaptureRect(textEditOf(text)).width(), expected) << overhang;
    }
}

TEST_F(ExportCaptureTest, TheCaptureEndsBelowTheLowestObjectAndNeverPastTheView)
{
    NoteRecord record = note(QStringLiteral("short text"), {100, 100, 330, 480});
    const FloatingImage image = greenImage(20, 300);
    record.floatingImages = {image};
    MirvoTextView &text = open(record);
    const Rect rect = exportCaptureRect(textEditOf(text));
    // 24 points are kept below the lowest object unless the view ends sooner. An object ending at
    // 400 gives 424 in a view 440 high, but 410 in one 410 high.
    EXPECT_DOUBLE_EQ(rect.height(), std::min(floatingObjectViews(text).floatingObjectsMaxY() + 24,
                                             double(textEditOf(text).height())));
    // Makes sure that the image and not the text decides the height here.
    EXPECT_GT(floatingObjectViews(text).floatingObjectsMaxY(), textBottom(text));
    EXPECT_EQ(rect.origin, Point(0, 0));
}

TEST_F(ExportCaptureTest, ANarrowNoteIsCaptured500PointsWideAndKeepsItsWidthAfterwards)
{
    NoteRecord record = note(QStringLiteral("narrow"), {100, 100, 300, 480});
    MirvoTextView &text = open(record);
    const int before = textEditOf(text).width();
    ASSERT_LT(before, 499.5);
    // Declared outside the block so that the picture outlives the widening.
    std::optional<QImage> picture;
    {
        const ExportMinimumWidth wide(text);
        EXPECT_EQ(textEditOf(text).width(), 500);
        const Rect rect = exportCaptureRect(textEditOf(text));
        EXPECT_DOUBLE_EQ(rect.width(), 500);
        // Must be taken while the view is still wide.
        picture = captureViewBitmap(textEditOf(text), rect);
    }
    ASSERT_TRUE(picture.has_value());
    // Part pixels are rounded up: 500 points at a ratio of 1.333 are 666.5 pixels, so the picture
    // is 667 wide.
    EXPECT_EQ(picture->width(), int(std::ceil(500 * picture->devicePixelRatio())));
    // Leaving the block destroyed the ExportMinimumWidth, which gave the view its old width back.
    EXPECT_EQ(textEditOf(text).width(), before);
}

TEST_F(ExportCaptureTest, SelectionsComeBackWholeAfterTheSnapshot)
{
    NoteRecord record = note(QStringLiteral("one two three four"), {100, 100, 330, 480});
    const FloatingImage first = greenImage(20, 80, 100);
    const FloatingImage second = greenImage(160, 80, 100);
    record.floatingImages = {first, second};
    MirvoTextView &text = open(record);
    // A backward text selection, and two objects selected together.
    QTextCursor cursor(textEditOf(text).document());
    // Anchor 13 and position 4 select "two three" from its end to its start.
    cursor.setPosition(13);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    textEditOf(text).setTextCursor(cursor);
    extendFloatingMultiSelection(text, first.id);
    extendFloatingMultiSelection(text, second.id);
    ImageHosting &hosting = images(text);
    ASSERT_TRUE(isFloatingViewSelected(imageView(hosting, first.id)));
    ASSERT_TRUE(isFloatingViewSelected(imageView(hosting, second.id)));

    const bool result = withExportSnapshotState(text, [&] {
        EXPECT_FALSE(textEditOf(text).textCursor().hasSelection());
        // The selection collapses to the cursor's own end, 4, and not to the anchor.
        EXPECT_EQ(textEditOf(text).textCursor().position(), 4);
        EXPECT_TRUE(caret(text).isInsertionPointHidden());
        EXPECT_FALSE(isFloatingViewSelected(imageView(hosting, first.id)));
        EXPECT_FALSE(isFloatingViewSelected(imageView(hosting, second.id)));
        // False is returned on purpose, to show that the body's result is passed through and not
        // replaced by a fixed success.
        return false;
    });
    EXPECT_FALSE(result) << "the body's answer";
    // Both ends are checked, because a selection restored the wrong way round would cover the same
    // text.
    EXPECT_EQ(textEditOf(text).textCursor().anchor(), 13);
    EXPECT_EQ(textEditOf(text).textCursor().position(), 4);
    EXPECT_FALSE(caret(text).isInsertionPointHidden());
    EXPECT_TRUE(isFloatingViewSelected(imageView(hosting, first.id)));
    EXPECT_TRUE(isFloatingViewSelected(imageView(hosting, second.id)));
    // The group selection is kept apart from each view's own flag, so it is checked as well.
    EXPECT_EQ(floatingMultiSelectedIDs(text), (QSet<QUuid>{first.id, second.id}));
}

TEST_F(ExportCaptureTest, TheCapturedPictureHasNoCaretAndNoSelectionHandles)
{
    NoteRecord record = note(QStringLiteral("caret here"), {100, 100, 330, 480});
    const FloatingImage image = greenImage(20, 120);
    record.floatingImages = {image};
    MirvoTextView &text = open(record);
    textEditOf(text).window()->activateWindow();
    textEditOf(text).setFocus();
    // The caret is drawn only while the view has focus in an active window, and a window system
    // may grant both late.
    ASSERT_TRUE(processEventsUntil([&] {
        return textEditOf(text).hasFocus() && textEditOf(text).window()->isActiveWindow();
    }));
    QTextCursor cursor(textEditOf(text).document());
    cursor.setPosition(5);
    textEditOf(text).setTextCursor(cursor);
    ImageHosting &hosting = images(text);
    hosting.select(image.id);
    FloatingObjectView &view = imageView(hosting, image.id);
    ASSERT_TRUE(isFloatingViewSelected(view));

    // The caret rectangle is relative to the viewport while the pictures show the whole text edit,
    // so it is moved by the viewport's position. Aligning grows it to whole points, so no edge of
    // the caret is missed.
    const QRect caretArea = caret(text)
                                .insertionIndicatorRect()
                                .translated(textEditOf(text).viewport()->pos())
                                .toAlignedRect();
    ASSERT_GT(caretArea.height(), 0) << "the caret shows while the note is edited";
    // The image is cut to the visible part, since the live grab shows nothing beyond it, and then
    // moved in the same way.
    const QRect imageArea = floatingViewWidget(&view)
                                ->geometry()
                                .intersected(textEditOf(text).viewport()->rect())
                                .translated(textEditOf(text).viewport()->pos());
    const Rect rect = exportCaptureRect(textEditOf(text));

    // Grabbed before the snapshot state is entered, with caret and selection still showing.
    const QImage live = textEditOf(text).grab().toImage();
    std::optional<QImage> exported;
    withExportSnapshotState(text, [&] {
        exported = captureViewBitmap(textEditOf(text), rect);
        return true;
    });
    EXPECT_TRUE(isFloatingViewSelected(view));
    // The same note, neither edited nor with anything selected.
    hosting.select(std::nullopt);
    textEditOf(text).clearFocus();
    // The reference for the comparisons: the same rectangle without any editing marks.
    const std::optional<QImage> plain = captureViewBitmap(textEditOf(text), rect);
    ASSERT_TRUE(exported && plain);

    // Tells whether a picture differs from the plain one anywhere in an area given in points. Each
    // point is scaled by the picture's own pixel ratio, so (10, 20) reads pixel (20, 40) at a
    // ratio of 2.
    const auto differs = [&plain](const QImage &picture, const QRect &area) {
        // QRect's bottom and right lie inside the rectangle, hence the <=.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (picture.pixelColor((QPointF(x, y) * picture.devicePixelRatio()).toPoint()) !=
                    plain->pixelColor((QPointF(x, y) * plain->devicePixelRatio()).toPoint()))
                    return true;
        return false;
    };
    // The live picture must differ in both areas; otherwise the checks on the exported one would
    // pass without proving anything.
    EXPECT_TRUE(differs(live, caretArea)) << "the caret is drawn live";
    EXPECT_TRUE(differs(live, imageArea)) << "and the selected image's frame and handles";
    EXPECT_FALSE(differs(*exported, caretArea));
    EXPECT_FALSE(differs(*exported, imageArea));
}

TEST_F(ExportCaptureTest, ImagesFarBelowTheVisiblePartAreInTheBitmapAndTheirViewsGoAfter)
{
    NoteRecord record = note(QStringLiteral("top"), {100, 100, 330, 480});
    const FloatingImage far = greenImage(20, 2600);
    record.floatingImages = {far};
    MirvoTextView &text = open(record);
    ImageHosting &hosting = images(text);
    ASSERT_EQ(liveFloatingView(hosting.slotBase(), far.id), nullptr)
        << "no view so far below the visible part";
    // The frame is worked out from the record, so it is known even without a view.
    const Rect frame = hosting.frameFor(far);
    const Rect rect = exportCaptureRect(textEditOf(text));
    ASSERT_GE(rect.maxY(), frame.maxY());

    const std::optional<QImage> picture = captureViewBitmap(textEditOf(text), rect);
    ASSERT_TRUE(picture.has_value());
    const double scale = picture->devicePixelRatio();
    // The centre is well clear of the image's edges, where smoothing could blend the green with
    // the background.
    const QPointF middle(frame.minX() + frame.width() / 2, frame.minY() + frame.height() / 2);
    EXPECT_TRUE(isGreen(picture->pixelColor((middle * scale).toPoint())));
    // The capture's temporary area is cleared again, and the view made for it is gone too.
    EXPECT_EQ(floatingObjectViews(text).floatingImageExportRect(), std::nullopt);
    EXPECT_EQ(liveFloatingView(hosting.slotBase(), far.id), nullptr);
}
