/*
 * Checks the size of a footnote marker, the area in which a click counts as a hit, and which
 * clicks become the footnote's press. The size is tested as a plain calculation. The other tests
 * load a note, find the marker's position through the controller and ask the inline items for the
 * box laid out there. That box is the common measure: the drawn circle is derived from it, and
 * both the hit and the press signal must report it.
 */
#include "FootnoteFixture.h"
#include "NoteTextViewDriver.h"
#include "editor/footnotes/FootnoteMarkerGeometry.h"
#include "editor/inline/InlineItems.h"
#include "editor/textview/reach/TextViewInlineItems.h"
#include "model/footnotes/FootnoteMarkerCircle.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QTextEdit>
#include <cmath>
#include <gtest/gtest.h>

TEST(FootnoteMarkerTest, TheMarkerFollowsTheCapHeight)
{
    // The sides fit cap height plus 7 with a minimum of 16: 12.5 gives 19.5, while 4 would give 11
    // and is raised to 16. Without a cap height the side is 18.
    const struct
    {
        std::optional<double> capHeight;
        double side;
    } cases[] = {{9, 16}, {10, 17}, {4, 16}, {12.5, 19.5}, {std::nullopt, 18}};
    for (const auto &c : cases) {
        // The -1 merely labels the case without a cap height in a failure message; the calculation
        // gets the empty optional.
        SCOPED_TRACE(c.capHeight.value_or(-1));
        EXPECT_EQ(FootnoteMarkerGeometry::side(c.capHeight), c.side);
    }
}

TEST(FootnoteMarkerTest, AClickHitsWithinOnePointOfTheDrawnCircle)
{
    const QUuid a = QUuid::createUuid();
    FootnoteEditor f(FootnoteBody().words("see").marker(a).words(" more"), {footnoteNamed(a)});
    const FootnoteController &controller = f.controller();
    const std::optional<QRectF> box =
        inlineItems(*f.editor.view()).inlineItemBox(controller.findMarker(a)->position);
    ASSERT_TRUE(box);
    const QRectF circle = FootnoteMarkerCircle::circleIn(Rect::from(*box)).toQRectF();
    // The reach is the radius plus one point, so a circle 16 wide would be hit up to 9 from its
    // centre.
    const double reach = circle.width() * 0.5 + 1;
    const QPointF centre = circle.center();
    // A hit has to name the footnote and carry the whole box, not the smaller circle that decides
    // whether it is one.
    const auto hitAt = [&](const QPointF &point) {
        const std::optional<FootnoteController::MarkerHit> hit = controller.markerHit(point);
        return hit && hit->id == a && hit->rect == *box;
    };
    // The points lie 0.05 inside and 0.1 outside the reach, so rounding at the exact edge cannot
    // decide the result.
    EXPECT_TRUE(hitAt(centre + QPointF(reach - 0.05, 0)));
    EXPECT_TRUE(hitAt(centre + QPointF(0, -(reach - 0.05))));
    EXPECT_FALSE(hitAt(centre + QPointF(reach + 0.1, 0)));
    // A square's corner is about 0.71 of its side from the centre. For a side of 16 that is 11.3,
    // beyond the 9 that the largest circle inside it could reach.
    EXPECT_FALSE(hitAt(box->topLeft())) << "the box's transparent corner is no hit";
}

TEST(FootnoteMarkerTest, APlainClickOnAMarkerIsTheFootnotesPress)
{
    const QUuid a = QUuid::createUuid();
    FootnoteEditor f(FootnoteBody().words("see").marker(a).words(" more"), {footnoteNamed(a)});
    MirvoTextView &view = *f.editor.view();
    const std::optional<QRectF> box =
        inlineItems(view).inlineItemBox(f.controller().findMarker(a)->position);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->height(), box->width()) << "the marker's box is square";
    // The spy must be connected before the click, since it records just what is emitted from then
    // on.
    QSignalSpy pressed(&f.controller(), &FootnoteController::markerPressed);
    QTest::mouseClick(textEditOf(view).viewport(), Qt::LeftButton, Qt::NoModifier,
                      box->center().toPoint());
    ASSERT_EQ(pressed.count(), 1);
    // The signal's arguments are the footnote's id and then the marker's box, in that order.
    EXPECT_EQ(pressed.first().at(0).toUuid(), a);
    EXPECT_EQ(pressed.first().at(1).toRectF(), *box);

    // The spy is not cleared, so its count stays at 1 if neither of the two following clicks emits
    // the signal.
    QTest::mouseClick(textEditOf(view).viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      box->center().toPoint());
    QTest::mouseClick(textEditOf(view).viewport(), Qt::LeftButton, Qt::NoModifier,
                      characterPoint(view, 1));
    EXPECT_EQ(pressed.count(), 1) << "a click with a modifier or on a letter is the text's";
}
