/*
 * Tests the view that offers a reminder found in a jot, together with the real view model behind
 * it. A click on a chip changes the model, the model's changed signal refreshes the view, and the
 * tests read the result from the capsule, the focus state or rendered pixels. The two buttons
 * instead run callbacks, which the fixture merely counts. Tests also change the model directly, so
 * refreshing has to work without a click.
 */
#include "../../windows/WindowsFixture.h"

#include "capture/jotbar/JotBarViewModel.h"
#include "capture/jotbar/JotReminderConfirmControl.h"
#include "capture/jotbar/JotReminderConfirmView.h"
#include "capture/jotbar/JotReminderDateCapsule.h"
#include "model/appearance/JotBarAccentPalette.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;

namespace {

using Action = JotBarConfirmAction;

// Takes a day of March 2026 in the system time zone, where the 2nd is the fixture's today.
Date offerLocalAt(int day, int hour, int minute)
{
    return Date::fromQDateTime(
        QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone::systemTimeZone()));
}

// The offer on a manual clock at 17:50 on Monday 2 March 2026, in English, for a reminder found
// at 17:55.
class JotReminderConfirmViewTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the store and scheduler used below belong to it.
        WindowsFixture::SetUp();
        QLocale::setDefault(QLocale(u"en_US"_s));
        startDesktop();
        // The clock is set before the offer is presented, because labels and the earliest allowed
        // time are measured from now.
        scheduler.manualClock().setWallTime(offerLocalAt(2, 17, 50));
        model = std::make_unique<JotBarViewModel>(*store, scheduler.clock());
        view = std::make_unique<JotReminderConfirmView>(
            *model, scheduler.clock(), palette, false, [this] { ++adds; }, [this] { ++justAdds; });
        // Without this connection the model would change while the view kept its old text and
        // focus. The view is the context object, so the connection ends when it is destroyed.
        QObject::connect(model.get(), &JotBarViewModel::changed, view.get(),
                         [this] { view->refresh(); });
        model->presentReminderConfirm(offerLocalAt(2, 17, 55), std::nullopt);
        view->show();
    }
    void TearDown() override
    {
        // The view holds references to the model and clock, so it goes before the base fixture is
        // torn down.
        view.reset();
        QLocale::setDefault(before);
        WindowsFixture::TearDown();
    }

    QString capsule() const { return view->dateCapsule()->text(); }
    JotReminderConfirmControl &control(Action action) const { return *view->control(action); }
    void click(Action action) { QTest::mouseClick(&control(action), Qt::LeftButton); }
    // Collects every action that shows focus rather than the first, so comparing with a one-item
    // list also proves that no second control is lit.
    QList<Action> focused() const
    {
        QList<Action> found;
        for (Action action : {Action::minus15, Action::plus15, Action::plus1h, Action::plus1d,
                              Action::justAdd, Action::addReminder})
            if (control(action).isFocused())
                found.append(action);
        return found;
    }
    // The control drawn alone on a clear ground.
    static QImage drawn(QWidget &widget)
    {
        QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // The empty flags switch off the default drawing of the window background and children.
        // Pixels the control itself leaves alone therefore keep alpha 0.
        widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    }

    QLocale before;
    JotBarAccentPalette palette{u"81D4FA"_s, u"81D4FA"_s, u"4FC3F7"_s, false, false, false};
    std::unique_ptr<JotBarViewModel> model;
    std::unique_ptr<JotReminderConfirmView> view;
    int adds = 0;
    int justAdds = 0;
};

} // namespace

