/*
 * Moves the pointer over cards in a note and checks what hovering changes: the zone reported, the
 * pixels drawn, the gear's angle, the tool tip and how strongly a running timer shows. Each test
 * places one card through its fixture's slot, turns points in card units into viewport points and
 * moves the pointer there. Time is advanced by hand through the fixture's scheduler, so an
 * animation's target can be checked apart from the value it has reached.
 */
#include "CardTestSupport.h"
#include "objects/cards/clicker/ClickerHosting.h"
#include "objects/cards/clicker/FloatingClickerView.h"
#include "objects/cards/countdown/CountdownHosting.h"
#include "objects/cards/countdown/FloatingCountdownView.h"
#include "objects/cards/focustimer/FloatingFocusTimerView.h"
#include "objects/cards/focustimer/FocusTimerHosting.h"
#include "widgets/glyphs/GearSpin.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

using namespace Qt::StringLiterals;

namespace {

template<class Hosting, class Record>
auto &hoverCard(CardFixture<Hosting> &f, Record record = {})
{
    // A fresh id and a fixed place overwrite whatever the caller's record had, while its other
    // fields, such as a target date, are kept.
    record.id = QUuid::createUuid();
    record.x = 40;
    record.y = 40;
    f.slot.reload({record});
    f.endUndoStep();
    return *f.slot.view(record.id);
}

QImage renderedArea(CardChromeView &card, const QRectF &cardRect)
{
    QImage image(card.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without the fill two renderings of the same card
    // could differ where the card paints nothing.
    image.fill(Qt::transparent);
    card.render(&image);
    // Rounded outwards, so pixels the rectangle covers only in part are compared too.
    return image.copy(card.cardTransform().mapRect(cardRect).toAlignedRect());
}

// Hovering `zone` gives the zone its own look and leaving takes it away.
template<class Hosting>
void expectHoverLook(CardFixture<Hosting> &f, CardChromeView &card, CardZone zone, QRectF rect)
{
    SCOPED_TRACE(static_cast<int>(zone));
    const QPoint away = viewportPointOf(card, {-40, -40});
    f.moveTo(away);
    // The resting look is taken with the pointer already off the card, and the last comparison
    // demands exactly these pixels again.
    const QImage idle = renderedArea(card, rect);
    f.moveTo(viewportPointOf(card, rect.center()));
    EXPECT_EQ(card.hoveredZone(), zone);
    EXPECT_TRUE(card.isHovering());
    EXPECT_NE(renderedArea(card, rect), idle);
    f.moveTo(away);
    EXPECT_EQ(card.hoveredZone(), std::nullopt);
    EXPECT_FALSE(card.isHovering());
    EXPECT_EQ(renderedArea(card, rect), idle);
}

} // namespace

TEST(CardHoverTest, HoveredControlsLightUpAndTheGearTurns)
{
    CardFixture<ClickerHosting> clickers;
    FloatingClickerView &clicker = hoverCard<ClickerHosting, FloatingClicker>(clickers);
    const auto parts = clicker.layout();
    expectHoverLook(clickers, clicker, CardZone::gear, parts.gear);
    expectHoverLook(clickers, clicker, CardZone::minus, parts.minus);
    expectHoverLook(clickers, clicker, CardZone::plus, parts.plus);
    expectHoverLook(clickers, clicker, CardZone::reset, parts.reset);

    // The spin overshoots a little and settles.
    clickers.moveTo(viewportPointOf(clicker, parts.gear.center()));
    clickers.scheduler.advanceSeconds(1);
    EXPECT_DOUBLE_EQ(clicker.gearAngle(), FloatingGearSpin::hoverAngle);
    // Inside the body, but on none of the controls.
    clickers.moveTo(viewportPointOf(clicker, {10, 100}));
    EXPECT_EQ(clicker.hoveredZone(), CardZone::body);
    clickers.scheduler.advanceSeconds(1);
    EXPECT_DOUBLE_EQ(clicker.gearAngle(), 0) << "off the gear it turns back";
    // Leaving the note's text clears the hover.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(clickers.viewport(), &leave);
    EXPECT_FALSE(clicker.isHovering());
}

TEST(CardHoverTest, TheCountdownsDateLightsUp)
{
    CardFixture<CountdownHosting> countdowns;
    FloatingCountdown target;
    // Measured from the fixture's clock, not the system's, so the date lies an hour ahead whenever
    // the test runs.
    target.targetDate = countdowns.scheduler.clock().now().addingSeconds(3600);
    FloatingCountdownView &countdown = hoverCard(countdowns, target);
    expectHoverLook(countdowns, countdown, CardZone::date, FloatingCountdownView::dateZoneRects().second);
}

TEST(CardHoverTest, HoverAttendsToARunningTimerAndNamesTheDuration)
{
    CardFixture<FocusTimerHosting> f;
    FloatingFocusTimerView &timer = hoverCard<FocusTimerHosting, FloatingFocusTimer>(f);
    const auto parts = timer.cardLayout();
    expectHoverLook(f, timer, CardZone::primary, parts.primary);
    f.moveTo(viewportPointOf(timer, parts.duration.center()));
    EXPECT_EQ(timer.hoveredZone(), CardZone::duration);
    EXPECT_EQ(timer.toolTip(), u"Duration"_s);
    f.moveTo(viewportPointOf(timer, parts.primary.center()));
    EXPECT_EQ(timer.toolTip(), QString());

    // Running and untouched it fades; the pointer over it brings it back.
    f.moveTo(viewportPointOf(timer, {-40, -40}));
    // The pointer has to be off the card first, since hovering keeps the presence target at 1.
    timer.performPrimaryAction();
    f.scheduler.advanceSeconds(0.75);
    ASSERT_EQ(timer.surfacePresence(), 0);
    f.moveTo(viewportPointOf(timer, {10, 100}));
    EXPECT_EQ(timer.presenceTarget(), 1);
    f.scheduler.advanceSeconds(0.32);
    EXPECT_EQ(timer.surfacePresence(), 1);
    f.moveTo(viewportPointOf(timer, {-40, -40}));
    EXPECT_EQ(timer.presenceTarget(), 0);
}
