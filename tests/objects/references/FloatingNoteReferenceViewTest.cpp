/*
 * Replays mouse and key input against a note embed and checks whether it opens its target, becomes
 * selected, is dragged, asks about deletion or renames a note. The fixture inserts one embed,
 * deselects it, and collects the opened notes and alerts in lists that the tests read back.
 * Pointer steps go to the text viewport rather than to the card, as offsets from the centre of its
 * body. The time of the last panel dismissal is process-wide, so the fixture resets it before the
 * test acts.
 */
#include "ReferenceCardFixture.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/references/NoteReferenceHosting.h"
#include "objects/references/notes/FloatingNoteReferenceView.h"
#include "platform/desktop/AlertRequest.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

struct EmbedStep
{
    QEvent::Type type;
    QPointF offset; // from the body's centre
    Qt::KeyboardModifiers modifiers = {};
};

EmbedStep press(Qt::KeyboardModifiers modifiers = {})
{
    return {QEvent::MouseButtonPress, {}, modifiers};
}
EmbedStep moveBy(QPointF offset)
{
    return {QEvent::MouseMove, offset};
}
EmbedStep releaseBy(QPointF offset = {})
{
    return {QEvent::MouseButtonRelease, offset};
}

// An embed of the note "Plans", unselected, on an active note window.
struct EmbedViewFixture : ReferenceCardFixture
{
    EmbedViewFixture()
    {
        area.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&area));
        // The lambda reads target and missing when it is called, so a test can flip missing after
        // the insertion and then refresh the views.
        host().noteReferenceInfoResolver =
            [this](const QUuid &noteID) -> std::optional<FloatingNoteReferenceInfo> {
            if (noteID != target || missing)
                return std::nullopt;
            return FloatingNoteReferenceInfo{.title = QStringLiteral("Plans"), .bodyHex = "FFF7B0"};
        };
        hosting.openHandler = [this](const QUuid &noteID) {
            opened.append(noteID);
        };
        hosting.presentAlert = [this](const AlertRequest &alert) {
            alerts.append(alert);
        };
        // The deselection gives the click tests an unselected start, and ending the undo step
        // afterwards keeps the insertion apart from what a test does next.
        id = hosting.insert(target);
        hosting.select(std::nullopt);
        endHostingUndoStep();
        // A time far in the past, so a dismissal recorded by an earlier test in this process
        // cannot swallow the first click here.
        FloatingObjectsProcessState::notePanelDismissed(-1000);
    }

    FloatingNoteReferenceView &card() const { return *hosting.view(id); }
    TestKindSlot<FloatingNoteReference, FloatingNoteReferenceView> cards() const
    {
        return TestKindSlot<FloatingNoteReference, FloatingNoteReferenceView>(host());
    }
    void play(const QList<EmbedStep> &steps)
    {
        QWidget *viewport = textEditOf(*view).viewport();
        // Taken once per call, before the first step. Offsets stay measured from that point while
        // a drag moves the card, but the next play call measures from wherever the card is by
        // then.
        const QPointF centre = card().mapTo(viewport, card().bodyRect().center().toPoint());
        for (const EmbedStep &step : steps) {
            const QPointF at = centre + step.offset;
            // True for moves as well, so a move reports the left button as held; a release reports
            // no button held.
            const bool down = step.type != QEvent::MouseButtonRelease;
            QMouseEvent event(step.type, at, at, viewport->mapToGlobal(at),
                              step.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              down ? Qt::LeftButton : Qt::NoButton, step.modifiers);
            event.setTimestamp(++timestamp);
            QCoreApplication::sendEvent(viewport, &event);
        }
    }
    // Selected alone, or with Ctrl among several.
    bool isChosen() const
    {
        return hosting.selectedID() == id || floatingMultiSelectedIDs(*view).contains(id);
    }
    // Reads the scheduler's own clock, so a dismissal time taken from it can be compared with what
    // advanceSeconds adds.
    double secondsNow() const
    {
        return std::chrono::duration<double>(scheduler.clock().monotonicNow().time_since_epoch())
            .count();
    }

    NoteReferenceHosting &hosting = *NoteReferenceHosting::of(host());
    QUuid target = QUuid::createUuid();
    bool missing = false;
    QUuid id;
    QList<QUuid> opened;
    QList<AlertRequest> alerts;
    qulonglong timestamp = 5000;
};

} // namespace

