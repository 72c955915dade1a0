/*
 * Drives a real CardBodyView with synthetic mouse events and checks that hover reports stay paired
 * and tally presses carry on while callbacks replace the view's inputs. The fixture's show plans
 * and sizes the body, centreOf then finds a target by its accessible name, and send delivers the
 * event after bringing the shared button state in line with it. Positions belong to the current
 * plan, so they are looked up after show. Time passes only when a test advances the manual
 * scheduler.
 */
#include "library/cardbody/CardBodyView.h"
#include "library/cardbody/CardNode.h"
#include "platform/input/PointerButtons.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The button state the view is built with. It changes only in send, before the event goes out, so
// the view finds the same state here as in the event.
class HeldButtons final : public PointerButtons
{
public:
    bool primaryButtonPressed() const override { return pressed; }
    bool pressed = false;
};

const QUuid tomorrowID = QUuid::createUuid();
const QUuid todayID = QUuid::createUuid();

// A body driven by real mouse events, whose owner may hand it new inputs from inside any of
// its callbacks, as cards do.
class CardBodyPointerTest : public testing::Test
{
protected:
    // The inputs are kept as a member so that a hover callback can hand the very same body back to
    // the view while it is being called.
    void show(StructuredCardBody body)
    {
        inputs = std::move(body);
        view.setInputs(inputs);
        view.resize(224, view.heightForWidth(224));
    }

    // The frame is in the view's own coordinates, which is what send expects. A missing name fails
    // the test but does not stop it, and the point returned is then the origin.
    QPointF centreOf(const QString &name) const
    {
        for (CardNode *node : view.accessibleNodes()) {
            if (node->accessibleName() == name)
                return node->rootFrame().center();
        }
        ADD_FAILURE() << "no node named " << name.toStdString();
        return {};
    }

