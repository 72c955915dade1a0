/*
 * Checks what a point in the map view addresses, and what the view shows for it: cursor, hover
 * state, tooltip and painted pixels. The expected zones depend on state as well as position, since
 * selection, hovering, collapsing and the frame each change which controls exist. Tests therefore
 * set the state first and then ask about the same point again. One test also follows a whole drag
 * and a menu action to the host, and then repeats input after the host is gone.
 */
#include "MindMapViewTestSupport.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

using Zone = FloatingMindMapView::Zone;
using ZoneKind = Zone::Kind;

struct ZoneFixture
{
    explicit ZoneFixture(const FloatingMindMap &map) : view(map)
    {
        view.setTextMeasurer(measurer);
        view.setDelegate(&host, &host);
    }

    // Reduces a zone to its kind, so a table can compare points without naming ideas, and keeps
    // "no zone" apart as nullopt.
    std::optional<ZoneKind> kindAt(QPointF point) const
    {
        const auto zone = view.zoneAt(point);
        return zone ? std::optional(zone->kind) : std::nullopt;
    }
    QPoint widgetPoint(QPointF viewPoint) const
    {
        return (view.frameInWidget().topLeft() + viewPoint).toPoint();
    }
    QImage painted()
    {
        // The size is a 300 by 200 body with 6 points around it. A new QImage holds undefined
        // pixels, so it must be filled before painting; an alpha of 0 afterwards means that
        // nothing was drawn there.
        QImage image(312, 212, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        view.paintMap(painter);
        return image;
    }

    FixedWidthMeasurer measurer;
    RecordingMapDelegate host;
    FloatingMindMapView view;
};

} // namespace

TEST(FloatingMindMapViewZonesTest, APointAddressesWhatIsDrawnOnTop)
{
    ZoneFixture f(threeLevelMap());
    // The body starts 6 points in, so (2, 2) and (300, 3) lie outside it, and (2, 2) counts only
    // once selection brings out the handles. At (8, 40) the point is just inside the left edge,
    // and the canvas wins even on a selected map.
    const struct
    {
        QPointF point;
        bool selected;
        std::optional<ZoneKind> kind;
    } cases[] = {
        {{2, 2}, false, std::nullopt},        {{2, 2}, true, ZoneKind::handle},
        {{300, 3}, false, std::nullopt},      {{20, 20}, false, ZoneKind::title},
        {{200, 20}, false, ZoneKind::band},       {{284, 20}, false, ZoneKind::gear},
        {{156, 120}, false, ZoneKind::node},      {{20, 200}, false, ZoneKind::canvas},
        {{8, 40}, true, ZoneKind::canvas},
    };
    for (const auto &c : cases) {
        f.view.setSelected(c.selected);
        EXPECT_EQ(f.kindAt(c.point), c.kind) << c.point.x() << "," << c.point.y();
    }
    f.view.setSelected(false);
    EXPECT_EQ(f.view.cursorAt({20, 20}), Qt::IBeamCursor);
    EXPECT_EQ(f.view.cursorAt({284, 20}), Qt::PointingHandCursor);
    EXPECT_EQ(f.view.cursorAt({156, 120}), Qt::OpenHandCursor);
    f.view.setSelected(true);
    EXPECT_EQ(f.view.cursorAt({2, 2}), Qt::SizeFDiagCursor);
}

TEST(FloatingMindMapViewZonesTest, AFramelessMapHasNoBandAndShowsItsGearOnlyWhenAttended)
{
    FloatingMindMap frameless = threeLevelMap();
    frameless.showsFrame = false;
    ZoneFixture f(frameless);
    EXPECT_EQ(f.kindAt({200, 20}), ZoneKind::canvas);
    EXPECT_EQ(f.kindAt({288, 22}), ZoneKind::canvas) << "the gear is not drawn";
    // Hovering elsewhere on the map is enough to bring out the gear; the pointer need not be near
    // it. The same point then changes from canvas to gear.
    f.view.hoverAt(QPointF(200, 100));
    EXPECT_EQ(f.kindAt({288, 22}), ZoneKind::gear);
}

TEST(FloatingMindMapViewZonesTest, HoverFollowsTheIdeaFromItsBoxToItsButton)
{
    ZoneFixture f(threeLevelMap());
    // The middle of A1's box: canvas (0, 50) is view (156, 170). The next hover, at y = 195, is
    // below the box, yet the hovered idea has to stay A1, or its button would vanish on the way to
    // it.
    f.view.hoverAt(QPointF(156, 170));
    EXPECT_EQ(f.view.hoveredZone(), (Zone{ZoneKind::node, mindMapIdeaID(3)}));
    // The add-child button hangs 4 points below the box, whose bottom is at 182.5.
    f.view.hoverAt(QPointF(156, 195));
    EXPECT_EQ(f.view.hoveredZone(), (Zone{ZoneKind::addChild, mindMapIdeaID(3)}));
    EXPECT_EQ(f.view.hoveredNodeID(), mindMapIdeaID(3));
    EXPECT_EQ(f.view.toolTip(), QStringLiteral("Add Child (Tab)"));
    f.view.hoverAt(std::nullopt);
    EXPECT_EQ(f.view.hoveredZone(), std::nullopt);
    EXPECT_EQ(f.view.hoveredNodeID(), std::nullopt);
    EXPECT_TRUE(f.view.toolTip().isEmpty());
}

