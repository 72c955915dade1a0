/*
 * Checks what a screen reader is told about a progress card and what its accessible actions do to
 * the stored record. The tests place a card through the fixture, drive it through its QAccessible
 * interface or by stepping it directly, and read the outcome from the stored record, the card or
 * the log. Time moves as the test advances the fixture's scheduler, which makes the announcement
 * delay exact.
 */
#include "LogCapture.h"
#include "ProgressCardFixture.h"

#include <QtGui/QAccessible>

using namespace Qt::StringLiterals;

TEST(FloatingProgressViewAccessibilityTest, TheCardReadsAsAGroupNamedByItsTitle)
{
    ProgressCardFixture f;
    FloatingProgress record = ProgressCardFixture::card(3, 10);
    record.unit = u"km"_s;
    record.step = 0.5;
    FloatingProgressView &card = f.place(record);
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(&card);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->role(), QAccessible::Grouping);
    EXPECT_EQ(element->text(QAccessible::Name), u"Progress"_s);
    EXPECT_EQ(element->text(QAccessible::Value), u"3 km of 10 km, 30%"_s);
    QAccessibleActionInterface *actions = element->actionInterface();
    ASSERT_TRUE(actions);
    EXPECT_EQ(actions->actionNames(),
              (QStringList{u"Increase by 0.5 km"_s, u"Decrease by 0.5 km"_s, u"Edit Amount"_s,
                           u"Set Goal"_s, u"Reset"_s, u"Rename"_s, u"Progress Settings"_s,
                           u"Delete Progress"_s, QAccessibleActionInterface::increaseAction(),
                           QAccessibleActionInterface::decreaseAction()}));

    // Qt's standard increase action and the named actions move by the same record step: 3 + 0.5 =
    // 3.5, then two decreases give 2.5.
    actions->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(f.stored().current, 3.5);
    actions->doAction(u"Decrease by 0.5 km"_s);
    actions->doAction(u"Decrease by 0.5 km"_s);
    EXPECT_EQ(f.stored().current, 2.5);

    record = f.stored();
    // A title of blanks counts as no title, so the name falls back to the general word. The
    // element was fetched before these updates, so it must read the current record each time it is
    // asked.
    record.title = u"  "_s;
    f.hosting.update(record, u"Rename Progress"_s);
    EXPECT_EQ(element->text(QAccessible::Name), u"Progress"_s);
    record.title = u"Run"_s;
    f.hosting.update(record, u"Rename Progress"_s);
    EXPECT_EQ(element->text(QAccessible::Name), u"Run"_s);

    actions->doAction(u"Delete Progress"_s);
    EXPECT_TRUE(f.slot.records().isEmpty());
}

TEST(FloatingProgressViewAccessibilityTest, ABurstOfStepsIsAnnouncedOnceAfterItSettles)
{
    ProgressCardFixture f;
    FloatingProgressView &card = f.place(ProgressCardFixture::card(0, 100));
    // The value announcements, which the log carries where assistive technology has no
    // listener (as under the offscreen platform).
    const LogCapture log("com.mirvo.app.Editor");
    const auto progressValueChanges = [&log] {
        return log.lines().filter(u"floating object value changed").size();
    };
    // Each step comes 0.2 s after the one before and puts the pending announcement off again. The
    // fifth falls at 0.8 s; at 1.0 s the log is still empty, and at 1.1 s, 0.3 s after the last
    // step, the single line is there.
    for (int i = 0; i < 5; ++i) {
        card.step(1);
        f.scheduler.advanceSeconds(0.2);
    }
    EXPECT_EQ(progressValueChanges(), 0);
    f.scheduler.advanceSeconds(0.1);
    EXPECT_EQ(progressValueChanges(), 1);
    f.scheduler.advanceSeconds(1);
    EXPECT_EQ(progressValueChanges(), 1);
}

TEST(FloatingProgressViewAccessibilityTest, TheSettingsActionWaitsForAScrubToEnd)
{
    ProgressCardFixture f;
    FloatingProgressView &card = f.place(ProgressCardFixture::card(0, 100));
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(&card)->actionInterface();
    const QRectF bar = card.layout().bar;
    // This press begins a scrub on the bar, and the settings action is ignored until the release
    // ends it.
    f.press(card, bar.center());
    actions->doAction(u"Progress Settings"_s);
    EXPECT_FALSE(card.isMenuOpen());
    f.release(card, bar.center());
    actions->doAction(u"Progress Settings"_s);
    EXPECT_TRUE(card.isMenuOpen());
    card.openMenu()->close();
}