    void send(QEvent::Type type, QPointF at)
    {
        const bool down = type == QEvent::MouseButtonPress;
        // A move leaves the state alone, so a move between press and release counts as a drag with
        // the button held.
        if (type != QEvent::MouseMove)
            buttons.pressed = down;
        // Qt names the button that caused an event apart from those held during it: a move has no
        // cause, and a release no longer counts its own button among the held ones.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, view.mapToGlobal(at), button,
                          buttons.pressed ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
    void moveTo(QPointF at) { send(QEvent::MouseMove, at); }
    void click(QPointF at)
    {
        send(QEvent::MouseButtonPress, at);
        send(QEvent::MouseButtonRelease, at);
    }

    // Two reminders on one line, each reporting its hover.
    StructuredCardBody twoReminders(std::function<void(const QUuid &, bool)> hover)
    {
        StructuredCardBody body;
        body.bodyPreview = QStringLiteral("call Sam tomorrow or today");
        body.textColor = Qt::black;
        body.inlineReminders = {{tomorrowID, QStringLiteral("tomorrow"), true},
                                {todayID, QStringLiteral("today"), true}};
        // The empty callback is needed: without a tap callback a capsule is a plain label, and
        // centreOf would find no node for it.
        body.onInlineReminderTap = [](const QUuid &) {};
        body.onInteractiveObjectHover = std::move(hover);
        return body;
    }

    static QString nameOf(const QUuid &identity, bool inside)
    {
        const QString name = identity == tomorrowID ? u"tomorrow"_s : u"today"_s;
        return name + (inside ? u" in"_s : u" out"_s);
    }

    // The scheduler and buttons stand before the view because it is constructed from them, and so
    // they also outlive it.
    ManualScheduler scheduler;
    HeldButtons buttons;
    CardBodyView view{scheduler, buttons, [](const QUrl &) {}};
    StructuredCardBody inputs;
};

TEST_F(CardBodyPointerTest, AnOwnerRebuildingTheBodyFromItsHoverReportKeepsTheReportsPaired)
{
    for (const bool rebuildOnEntry : {false, true}) {
        QStringList reports;
        show(twoReminders([&](const QUuid &identity, bool inside) {
            reports.append(nameOf(identity, inside));
            // False picks the exits and true the entries. On exits the rebuild falls between
            // "tomorrow out" and "today in", in the middle of a single move.
            if (inside == rebuildOnEntry)
                view.setInputs(inputs);
        }));
        moveTo(centreOf(u"tomorrow"_s));
        moveTo(centreOf(u"today"_s));
        moveTo({1, 1});
        moveTo(centreOf(u"today"_s));
        // Synthetic moves never make Qt send a Leave, so it is sent by hand. It also closes the
        // last hover before the next pass reuses the view.
        QEvent left(QEvent::Leave);
        QApplication::sendEvent(&view, &left);
        EXPECT_EQ(reports, QStringList({u"tomorrow in"_s, u"tomorrow out"_s, u"today in"_s,
                                        u"today out"_s, u"today in"_s, u"today out"_s}))
            << "rebuilt on " << (rebuildOnEntry ? "entry" : "exit");
    }
}

TEST_F(CardBodyPointerTest, AnExitGoesToTheReportThatHeardTheEntry)
{
    for (const bool replaced : {true, false}) {
        QStringList first;
        QStringList second;
        show(twoReminders([&](const QUuid &identity, bool inside) {
            first.append(nameOf(identity, inside));
        }));
        moveTo(centreOf(u"tomorrow"_s));
        // The copy keeps both identities, so the hovered reminder is still the same object and
        // only the listener differs.
        StructuredCardBody changed = inputs;
        changed.onInteractiveObjectHover = nullptr;
        if (replaced) {
            changed.onInteractiveObjectHover = [&](const QUuid &identity, bool inside) {
                second.append(nameOf(identity, inside));
            };
        }
        show(changed);
        moveTo(centreOf(u"today"_s));
        EXPECT_EQ(first, QStringList({u"tomorrow in"_s, u"tomorrow out"_s}))
            << (replaced ? "replaced" : "removed");
        EXPECT_EQ(second, replaced ? QStringList{u"today in"_s} : QStringList{});
        // Ends the hover while both lists still exist, since the callbacks hold them by reference
        // and the next pass makes new ones.
        QEvent left(QEvent::Leave);
        QApplication::sendEvent(&view, &left);
    }
}

// The owner hands a new tally on each step, and no hover callback: the press still goes on
// with the rebuilt button, or ends cleanly when the rebuilt body has no button for it.
TEST_F(CardBodyPointerTest, ATallyPressOutlivesTheRebuildsOfItsSteps)
{
    const struct
    {
        const char *name;
        double heldSeconds;
        bool stepsTakeTheButtonAway;
        // Steps counted by the release, the first included: holding for a second makes nine,
        // unless the first step's rebuild removes the button.
        qsizetype steps;
    } cases[] = {
        {"quick click", 0.1, false, 1},
        {"held", 1.0, false, 9},
        {"the button goes", 1.0, true, 1},
    };
    for (const auto &c : cases) {
        FanInlineTallyPreview tally{QUuid::createUuid(), 3};
        qsizetype steps = 0;
        // Declared empty first because the two lambdas refer to each other. It must be assigned
        // before the first show, which copies it into the body.
        std::function<void(const QUuid &, bool)> onStep;
        const auto withTally = [&](bool stepping) {
            StructuredCardBody body;
            body.bodyPreview = QStringLiteral("Cups ") + tally.writtenForm();
            body.textColor = Qt::black;
            body.inlineTallies = {tally};
            if (stepping)
                body.onInlineTallyStep = onStep;
            return body;
        };
        onStep = [&](const QUuid &, bool increase) {
            ++steps;
            tally.count += increase ? 1 : -1;
            // This replaces the body from inside its own step report. From a count of 3 the first
            // increase hands in a body written with 4.
            view.setInputs(withTally(!c.stepsTakeTheButtonAway));
        };
        show(withTally(true));

        const QPointF plus = centreOf(u"Increase"_s);
        send(QEvent::MouseButtonPress, plus);
        scheduler.advanceSeconds(c.heldSeconds);
        send(QEvent::MouseButtonRelease, plus);
        // A repeat left over from the press would fire in these two seconds and raise the count.
        scheduler.advanceSeconds(2);
        EXPECT_EQ(steps, c.steps) << c.name << ": the hold ends with the release";

        // Brings the button back for the case whose last body had none, and shows that the earlier
        // press left nothing behind to block or double a new click.
        show(withTally(true));
        click(centreOf(u"Increase"_s));
        scheduler.advanceSeconds(2);
        EXPECT_EQ(steps, c.steps + 1) << c.name << ": the next click steps once";
    }
}

// A link whose owner stops taking actions while the pointer rests on its arrow: the arrow
// leaves with its hover, and the link draws as one never hovered.
TEST_F(CardBodyPointerTest, AButtonThatLeavesTheBodyTakesItsHoverWithIt)
{
    QStringList reports;
    StructuredCardPreview link;
    link.kind = StructuredCardPreview::Kind::link;
    link.objectID = QUuid::createUuid();
    link.linkTitle = u"Docs"_s;
    const auto withLink = [&](bool acting) {
        StructuredCardBody body;
        body.textColor = Qt::black;
        body.structureds = {link};
        body.onInteractiveObjectHover = [&reports](const QUuid &, bool inside) {
            reports.append(inside ? u"in"_s : u"out"_s);
        };
        // The arrow exists only while the owner takes control actions, so this flag alone adds or
        // removes the button.
        if (acting)
            body.onObjectControlTap = [](const QUuid &, const FanObjectControl &) {};
        return body;
    };
    const auto painted = [this] {
        QImage image(224, view.heightForWidth(224), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        view.paintInto(painter);
        return image;
    };
    show(withLink(false));
    const QImage neverHovered = painted();

    show(withLink(true));
    moveTo(centreOf(u"Open Link"_s));
    // Lets timed work started by the hover run. A pointer at rest must not report its entry twice.
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(reports, QStringList{u"in"_s});
    // No mouse event follows, so the exit has to come from the rebuild itself.
    view.setInputs(withLink(false));
    EXPECT_EQ(reports, QStringList({u"in"_s, u"out"_s}));
    EXPECT_EQ(painted(), neverHovered);
}

} // namespace
