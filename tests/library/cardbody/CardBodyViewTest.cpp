/*
 * Checks how CardBodyView turns a card's text and objects into planned segments, and how long the
 * state behind those segments lives. Most tests hand inputs to a view and read back the plan, its
 * node frames or its accessible children; the context tests call the state store directly. Plans
 * depend on width, so several tests set inputs first and then resize or measure. Clean-up of
 * departed objects is put on the manual scheduler, and tests therefore count pending work before
 * and after running it.
 */
#include "CardBodyFixtures.h"
#include "library/cardbody/CardBodyPlanNodes.h"
#include "library/cardbody/CardBodyView.h"
#include "library/cardbody/CardBodyViewContext.h"
#include "library/cardbody/CardNode.h"
#include "library/cardbody/CardTextLinkState.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/StructuredCardMiniView.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QUrl>
#include <QtGui/QAccessible>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

namespace {

using Kind = StructuredCardPreview::Kind;
using Planned = CardBodyPlanned::Kind;

// The vertical source position is 40 whatever the line, so objects made here differ in place only
// by their measured index.
StructuredCardPreview objectAt(Kind kind, int line)
{
    StructuredCardPreview preview;
    preview.kind = kind;
    preview.objectID = QUuid::createUuid();
    preview.measuredInsertionIndex = line;
    preview.sourceY = 40;
    return preview;
}

// An image half as wide as the note, beside its neighbour on the same line.
StructuredCardPreview halfImageAt(int line)
{
    StructuredCardPreview image = objectAt(Kind::image, line);
    image.sourceHeight = 100;
    // A fraction of the note's width, not of the card's: with a reference width of 300 and enough
    // room the image is 150 wide.
    image.sourceWidthFraction = 0.5;
    return image;
}

// Gives one entry per built segment from top to bottom, so a row counts once however many minis it
// holds.
QList<Planned> kindsOf(const CardBodyPlanned &planned)
{
    QList<Planned> kinds;
    for (const CardBodyPlanned::Segment &segment : planned.built)
        kinds.append(segment.kind);
    return kinds;
}

class CardBodyViewTest : public testing::Test
{
protected:
    // Replaces the inputs of the one view the test owns, so a second call exercises an update and
    // not a fresh body. The returned reference is that same view.
    CardBodyView &viewWith(StructuredCardBody inputs)
    {
        view.setInputs(std::move(inputs));
        return view;
    }

    // The view is built from the scheduler and buttons, so they must be declared before it and are
    // destroyed after it.
    ManualScheduler scheduler;
    ReleasedPointerButtons buttons;
    CardBodyView view{scheduler, buttons, [](const QUrl &) {
                      }};
};

} // namespace

// The divider at index 1 splits the three lines into "first" and the other two, giving text, mini,
// text. One inline item must change the kind of both text segments, even the one that does not
// contain it.
TEST_F(CardBodyViewTest, OneReminderOrTallyAnywhereMakesEveryTextAnInlineLine)
{
    struct Case
    {
        const char *name;
        QList<FanInlineReminderPreview> reminders;
        QList<FanInlineTallyPreview> tallies;
        Planned text;
    };
    const QList<Case> cases = {
        {"neither", {}, {}, Planned::text},
        // Written nowhere in the text, and still every text is the inline line.
        {"one tally", {}, {{QUuid::createUuid(), 3}}, Planned::inlineReminderText},
        {"one reminder",
         {{QUuid::createUuid(), "Call Ann", true}},
         {},
         Planned::inlineReminderText},
    };
    for (const Case &test : cases) {
        StructuredCardBody inputs;
        inputs.bodyPreview = "first\nsecond\nthird";
        inputs.structureds = {objectAt(Kind::divider, 1)};
        inputs.inlineReminders = test.reminders;
        inputs.inlineTallies = test.tallies;
        EXPECT_EQ(kindsOf(viewWith(inputs).planned()),
                  QList<Planned>({test.text, Planned::mini, test.text}))
            << test.name;
    }
}

