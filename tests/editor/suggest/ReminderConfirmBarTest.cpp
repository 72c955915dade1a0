/*
 * Shows the reminder confirm bar for a note widget and checks its layout, its painting and its
 * motion. The tests build a ShownBar, act on its controls or pass new content through setContent,
 * and then read widths, pixels or progress. Motion runs on a scheduler driven by hand, so a test
 * advances time by exact amounts instead of waiting. Reduce Motion is shared by the whole process,
 * so a test that turns it on has to turn it off again before it ends.
 */
#include "model/appearance/JotBarAccentPalette.h"
#include "model/reminders/suggest/InlineConfirmModel.h"
#include "model/values/SpringEasing.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/suggest/ReminderConfirmBar.h"
#include "widgets/suggest/ReminderConfirmButton.h"

#include "TestSupport.h"

#include "widgets/buttons/MenuButtonPressStyle.h"
#include "widgets/reminders/TimeStepperField.h"

#include <QtCore/QDateTime>
#include <QtGui/QEnterEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

namespace {

// Local time, since the time field test expects to read 9:00 and converts the edited date back to
// local time.
Date nineTomorrow()
{
    return Date::fromQDateTime(QDateTime(QDate::currentDate().addDays(1), QTime(9, 0)));
}

// The bar for a blue note, shown with a date in the morning.
struct ShownBar
{
    ShownBar() : bar(palette, false, scheduler, &note)
    {
        note.show();
        bar.setContent(model, {u"Tomorrow"_qs, u"in 20 hours"_qs, {}, true});
        bar.appear(QPoint(100, 100), false);
        QApplication::processEvents();
    }
    QImage picture() { return bar.grab().toImage(); }
    // Item 0 is the repeat, 3 a chip, 5 More and 6 Add; the rectangle is in the coordinates of the
    // item's parent.
    QRect at(int index) const { return bar.item(index).geometry(); }

    JotBarAccentPalette palette{u"#4f8fe8"_qs, u"#4f8fe8"_qs, u"#4f8fe8"_qs, false, false, false};
    InlineConfirmModel model{nineTomorrow(), std::nullopt, std::nullopt, std::nullopt};
    ManualScheduler scheduler;
    QWidget note;
    // Declared last, so it is built after the palette, scheduler and note it is given and
    // destroyed before them.
    ReminderConfirmBar bar;
};

// A channel may be off by up to 39, which leaves room for blending at the ring's edge; for #4f8fe8
// a red of 40 to 118 passes.
bool isAccent(const QColor &pixel, const QColor &accent)
{
    return std::abs(pixel.red() - accent.red()) < 40 && std::abs(pixel.green() - accent.green()) < 40 &&
           std::abs(pixel.blue() - accent.blue()) < 40;
}

} // namespace

TEST(ReminderConfirmBar, underTheDateStandHowFarOffItIsADividerAndTheRepeat)
{
    ShownBar shown;
    const auto *date = shown.bar.findChild<QLabel *>(u"reminder-confirm-date"_qs);
    const auto *relative = shown.bar.findChild<QLabel *>(u"reminder-confirm-relative"_qs);
    const auto *divider = shown.bar.findChild<QWidget *>(u"reminder-confirm-divider"_qs);
    ASSERT_TRUE(date && relative && divider);
    EXPECT_EQ(relative->text(), u"in 20 hours");
    EXPECT_EQ(divider->size(), QSize(1, 12));
    const QRect repeat = shown.at(0);
    EXPECT_GE(relative->geometry().top(), date->geometry().bottom()) << "a row under the pill";
    EXPECT_LT(relative->geometry().right(), divider->geometry().left());
    EXPECT_LT(divider->geometry().right(), repeat.left());
    EXPECT_LE(std::abs(divider->geometry().center().y() - repeat.center().y()), 1);
    EXPECT_EQ(repeat.height(), 22);

    // The repeat chip's symbol before its text: ink at its left where the text does not reach.
    const QImage chip = shown.bar.item(0).grab().toImage();
    // Counts dark pixels, with a gray under 140, in a box 11 wide and 12 high; asking for more
    // than six keeps a few stray ones from passing as a symbol.
    int ink = 0;
    for (int x = 10; x < 21; ++x)
        for (int y = 5; y < 17; ++y)
            ink += qGray(chip.pixel(x, y)) < 140;
    EXPECT_GT(ink, 6);
}

TEST(ReminderConfirmBar, AddCarriesAReturnKeyCapAndAnEdgeShiningFromTheTop)
{
    ShownBar shown;
    ReminderConfirmButton &add = shown.bar.item(6);
    const QImage image = add.grab().toImage();
    const QColor fill = shown.palette.identity.toQColor();
    // The key cap, lighter than the fill, between the text and the right padding.
    const QColor cap(image.pixel(add.width() - 16 - 3, add.height() / 2 + 6));
    EXPECT_GT(cap.lightness(), fill.lightness() + 10);
    // The edge: light along the top, nothing along the bottom.
    const QColor top(image.pixel(add.width() / 4, 0));
    const QColor bottom(image.pixel(add.width() / 2, add.height() - 1));
    EXPECT_GT(top.lightness(), bottom.lightness() + 10);
}