TEST(FloatingMindMapViewZonesTest, TheCountPillOfACollapsedIdeaIsHitBeforeItsBox)
{
    FloatingMindMap map = threeLevelMap();
    map.nodes[0].isCollapsed = true;
    ZoneFixture f(map);
    // The root's box is 46 wide: its badge's centre lies at canvas (21, −61.5).
    const QPointF pill(177, 58.5);
    EXPECT_EQ(f.view.zoneAt(pill), (Zone{ZoneKind::collapse, mindMapIdeaID(1)}));
    EXPECT_EQ(f.view.tooltipFor(f.view.zoneAt(pill)), QStringLiteral("Expand Branch"));

    map.nodes[0].isCollapsed = false;
    f.view.setRecord(map);
    EXPECT_EQ(f.view.zoneAt(pill), (Zone{ZoneKind::node, mindMapIdeaID(1)}));
    f.view.setSelectedNodeID(mindMapIdeaID(1));
    EXPECT_EQ(f.view.zoneAt(pill), (Zone{ZoneKind::collapse, mindMapIdeaID(1)}))
        << "the selected idea's collapse button";
    EXPECT_EQ(f.view.tooltipFor(f.view.zoneAt(pill)), QStringLiteral("Collapse Branch"));
}

TEST(FloatingMindMapViewZonesTest, TooltipsNameTheButtons)
{
    FloatingMindMap full = threeLevelMap();
    // Fills the map exactly to its limit, which turns the add-child tooltip into the limit
    // message. Putting the new ideas at x = 5000 also keeps the map from fitting its canvas, which
    // the fit button below relies on.
    while (full.nodes.size() < FloatingMindMap::maximumNodeCount) {
        MindMapNode node;
        node.id = QUuid::createUuid();
        node.parentID = mindMapIdeaID(1);
        node.x = 5000;
        full.nodes.append(node);
    }
    ZoneFixture f(full);
    const QUuid idea = mindMapIdeaID(2);
    EXPECT_EQ(f.view.tooltipFor(Zone{ZoneKind::addChild, idea}),
              QStringLiteral("This mind map has reached its limit of 400 ideas."));
    EXPECT_EQ(f.view.tooltipFor(Zone{ZoneKind::more, idea}), QStringLiteral("Idea Options"));
    EXPECT_EQ(f.view.tooltipFor(Zone{ZoneKind::gear}), QStringLiteral("Mind map settings"));
    EXPECT_TRUE(f.view.tooltipFor(Zone{ZoneKind::node, idea}).isEmpty());

    // Ideas far to the right: the fit button shows in the canvas's lower right corner.
    const QPointF fit = f.view.fitButtonRect().center();
    EXPECT_EQ(f.view.zoneAt(fit), Zone{ZoneKind::fit});
    EXPECT_EQ(f.view.tooltipFor(f.view.zoneAt(fit)), QStringLiteral("Fit map to view"));
}

TEST(FloatingMindMapViewZonesTest, GesturesAndTheMenuGoToTheHostWhileItLives)
{
    // Allocated by hand because the test deletes the host before the view and the menu, which a
    // fixture's member order would not allow.
    auto *host = new RecordingMapDelegate;
    FloatingMindMapView view(threeLevelMap());
    view.setDelegate(host, host);
    const QPoint start = (view.frameInWidget().topLeft() + QPointF(40, 150)).toPoint();
    QTest::mousePress(&view, Qt::LeftButton, {}, start);
    QTest::mouseMove(&view, start + QPoint(30, 20));
    QTest::mouseMove(&view, start + QPoint(40, 20));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, start + QPoint(40, 20));
    // Positions are counted from the press, not from the previous move: 94 + 30 = 124, then 94 +
    // 40 = 134, with 44 + 20 = 64 both times. Adding the second offset to the first result would
    // give 164.
    EXPECT_EQ(host->calls, (QStringList{"select", "begin", "move 124,64", "move 134,64",
                                        "finish move"}));

    host->calls.clear();
    std::unique_ptr<QMenu> menu = view.makeSettingsMenu();
    EXPECT_EQ(menu->actions().last()->text(), QStringLiteral("Delete Mind Map"));
    menu->actions().last()->trigger();
    EXPECT_EQ(host->calls, QStringList{"remove"});

    // From here on only the view and the menu may be used. No expectation follows, so what is
    // tested is that the menu action and a full click still run without a host.
    delete host;
    menu->actions().last()->trigger();
    QTest::mousePress(&view, Qt::LeftButton, {}, start);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, start);
}

TEST(FloatingMindMapViewZonesTest, AFramelessMapDrawsOnlyItsIdeasUntilAttended)
{
    FloatingMindMap frameless = threeLevelMap();
    frameless.showsFrame = false;
    ZoneFixture f(frameless);
    const QPoint emptyCanvas(30, 190);
    // Worked out on each call, because setRecord() can change where the box lies. The point is 4
    // in from the left edge at half height, inside the box.
    const auto rootBox = [&f] {
        const QRectF box =
            f.view.viewRectForCanvasRect(f.view.canvasNodeRects().value(mindMapIdeaID(1)));
        return QPoint(int(box.left()) + 4, int(box.center().y()));
    };
    const QPoint gear(288, 22);
    QImage image = f.painted();
    EXPECT_EQ(qAlpha(image.pixel(emptyCanvas)), 0) << "no card";
    EXPECT_GT(qAlpha(image.pixel(rootBox())), 0);
    EXPECT_EQ(qAlpha(image.pixel(gear)), 0);

    // Selecting counts as attending to the map just as hovering does, so the gear's pixel becomes
    // opaque to some degree with no pointer over the map.
    f.view.setSelected(true);
    image = f.painted();
    EXPECT_GT(qAlpha(image.pixel(gear)), 0) << "the gear on its backdrop";

    FloatingMindMap framed = frameless;
    framed.showsFrame = true;
    f.view.setRecord(framed);
    image = f.painted();
    EXPECT_GT(qAlpha(image.pixel(emptyCanvas)), 0) << "the card";
    EXPECT_NE(image.pixel(rootBox()), image.pixel(emptyCanvas)) << "the root's box on the card";
}
