/*
 * Covers three small helpers for floating objects: painting corner handles, choosing an accent
 * colour, and remembering when a panel was dismissed. Painting is checked by reading single pixels
 * from an image in memory.
 */
#include "NoteTextViewDriver.h"
#include "TestObjectViews.h"
#include "editor/host/FloatingAccentColor.h"
#include "editor/textview/reach/TextViewColours.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/hosting/FloatingObjectsProcessState.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

TEST(FloatingObjectDrawingTest, CornerHandlesAreWhiteDotsRingedInTheStroke)
{
    QImage image(60, 60, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // The dots are centred on the rectangle's corners. A size of 12 means a radius of 6, so the
    // ring around the dot at (10, 10) crosses that row at x 16.
    FloatingObjectDrawing::drawCornerHandles(painter, Qt::red, QRectF(10, 10, 40, 40), 12);
    painter.end();
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white)) << "filled at the corner";
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(16, 10).red(), 255) << "the ring";
    EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::black)) << "nothing between";
}

TEST(FloatingObjectDrawingTest, AccentColourPrefersTheObjectsOwnThenTheTextView)
{
    HostingFixture f;
    setNoteTextColor(*f.view, QColor(0x12, 0x34, 0x56));
    auto *object = new QWidget(textEditOf(*f.view).viewport());
    EXPECT_EQ(floatingObjectAccentColor(*object), QColor(0x12, 0x34, 0x56)) << "no note window";
    EXPECT_EQ(floatingObjectAccentColor(*object, QColor(Qt::green)), QColor(Qt::green));

    QWidget alone;
    // With no text view around it and no colour of its own, a widget falls back to its palette's
    // text colour.
    EXPECT_EQ(floatingObjectAccentColor(alone), alone.palette().color(QPalette::WindowText));
}

TEST(FloatingObjectDrawingTest, SharedDismissalState)
{
    using namespace FloatingObjectsProcessState;
    // Times are passed in, so nothing has to wait: 0.1 after the dismissal is still within the
    // grace, 0.25 is past it.
    notePanelDismissed(10);
    EXPECT_TRUE(isWithinPanelDismissalGrace(10.1));
    EXPECT_FALSE(isWithinPanelDismissalGrace(10.25));
}