TEST_F(JotReminderConfirmViewTest, ChipsTakeTheFocusAndMoveTheTimeWhileTheButtonsLeaveIt)
{
    EXPECT_EQ(capsule(), u"Today · 5:55\u202FPM"_s);
    EXPECT_EQ(focused(), QList<Action>{Action::addReminder}) << "Return alone accepts";

    // 17:55 plus 15 minutes is 18:10, which crosses the 18:00 limit where the wording changes. A
    // day more keeps the time and changes only the day's name.
    click(Action::plus15);
    EXPECT_EQ(focused(), QList<Action>{Action::plus15});
    EXPECT_EQ(capsule(), u"Tonight · 6:10\u202FPM"_s) << "18:00 on reads as tonight";
    click(Action::plus1d);
    EXPECT_EQ(capsule(), u"Tomorrow · 6:10\u202FPM"_s);
    // Less than 16 minutes ahead, −15m stops a minute from now, again from the new now.
    model->presentReminderConfirm(offerLocalAt(2, 18, 0), std::nullopt);
    // 18:00 less 15 minutes is 17:45, before the clock's 17:50, so the time is held at 17:51.
    click(Action::minus15);
    EXPECT_EQ(model->customReminderDate(), offerLocalAt(2, 17, 51));
    scheduler.manualClock().setWallTime(offerLocalAt(2, 17, 53));
    // From 17:51 the step would give 17:36. With the clock now at 17:53 the limit is 17:54, so
    // "−15m" actually moves the time later here.
    click(Action::minus15);
    EXPECT_EQ(model->customReminderDate(), offerLocalAt(2, 17, 54));
    EXPECT_EQ(focused(), QList<Action>{Action::minus15});

    // A button click runs its callback once and leaves focus on the chip used last, unlike a chip
    // click, which takes the focus.
    click(Action::justAdd);
    click(Action::addReminder);
    EXPECT_EQ(justAdds, 1);
    EXPECT_EQ(adds, 1);
    EXPECT_EQ(focused(), QList<Action>{Action::minus15}) << "the buttons leave the ring";
    EXPECT_EQ(control(Action::justAdd).accessibleName(), u"Add without a reminder"_s);
    EXPECT_EQ(control(Action::addReminder).accessibleName(), u"Add with this reminder"_s);
    // The label uses the real minus sign, U+2212, and not a hyphen.
    EXPECT_EQ(control(Action::minus15).accessibleName(), u"\u221215m"_s);
}

TEST_F(JotReminderConfirmViewTest, ARepeatingReminderAddsItsLineUnderTheDate)
{
    EXPECT_FALSE(view->recurrenceLine()->isVisible());
    // One plain interval and one special case: a weekly rule naming all seven weekdays is worded
    // as daily.
    const struct
    {
        NoteReminderRecurrence recurrence;
        QString line;
    } cases[] = {
        {NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::hours, 2),
         u"Repeats every 2 hours"_s},
        {NoteReminderRecurrence::onWeekdays({1, 2, 3, 4, 5, 6, 7}), u"Repeats daily"_s},
    };
    for (const auto &c : cases) {
        model->presentReminderConfirm(offerLocalAt(2, 17, 55), c.recurrence);
        EXPECT_TRUE(view->recurrenceLine()->isVisible());
        EXPECT_EQ(view->recurrenceLine()->text(), c.line);
    }
    // Presenting the same time without a recurrence must hide the line again, not leave the
    // previous text standing.
    model->presentReminderConfirm(offerLocalAt(2, 17, 55), std::nullopt);
    EXPECT_FALSE(view->recurrenceLine()->isVisible());
}

TEST_F(JotReminderConfirmViewTest, TheFocusedActionCarriesTheAccentRingOutsideItsEdge)
{
    // 410.55 to the pixel, wider only where the desktop's font needs more for the actions.
    EXPECT_GE(view->panelRect().width(), 411);
    const QColor accent = palette.accent.toQColor();
    // Reads one pixel of the ring, half a pixel beyond its offset from the control's edge. The
    // ring lies outside controlRect but inside the widget, so the control can be rendered alone.
    const auto ringPixel = [&](Action action) {
        JotReminderConfirmControl &c = control(action);
        const QRectF edge = c.controlRect();
        // On the ring's line, above the middle of the control's top edge.
        const QPoint at(qRound(edge.center().x()),
                        qRound(edge.top() - JotReminderConfirmControl::ringOutset - 0.5));
        return drawn(c).pixelColor(at);
    };
    // Allows a difference below 40 in each colour channel, since antialiasing blends the thin
    // ring. The alpha test keeps a nearly clear pixel from passing.
    const auto near = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
               std::abs(a.blue() - b.blue()) < 40 && a.alpha() > 150;
    };
    EXPECT_TRUE(near(ringPixel(Action::addReminder), accent));
    EXPECT_EQ(ringPixel(Action::justAdd).alpha(), 0);
    // "Just add" focused: its capsule in the soft fill, and the ring with it.
    model->setConfirmActionFocus(Action::justAdd);
    EXPECT_TRUE(near(ringPixel(Action::justAdd), accent));
    EXPECT_EQ(ringPixel(Action::addReminder).alpha(), 0);
    JotReminderConfirmControl &justAdd = control(Action::justAdd);
    // Four pixels in from the left edge at half height, a spot in the capsule's padding where the
    // fill shows on its own.
    const QPoint padding(qRound(justAdd.controlRect().left() + 4),
                         qRound(justAdd.controlRect().center().y()));
    EXPECT_GT(drawn(justAdd).pixelColor(padding).alpha(), 0);
    model->setConfirmActionFocus(Action::plus15);
    EXPECT_EQ(drawn(justAdd).pixelColor(padding).alpha(), 0) << "clear while not focused";
}
