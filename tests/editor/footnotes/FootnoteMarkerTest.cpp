#include "FootnoteFixture.h"
#include "editor/footnotes/FootnoteMarkerGeometry.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>
#include <cmath>

TEST(FootnoteMarkerTest, TheMarkerFollowsTheCapHeight)
{
    const struct
    {
        std::optional<double> capHeight;
        double side;
    } cases[] = {{9, 16}, {10, 17}, {4, 16}, {12.5, 19.5}, {std::nullopt, 18}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.capHeight.value_or(-1));
        EXPECT_EQ(FootnoteMarkerGeometry::side(c.capHeight), c.side);
    }
}

TEST(FootnoteMarkerTest, AClickHitsWithinOnePointOfTheCircle)
{
    const QRectF box(10, 20, 20, 18);
    const QRectF circle = FootnoteMarkerGeometry::circle(box);
    EXPECT_EQ(circle, QRectF(11.5, 21.5, 15, 15)) << "left edge plus 1.5, centred vertically";
    const QPointF centre = circle.center();
    EXPECT_TRUE(FootnoteMarkerGeometry::hits(box, centre + QPointF(8.5, 0)));
    EXPECT_TRUE(FootnoteMarkerGeometry::hits(box, centre + QPointF(0, -8.5)));
    EXPECT_FALSE(FootnoteMarkerGeometry::hits(box, centre + QPointF(8.6, 0)));
    EXPECT_FALSE(FootnoteMarkerGeometry::hits(box, box.topLeft()))
        << "the box's transparent corner is no hit";
}

TEST(FootnoteMarkerTest, APlainClickOnAMarkerIsTheFootnotesPress)
{
    const QUuid a = QUuid::createUuid();
    FootnoteEditor f(FootnoteBody().words("see").marker(a).words(" more"), {footnoteNamed(a)});
    MirvoTextView &view = *f.editor.view();
    const std::optional<QRectF> box = view.inlineItemBox(f.controller().findMarker(a)->position);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->height(), box->width()) << "the marker's box is square";
    QSignalSpy pressed(&f.controller(), &FootnoteController::markerPressed);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, box->center().toPoint());
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.first().at(0).toUuid(), a);
    EXPECT_EQ(pressed.first().at(1).toRectF(), *box);

    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, box->center().toPoint());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      characterPoint(view, 1));
    EXPECT_EQ(pressed.count(), 1) << "a click with a modifier or on a letter is the text's";
}