TEST(ReminderConfirmBar, ChipsEaseIntoTheirHoverLookUnlessMotionIsReduced)
{
    ShownBar shown;
    ReminderConfirmButton &chip = shown.bar.item(3);
    const QPointF inside(5, 5);
    QEnterEvent enter(inside, inside, chip.mapToGlobal(inside));
    QApplication::sendEvent(&chip, &enter);
    // At a steady pace over 0.16 s the chip would be at 0.375 after 0.06 s; being past half shows
    // the fast start of an ease-out.
    shown.scheduler.advanceSeconds(0.06);
    EXPECT_GT(chip.hoverProgress(), 0.5) << "eases out";
    EXPECT_LT(chip.hoverProgress(), 1) << "eases, not at once";
    shown.scheduler.advanceSeconds(0.1);
    EXPECT_EQ(chip.hoverProgress(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&chip, &leave);
    shown.scheduler.advanceSeconds(0.16);
    EXPECT_EQ(chip.hoverProgress(), 0);

    AccessibilitySettings::setReduceMotion(true);
    // sendEvent does not take ownership, so the same enter event can be sent again; no time passes
    // before the full hover look is expected.
    QApplication::sendEvent(&chip, &enter);
    EXPECT_EQ(chip.hoverProgress(), 1);
    // A failed EXPECT does not leave the test, so this reset is reached and later tests get their
    // motion back.
    AccessibilitySettings::setReduceMotion(false);
}

TEST(ReminderConfirmBar, TheFocusRingStandsOutsideOnlyTheFocusedControl)
{
    ShownBar shown;
    const QColor accent = shown.palette.accent.toQColor();
    // Samples a point 2 px above the middle of the control's top edge, outside the control itself.
    // The picture is in device pixels, so the position is scaled by its pixel ratio, and it is
    // grabbed afresh on each call because the focus changes in between.
    const auto ringBeside = [&](int index) {
        const QRect control = shown.at(index);
        const QImage image = shown.picture();
        const qreal ratio = image.devicePixelRatio();
        return isAccent(image.pixelColor(int((control.center().x()) * ratio),
                                         int((control.top() - 2) * ratio)),
                        accent);
    };
    EXPECT_FALSE(ringBeside(3)) << "no focus, no ring";
    shown.model.focusIndex = 3;
    shown.bar.setContent(shown.model, {u"Tomorrow"_qs, u"in 20 hours"_qs, {}, true});
    EXPECT_TRUE(ringBeside(3));
    EXPECT_FALSE(ringBeside(2));
    EXPECT_FALSE(ringBeside(6));
}

TEST(ReminderConfirmBar, ThePillShowsTheDayBesideATimeFieldThatSetsTheTimeOfDay)
{
    ShownBar shown;
    QList<Date> edited;
    shown.bar.onDateEdited = [&](Date date) { edited.append(date); };
    const auto *day = shown.bar.findChild<QLabel *>(u"reminder-confirm-date"_qs);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->text(), u"Tomorrow");
    QLineEdit &time = *shown.bar.timeField().textField();
    // Both are mapped to the bar, as a plain x() would be relative to each widget's own parent.
    EXPECT_GT(time.mapTo(&shown.bar, QPoint()).x(), day->mapTo(&shown.bar, QPoint()).x())
        << "the time after the day";
    EXPECT_TRUE(time.text().contains(u"9:00")) << time.text().toStdString();

    time.setText(u"10:30"_qs);
    shown.bar.timeField().commit();
    ASSERT_EQ(edited.size(), 1);
    const QDateTime set = edited.first().toQDateTime().toLocalTime();
    EXPECT_EQ(set.date(), QDate::currentDate().addDays(1)) << "only the time of day changes";
    EXPECT_EQ(set.time().hour(), 10);
    EXPECT_EQ(set.time().minute(), 30);
}

// Picture and opacity are both taken while the button is held, 0.1 s in, since letting go brings
// the opacity back to 1. The repeat is judged by its picture alone, which must match the resting
// one pixel for pixel.
TEST(ReminderConfirmBar, ChipsMoreAndAddDimWhilePressedButTheRepeatDoesNot)
{
    ShownBar shown;
    for (const int index : {0, 3, 5, 6}) {
        ReminderConfirmButton &button = shown.bar.item(index);
        const QImage rest = button.grab().toImage();
        QTest::mousePress(&button, Qt::LeftButton, {}, button.rect().center());
        shown.scheduler.advanceSeconds(0.1);
        const QImage pressed = button.grab().toImage();
        const double pressedOpacity = button.pressStyle().opacity();
        QTest::mouseRelease(&button, Qt::LeftButton, {}, button.rect().center());
        shown.scheduler.advanceSeconds(0.1);
        if (index == 0) {
            EXPECT_EQ(pressed, rest) << "the repeat has no press effect";
            continue;
        }
        EXPECT_DOUBLE_EQ(pressedOpacity, 0.65) << "control " << index;
        EXPECT_NE(pressed, rest) << "drawn dimmed, control " << index;
        EXPECT_DOUBLE_EQ(button.pressStyle().opacity(), 1) << "let go, back to rest";
    }
}