TEST_F(CardBodyViewTest, OnlyAContactOpensItsObjectAndOnlyWithATapCallback)
{
    QList<Kind> tapped;
    StructuredCardBody withTap;
    withTap.onObjectTap = [&](const StructuredCardPreview &preview) {
        tapped.append(preview.kind);
    };
    const StructuredCardBody withoutTap;

    // The fields are built without a view, so the activation callback can be examined and called
    // directly.
    const StructuredCardMiniView contact =
        CardBodyPlanNodes::miniFields(withTap, objectAt(Kind::contact, 0), false, 300);
    // Fatal on purpose: calling an empty std::function would throw on the next line.
    ASSERT_TRUE(contact.onActivate);
    contact.onActivate();
    EXPECT_EQ(tapped, QList<Kind>({Kind::contact}));
    EXPECT_EQ(contact.referenceWidth, 300);

    EXPECT_FALSE(CardBodyPlanNodes::miniFields(withoutTap, objectAt(Kind::contact, 0), false, 300)
                     .onActivate);
    for (Kind kind : {Kind::image, Kind::checklist, Kind::noteEmbed})
        EXPECT_FALSE(
            CardBodyPlanNodes::miniFields(withTap, objectAt(kind, 0), true, 300).onActivate)
            << int(kind);
}

TEST_F(CardBodyViewTest, WrappedTextStandsOnTheSideTheNoteShowsItInAllTheRoomTheImageLeaves)
{
    for (auto edge : {StructuredCardPreview::SideTextEdge::leading,
                      StructuredCardPreview::SideTextEdge::trailing}) {
        StructuredCardPreview image = objectAt(Kind::image, 0);
        image.sideTextEdge = edge;
        // Half the reference width is the width the mini is expected to keep below, even though
        // its title would need more.
        image.mediaWidthFraction = 0.5;
        image.mediaAspect = 2;
        image.title = QStringLiteral("A title longer than the image is wide");
        StructuredCardBody inputs;
        inputs.bodyPreview = "beside the image\nstill beside";
        inputs.structureds = {image};
        const CardBodyPlanned &planned = viewWith(inputs).planned();
        ASSERT_EQ(kindsOf(planned), QList<Planned>({Planned::textWrap}));
        const CardBodyPlanned::Segment &wrap = planned.built.first();
        ASSERT_EQ(wrap.texts.size(), 1);
        ASSERT_EQ(wrap.minis.size(), 1);
        const QRectF text = wrap.texts.first()->rootFrame();
        const QRectF mini = wrap.minis.first()->rootFrame();
        if (edge == StructuredCardPreview::SideTextEdge::leading)
            EXPECT_LT(text.x(), mini.x());
        else
            EXPECT_GT(text.x(), mini.x());
        EXPECT_EQ(text.top(), mini.top());
        // The image keeps its own width, its title cut to it; the text takes the rest.
        EXPECT_NEAR(mini.width(), 0.5 * planned.referenceWidth, 0.5);
        // Text, a gap of 8 and the image together fill the body exactly, so a longer title must
        // not take room from the text.
        EXPECT_NEAR(text.width() + 8 + mini.width(), planned.bodyWidth, 0.5);
        // Both lines fit beside the image, which is why the whole plan is a single wrap segment
        // with no text left over beneath it.
        EXPECT_LT(text.height(), mini.height());
    }
}

TEST_F(CardBodyViewTest, TheFirstRenderIs224WideAndAMeasuredWidthPlansAgain)
{
    StructuredCardBody inputs;
    inputs.bodyPreview = "Intro";
    inputs.objectReferenceWidth = 300;
    inputs.structureds = {halfImageAt(1), halfImageAt(1)};
    viewWith(inputs);
    // Two halves of 224 and the gap between them do not fit in 224.
    EXPECT_EQ(view.planned().bodyWidth, 224);
    EXPECT_EQ(kindsOf(view.planned()),
              QList<Planned>({Planned::text, Planned::mini, Planned::mini}));

    // Qt holds back the resize event of a widget that is not yet visible and delivers it on show,
    // so the new width is checked only after both calls.
    view.resize(400, 200);
    view.show();
    EXPECT_EQ(view.planned().bodyWidth, 400);
    ASSERT_EQ(kindsOf(view.planned()), QList<Planned>({Planned::text, Planned::miniRow}));
    const CardBodyPlanned::Segment &row = view.planned().built.at(1);
    ASSERT_EQ(row.minis.size(), 2);
    // The halves are taken of the 300 reference width and not of the 400 available: 150 + 8 + 150
    // = 308, which fits in one row.
    EXPECT_EQ(row.minis.at(0)->parent->frame.width(), 150);
    EXPECT_EQ(row.minis.at(1)->parent->frame.width(), 150);
    EXPECT_EQ(row.node->frame.top(), row.node->parent->children().at(0)->frame.bottom() + 8);

    // The view is visible now, so the resize takes effect at once. Even two halves of 230 need 115
    // + 8 + 115 = 238, and the row breaks up again.
    view.resize(230, 200);
    EXPECT_EQ(kindsOf(view.planned()),
              QList<Planned>({Planned::text, Planned::mini, Planned::mini}));
}