TEST(FloatingNoteReferenceViewTest, AClickOpensTheTargetAndNeverSelects)
{
    // Travel of exactly 4 points remains a click, while 4.1 moves the card by the full 4.1. The
    // fourth case moves 3 points and then releases 40 below the centre, which is expected to be
    // neither a drag nor a click.
    const struct
    {
        const char *name;
        QList<EmbedStep> steps;
        int opened;
        bool selected;
        double movedBy;
    } cases[] = {
        {"a click opens", {press(), releaseBy()}, 1, false, 0},
        {"4 points of travel is still a click",
         {press(), moveBy({4, 0}), releaseBy({4, 0})},
         1,
         false,
         0},
        {"4.1 points drags and selects",
         {press(), moveBy({4.1, 0}), releaseBy({4.1, 0})},
         0,
         true,
         4.1},
        {"a release beside the body opens nothing",
         {press(), moveBy({0, 3}), releaseBy({0, 40})},
         0,
         false,
         0},
        {"Ctrl adds it to the selection instead",
         {press(Qt::ControlModifier), releaseBy()},
         0,
         true,
         0},
    };
    for (const auto &c : cases) {
        EmbedViewFixture f;
        const double x = f.card().frame().minX();
        f.play(c.steps);
        EXPECT_EQ(f.opened.size(), c.opened) << c.name;
        EXPECT_EQ(f.isChosen(), c.selected) << c.name;
        EXPECT_NEAR(f.card().frame().minX(), x + c.movedBy, 0.01) << c.name;
        EXPECT_FALSE(f.card().isPressedLook()) << c.name;
    }
}

TEST(FloatingNoteReferenceViewTest, TheClickThatClosedAPanelDoesNothing)
{
    // The two waits bracket the period in which a click counts as the one that closed a panel:
    // after 0.17 s it is ignored, after 0.19 s it opens the note.
    for (const auto &[after, opens] : {std::pair{0.17, 0}, {0.19, 1}}) {
        EmbedViewFixture f;
        FloatingObjectsProcessState::notePanelDismissed(f.secondsNow());
        f.scheduler.advanceSeconds(after);
        f.play({press(), releaseBy()});
        EXPECT_EQ(f.opened.size(), opens) << after;
    }
}

TEST(FloatingNoteReferenceViewTest, ThePressedLookLastsUntilTheDragOrTheRelease)
{
    EmbedViewFixture f;
    f.play({press(), moveBy({2, 0})});
    EXPECT_TRUE(f.card().isPressedLook());
    f.play({moveBy({10, 0})});
    EXPECT_FALSE(f.card().isPressedLook());
    EXPECT_TRUE(f.card().isDragging());
    f.play({releaseBy({10, 0})});
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Note Embed"));
}

TEST(FloatingNoteReferenceViewTest, AMissingTargetAsksWhetherToDeleteTheEmbed)
{
    EmbedViewFixture f;
    f.missing = true;
    f.hosting.refreshViews();
    EXPECT_EQ(f.card().displayTitle(), QStringLiteral("Missing note"));
    EXPECT_EQ(f.card().accessibleHelp(), QStringLiteral("Selects this missing note reference"));

    f.play({press(), releaseBy()});
    ASSERT_EQ(f.alerts.size(), 1);
    EXPECT_TRUE(f.opened.isEmpty());
    EXPECT_TRUE(f.isChosen());
    const AlertRequest &asked = f.alerts.first();
    EXPECT_EQ(asked.message, QStringLiteral("This note no longer exists"));
    EXPECT_EQ(asked.buttons,
              (QStringList{QStringLiteral("Delete Embed"), QStringLiteral("Cancel")}));
    // The argument is an index into buttons: 1 is Cancel, 0 is Delete Embed. Since asked refers
    // into the alerts list, no further alert may be appended while it is in use.
    asked.finished(1);
    EXPECT_TRUE(f.cards().record(f.id)) << "Cancel keeps it";
    asked.finished(0);
    EXPECT_FALSE(f.cards().record(f.id));
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Delete Note Embed"));
}

TEST(FloatingNoteReferenceViewTest, TheNewNoteTitleRenamesTheTargetOnlyWhenNotBlank)
{
    // The rename handler is the one writer of title, so an empty expectation means no name reached
    // it. "  Plan " arrives trimmed as "Plan"; blanks, or Escape after typing, rename nothing.
    for (const auto &[typed, cancel, renamed] :
         {std::tuple{"  Plan ", false, "Plan"}, {"   ", false, ""}, {"Plan", true, ""}}) {
        EmbedViewFixture f;
        QString title;
        f.hosting.renameHandler = [&title](const QUuid &, const QString &name) {
            title = name;
        };
        f.card().beginNewNoteTitleEditing();
        ASSERT_TRUE(f.card().titleEditor());
        f.card().titleEditor()->setText(QString::fromUtf8(typed));
        QTest::keyClick(f.card().titleEditor(), cancel ? Qt::Key_Escape : Qt::Key_Return);
        EXPECT_FALSE(f.card().isEditingNewTitle()) << typed;
        EXPECT_EQ(title, QString::fromUtf8(renamed)) << typed << cancel;
    }
}