// The spring takes the pill from the width it has to its new size hint. The widths on the way are
// checked against SpringEasing with 0.26 and 0.88, the same pair that gives the settling time
// further down.
TEST(ReminderConfirmBar, ANewDateSpringsThePillToItsNewWidthUnlessMotionIsReduced)
{
    ShownBar shown;
    QFrame &pill = shown.bar.datePill();
    const int from = pill.width();
    const auto nextDay = [&](const QString &day) {
        shown.model.date = shown.model.date.addingSeconds(86400);
        shown.bar.setContent(shown.model, {day, u"in 2 days"_qs, {}, true});
    };
    nextDay(u"Sun, Jan 3, 2027"_qs);
    EXPECT_EQ(pill.width(), from) << "the spring starts where the pill was";
    const int to = pill.sizeHint().width();
    // A change this wide lets the shape of the curve show through the 1 px tolerance.
    ASSERT_GT(to, from + 40);
    // Tween frames fall every 1/60 s from the change: read the pill just after chosen frames.
    double elapsed = 0;
    for (const int frame : {3, 6, 12}) {
        const double at = frame / 60.0;
        // A step ends 2 ms after the chosen frame, so rounding cannot leave that frame unfired:
        // the clock goes to 0.052, 0.102 and 0.202 s, while the expected width is taken at 0.05,
        // 0.1 and 0.2 s, where the last frame fell.
        shown.scheduler.advanceSeconds(at + 0.002 - elapsed);
        elapsed = at + 0.002;
        const double expected = from + (to - from) * SpringEasing::position(at, 0.26, 0.88);
        EXPECT_NEAR(pill.width(), expected, 1) << "at " << at << " s";
    }
    EXPECT_LT(pill.width(), to) << "still moving at 0.2 s";
    shown.scheduler.advanceSeconds(SpringEasings::spring<260, 88>().seconds);
    EXPECT_EQ(pill.width(), to);
    EXPECT_EQ(pill.maximumWidth(), QWIDGETSIZE_MAX) << "settled, the pill follows its texts again";

    AccessibilitySettings::setReduceMotion(true);
    // A narrower text this time: the pill must shrink to its size hint at once, with no frame left
    // in the scheduler.
    nextDay(u"Mon"_qs);
    EXPECT_EQ(pill.width(), pill.sizeHint().width()) << "no spring under Reduce Motion";
    EXPECT_LT(pill.width(), to);
    EXPECT_EQ(shown.scheduler.pendingCount(), 0);
    AccessibilitySettings::setReduceMotion(false);
}

TEST(ReminderConfirmBar, ARepeatChangeEasesTheRepeatChipToItsNewWidthUnlessMotionIsReduced)
{
    ShownBar shown;
    ReminderConfirmButton &repeat = shown.bar.item(0);
    const int from = repeat.width();
    const auto setRepeat = [&](const QString &text) {
        shown.bar.setContent(shown.model, {u"Tomorrow"_qs, u"in 20 hours"_qs, text, true});
    };
    setRepeat(u"Every 2 hours on weekdays"_qs);
    EXPECT_EQ(repeat.width(), from) << "the ease starts where the chip was";
    const int to = repeat.sizeHint().width();
    ASSERT_GT(to, from + 40);
    // Frames fall every 1/60 s: read the chip just after the third, a third of the way in.
    shown.scheduler.advanceSeconds(0.05 + 0.002);
    const double third = easeOutCurve().valueForProgress(1.0 / 3);
    // Makes sure the curve is ahead of a steady pace, which would be at 0.33 here; on a growth of
    // 120 px that is over 48 px instead of 40.
    ASSERT_GT(third, 0.4);
    EXPECT_NEAR(repeat.width(), from + (to - from) * third, 1) << "eases out over 0.15 s";
    EXPECT_LT(repeat.width(), to);
    shown.scheduler.advanceSeconds(0.15);
    EXPECT_EQ(repeat.width(), to);
    EXPECT_EQ(repeat.maximumWidth(), QWIDGETSIZE_MAX) << "settled, the chip follows its text again";

    // Content is passed in again for other changes too, such as focus, so an unchanged repeat must
    // leave the chip still.
    setRepeat(u"Every 2 hours on weekdays"_qs);
    EXPECT_EQ(shown.scheduler.pendingCount(), 0) << "the same repeat animates nothing";

    AccessibilitySettings::setReduceMotion(true);
    setRepeat({});
    EXPECT_EQ(repeat.width(), repeat.sizeHint().width()) << "no ease under Reduce Motion";
    EXPECT_LT(repeat.width(), to);
    EXPECT_EQ(shown.scheduler.pendingCount(), 0);
    AccessibilitySettings::setReduceMotion(false);
}