TEST_F(CardBodyViewTest, HeightForWidthPlansAtThatWidthAndZeroCountsAs224)
{
    StructuredCardBody inputs;
    inputs.bodyPreview = "Intro\nmore";
    inputs.objectReferenceWidth = 300;
    inputs.structureds = {halfImageAt(1), halfImageAt(1)};
    viewWith(inputs);
    const int at224 = view.heightForWidth(224);
    // A width of zero is what a caller may have before layout, and it must give the same usable
    // height as the first render.
    EXPECT_EQ(view.heightForWidth(0), at224);
    EXPECT_GT(at224, 0);

    // The row fits at 400: fewer segments, and the shown plan is left as it was.
    EXPECT_LT(view.heightForWidth(400), at224);
    EXPECT_EQ(view.planned().bodyWidth, 224);
    // The images go in after the first line, so at 224 the plan is text, mini, mini, text. At 400
    // the two minis would share a row and leave three segments.
    EXPECT_EQ(view.planned().built.size(), 4);

    // Painting straight after measuring at another width must still work from the plan for 224.
    // The pixels are not compared.
    QImage image(224, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    view.paintInto(painter);
}

// An owner hands its body the same previews over and over.
TEST_F(CardBodyViewTest, TheSamePreviewsAmongTheSameLinesArePlannedOnceAndOtherLinesPlanAgain)
{
    StructuredCardBody inputs;
    inputs.bodyPreview = "One\nTwo\nThree";
    StructuredCardPreview divider = objectAt(Kind::divider, 0);
    // Without a measured index the divider's place has to be estimated from its source position
    // and the lines above it, which makes the plan depend on the text.
    divider.measuredInsertionIndex.reset();
    divider.sourceY = 50;
    inputs.structureds = {divider};
    const auto linesAboveTheDivider = [this] {
        const CardBodySegment &first = view.planned().segments.at(0);
        return std::get<CardBodySegment::Text>(first.value).lines.end;
    };
    viewWith(inputs);
    EXPECT_EQ(linesAboveTheDivider(), 2);
    // The address of the list's storage serves as its identity: finding it unchanged after the
    // next update shows the segments were reused. constData does not detach the list, so looking
    // does not disturb it.
    const CardBodySegment *segments = view.planned().segments.constData();
    viewWith(inputs);
    EXPECT_EQ(view.planned().segments.constData(), segments);

    // A first line wrapping three times over puts the divider's estimated place higher up.
    inputs.bodyPreview = QString(100, u'a') + "\nTwo\nThree";
    viewWith(inputs);
    EXPECT_EQ(linesAboveTheDivider(), 1);
}

TEST_F(CardBodyViewTest, TheSameTextIsCutOnceAndAnotherTextOrCapsuleCutsItAgain)
{
    StructuredCardBody inputs;
    inputs.bodyPreview = "Call Ann\nsecond";
    viewWith(inputs);
    // As above, the pointer stands for identity. A colour has no bearing on where lines are cut,
    // so the same cut lines must survive the change.
    const CardBodyLines *cut = view.planned().lines.get();
    inputs.textColor = Qt::red;
    viewWith(inputs);
    EXPECT_EQ(view.planned().lines.get(), cut);

    // The text is unchanged here, yet the cut must be redone because a capsule now sits in it.
    // There is one inline plan for each of the two lines.
    inputs.inlineReminders = {{QUuid::createUuid(), "Call Ann", true}};
    viewWith(inputs);
    EXPECT_EQ(view.planned().lines->inlinePlans.size(), 2);
    // The reminder still says "Call Ann", which no longer occurs in the text. The lines must
    // follow the new text all the same.
    inputs.bodyPreview = "Call Bob\nsecond";
    viewWith(inputs);
    EXPECT_EQ(view.planned().lines->lines.at(0), "Call Bob");
}

TEST_F(CardBodyViewTest, DeparturesHidingDeactivationAndDestructionLetMinisGoOnALaterTurn)
{
    StructuredCardBody inputs;
    inputs.bodyPreview = "Intro";
    inputs.structureds = {objectAt(Kind::clicker, 1), objectAt(Kind::progress, 1)};
    viewWith(inputs);
    view.show();
    // Clears whatever the first plan and the show put on the scheduler, so that each count below
    // belongs to one event alone.
    scheduler.runDue();
    ASSERT_EQ(scheduler.pendingCount(), 0);

    // An object leaves the plan: nothing runs inside setInputs.
    inputs.structureds.removeLast();
    viewWith(inputs);
    EXPECT_EQ(scheduler.pendingCount(), 1);
    scheduler.runDue();
    EXPECT_EQ(scheduler.pendingCount(), 0);

    view.hide();
    EXPECT_EQ(scheduler.pendingCount(), 1) << "hidden";
    scheduler.runDue();

    // The window never really changes activation in a test, so the event is sent by hand. The view
    // is already hidden by now and must still schedule its minis' release.
    QEvent deactivated(QEvent::ActivationChange);
    QApplication::sendEvent(&view, &deactivated);
    EXPECT_EQ(scheduler.pendingCount(), 1) << "the window went inactive";
    scheduler.runDue();

    // A second view on the same scheduler, so it can be destroyed while the fixture's stays. Its
    // release is still pending after it has gone, and therefore has to run without it.
    auto going = std::make_unique<CardBodyView>(scheduler, buttons, [](const QUrl &) {});
    going->setInputs(inputs);
    going.reset();
    EXPECT_EQ(scheduler.pendingCount(), 1) << "the body was destroyed";
    scheduler.runDue();
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST(CardBodyViewContextTest, ADepartedObjectsStateIsDroppedAndLetGoOnALaterTurn)
{
    ManualScheduler scheduler;
    ReleasedPointerButtons buttons;
    QWidget view;
    CardBodyViewContext context(scheduler, buttons, view, {});
    const QUuid staying = QUuid::createUuid();
    const QUuid leaving = QUuid::createUuid();
    // The counts act as markers: a state created afresh reads 0, so 2 or 5 shows that an earlier
    // state is still in use.
    context.miniState(staying).heldActionCount = 2;
    context.miniState(leaving).heldActionCount = 5;

    // Held across two calls to show that a staying state is not moved or rebuilt, since other code
    // may keep a reference to it.
    const MiniViewState *kept = &context.miniState(staying);
    context.keepMinis({staying});
    // The unknown ID gets a state of its own. With the staying one, the departed one and the fresh
    // one made by asking for the leaving ID again, that makes the four taken below.
    context.keepMinis({staying, QUuid::createUuid()});
    EXPECT_EQ(&context.miniState(staying), kept) << "a staying object keeps its state";
    EXPECT_EQ(scheduler.pendingCount(), 1) << "letting go waits for a later turn";
    EXPECT_EQ(context.miniState(staying).heldActionCount, 2);
    EXPECT_EQ(context.miniState(leaving).heldActionCount, 0) << "a returning object starts afresh";

    // A body that goes before that turn hands the departing state on with the others.
    EXPECT_EQ(context.takeAll().size(), 4);
    // The scheduled turn still comes after its state has been taken, and must cope with finding
    // nothing left to release.
    scheduler.runDue();
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST(CardBodyViewContextTest, TheSameListAgainKeepsEveryStateAndTheNextListStillDropsTheDeparted)
{
    ManualScheduler scheduler;
    ReleasedPointerButtons buttons;
    QWidget view;
    CardBodyViewContext context(scheduler, buttons, view, {});
    const QList<StructuredCardPreview> both = {cardObjectAt(Kind::divider, 0, 0, 1),
                                               cardObjectAt(Kind::clicker, 1, 0, 0.5)};
    const QUuid leaving = both.at(0).objectID;
    const QUuid staying = both.at(1).objectID;

    context.keepMinis(both);
    context.miniState(leaving).heldActionCount = 5;
    context.miniState(staying).heldActionCount = 2;
    // An unchanged list departs nobody, so nothing may be scheduled and no marker may be reset.
    context.keepMinis(both);
    EXPECT_EQ(context.miniState(leaving).heldActionCount, 5) << "nothing departed";
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // Repeating a list must not make the context lose track of what it holds: the very next list,
    // one object shorter, has to drop exactly the missing one.
    context.keepMinis(QList<StructuredCardPreview>{both.at(1)});
    EXPECT_EQ(scheduler.pendingCount(), 1) << "the departed state lets go on a later turn";
    EXPECT_EQ(context.miniState(staying).heldActionCount, 2);
    EXPECT_EQ(context.miniState(leaving).heldActionCount, 0) << "a returning object starts afresh";
    scheduler.runDue();
}

TEST(CardBodyViewContextTest, APositionKeepsItsLinkStateUntilItsSegmentChangesCase)
{
    ManualScheduler scheduler;
    ReleasedPointerButtons buttons;
    QWidget view;
    CardBodyViewContext context(scheduler, buttons, view, {});
    const CardBodySegment text{CardBodySegment::Text{{0, 2}}};
    const CardBodySegment longerText{CardBodySegment::Text{{0, 5}}};
    const CardBodySegment mini{CardBodySegment::Mini{}};

    // Text states belong to positions in the segment list and not to the text itself, so two equal
    // segments each have their own.
    context.keepTextStates({text, text});
    const QUuid first = context.textLinkState(0).identity;
    const QUuid second = context.textLinkState(1).identity;

    // Other lines at the same place keep the state; another kind of segment does not.
    context.keepTextStates({longerText, mini});
    // Position 0 is still text, only with the range 0 to 5 in place of 0 to 2, while position 1
    // has turned from text into a mini.
    EXPECT_EQ(context.textLinkState(0).identity, first);
    EXPECT_NE(context.textLinkState(1).identity, second);

    // A position that leaves the plan and comes back starts afresh too.
    const QUuid kept = context.textLinkState(0).identity;
    // The empty list removes position 0 altogether, so the equal segment that follows cannot pick
    // up the old identity.
    context.keepTextStates({});
    context.keepTextStates({text});
    EXPECT_NE(context.textLinkState(0).identity, kept);
}

TEST_F(CardBodyViewTest, AssistiveTechnologiesSeeEachInteractiveNodeAndCanPressIt)
{
    const QUuid reminderID = QUuid::createUuid();
    QList<QUuid> tapped;
    StructuredCardBody inputs;
    inputs.bodyPreview = QStringLiteral("call Sam tomorrow");
    inputs.textColor = Qt::black;
    inputs.inlineReminders = {{reminderID, QStringLiteral("tomorrow"), true}};
    inputs.onInlineReminderTap = [&](const QUuid &id) {
        tapped.append(id);
    };
    // Since C++17 the object expression is evaluated before the arguments, so the height is
    // measured with the new inputs already set.
    viewWith(inputs).resize(224, view.heightForWidth(224));

    // Qt owns and caches the interface, so the test does not delete it.
    QAccessibleInterface *body = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(body, nullptr);
    // Only the capsule counts as a child; the ordinary words around it are not exposed as
    // something to press.
    ASSERT_EQ(body->childCount(), 1);
    QAccessibleInterface *capsule = body->child(0);
    EXPECT_EQ(capsule->text(QAccessible::Name), QStringLiteral("tomorrow"));
    EXPECT_EQ(capsule->text(QAccessible::Value), QStringLiteral("On"));
    ASSERT_NE(capsule->actionInterface(), nullptr);
    capsule->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(tapped, QList<QUuid>{reminderID});

    // Without the callback the capsule is a plain label: nothing to press.
    inputs.onInlineReminderTap = nullptr;
    viewWith(inputs);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&view)->childCount(), 0);
}

// A body on the heap whose owner destroys it from inside the checklist's commit report, as a
// card closing on an edit does.
class CardBodyViewOwnerTest : public testing::Test
{
protected:
    // Leaves every test with an open, uncommitted "Eggs" edit in the checklist. A test must then
    // bring about the commit by removing the checklist, hiding the view or destroying it.
    void SetUp() override
    {
        inputs.bodyPreview = "Intro";
        StructuredCardPreview checklist = objectAt(Kind::checklist, 1);
        checklist.items = {{QUuid::createUuid(), QStringLiteral("Milk")}};
        // Departing with the checklist, whichever order they are let go in.
        inputs.structureds = {objectAt(Kind::clicker, 1), checklist, objectAt(Kind::progress, 1),
                              objectAt(Kind::clicker, 1)};
        // The report is recorded before the reset because destroying the view may also destroy the
        // copy of this closure that is running. Nothing may be touched after it.
        inputs.onObjectControlTap = [this](const QUuid &, const FanObjectControl &control) {
            reported.append(control);
            view.reset();
        };
        view = std::make_unique<CardBodyView>(scheduler, buttons, [](const QUrl &) {});
        view->setInputs(inputs);
        view->resize(224, view->heightForWidth(224));
        view->show();
        for (CardNode *node : view->accessibleNodes()) {
            if (node->accessibleName() == QStringLiteral("Add Item"))
                node->accessibleActivate();
        }
        // The line edit appears only once the work scheduled by the activation has run, so looking
        // for it earlier would find none.
        scheduler.runDue();
        QLineEdit *field = view->findChild<QLineEdit *>();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
        // without an open edit.
        ASSERT_NE(field, nullptr);
        // No Return is typed, which keeps the edit open.
        QTest::keyClicks(field, QStringLiteral("Eggs"));
    }

    ManualScheduler scheduler;
    ReleasedPointerButtons buttons;
    StructuredCardBody inputs;
    std::unique_ptr<CardBodyView> view;
    QList<FanObjectControl> reported;
};

TEST_F(CardBodyViewOwnerTest, AnOwnerDestroyingTheBodyInTheCommitOfADepartedChecklist)
{
    StructuredCardBody without = inputs;
    without.structureds.clear();
    // The update takes the checklist away while its edit is open. Committing inside setInputs
    // would let the owner destroy the view in the middle of its own call.
    view->setInputs(without);
    EXPECT_TRUE(reported.isEmpty()) << "the commit waits for a later turn";
    scheduler.runDue();
    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(reported, QList<FanObjectControl>{FanObjectControl::appendText("Eggs")});
    // The clickers and the progress object departed in the same update. Releasing them must
    // neither need the destroyed view nor report the edit again.
    scheduler.runDue();
    EXPECT_EQ(reported.size(), 1);
}

TEST_F(CardBodyViewOwnerTest, AnOwnerDestroyingTheBodyInTheCommitOfAHiddenBody)
{
    // Hiding keeps the inputs, so here the commit comes from an object that is still part of the
    // body when its owner destroys it.
    view->hide();
    scheduler.runDue();
    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(reported, QList<FanObjectControl>{FanObjectControl::appendText("Eggs")});
    scheduler.runDue();
    EXPECT_EQ(reported.size(), 1);
}

TEST_F(CardBodyViewOwnerTest, ADestroyedBodyReportsItsOpenEditBeforeItHasGone)
{
    // This callback only records. The fixture's own one would reset the view again from inside its
    // destruction.
    inputs.onObjectControlTap = [this](const QUuid &, const FanObjectControl &control) {
        reported.append(control);
    };
    view->setInputs(inputs);
    // Unlike a departure or a hide, destruction cannot wait for a later turn: the report has to
    // arrive before this call returns.
    view.reset();
    EXPECT_EQ(reported, QList<FanObjectControl>{FanObjectControl::appendText("Eggs")});
    scheduler.runDue();
    EXPECT_EQ(reported.size(), 1) << "the later cleanup reports nothing more";
}

TEST_F(CardBodyViewTest, ALineLimitCutsEachRunOfText)
{
    StructuredCardBody inputs;
    inputs.bodyPreview = "one\ntwo\nthree\nfour\nfive\nsix\nseven";
    // Index 7 puts the table after all seven lines, so the text stays one run and is the first
    // built segment.
    inputs.structureds = {objectAt(Kind::table, 7)};
    const auto textHeight = [this](const StructuredCardBody &body) {
        viewWith(body);
        const CardBodyPlanned::Segment &text = view.planned().built.at(0);
        EXPECT_EQ(text.kind, Planned::text);
        return text.texts.at(0)->frame.height();
    };
    // Measured before any limit is set, as the full height the limited ones are compared with.
    const double all = textHeight(inputs);
    inputs.lineLimit = 4;
    const double four = textHeight(inputs);
    inputs.lineLimit = 1;
    const double one = textHeight(inputs);
    EXPECT_GT(one, 0);
    // With seven lines of equal height, four should take about four sevenths of the whole. The
    // tolerance of one line allows for spacing that does not scale with the count.
    EXPECT_NEAR(four, all * 4 / 7, one);
    EXPECT_LT(four, all);
}
