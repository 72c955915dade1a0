/*
 * Checks embeds, cards that stand for another note: their size, captions, renaming, resize limits,
 * deletion with a footnote, and how a click is told from a drag. The hosting asks the fixture's
 * resolver for the target's title and passes opening and renaming to its handlers, so the titles
 * map plays the part of the other notes. Mouse tests send events to the text viewport, at points
 * mapped from the card.
 */
#include "NoteTextViewDriver.h"
#include "ReferenceCardFixture.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/references/NoteReferenceHosting.h"
#include "objects/references/notes/FloatingNoteReferenceView.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

struct EmbedFixture : ReferenceCardFixture
{
    EmbedFixture()
    {
        // A target missing from titles counts as an unknown note. The map is read at the time of
        // each call, so a changed title shows once the hosting asks again.
        host().noteReferenceInfoResolver =
            [this](const QUuid &id) -> std::optional<FloatingNoteReferenceInfo> {
            if (!titles.contains(id))
                return std::nullopt;
            return FloatingNoteReferenceInfo{.title = titles.value(id), .bodyHex = paper};
        };
        hosting.openHandler = [this](const QUuid &id) {
            opened.append(id);
        };
        hosting.renameHandler = [this](const QUuid &id, const QString &title) {
            titles.insert(id, title);
        };
    }

    QUuid note(const QString &title)
    {
        const QUuid id = QUuid::createUuid();
        titles.insert(id, title);
        return id;
    }
    const FloatingNoteReference &stored(const QUuid &id) const { return *cards.record(id); }
    FloatingNoteReferenceView *card(const QUuid &id) const { return cards.view(id); }
    // Embeds a new note titled "Plans" (`plans`) and ends that undo step.
    QUuid embedPlans()
    {
        plans = note(QStringLiteral("Plans"));
        const QUuid id = hosting.insert(plans);
        endHostingUndoStep();
        return id;
    }
    // Mapped to the viewport because the tests send their mouse events there, not to the card.
    QPoint bodyCentre(const QUuid &id) const
    {
        return card(id)->mapTo(textEditOf(*view).viewport(),
                               card(id)->bodyRect().center().toPoint());
    }

    NoteReferenceHosting &hosting = *NoteReferenceHosting::of(host());
    TestKindSlot<FloatingNoteReference, FloatingNoteReferenceView> cards{host()};
    QHash<QUuid, QString> titles;
    QString paper = QStringLiteral("FFF7B0");
    QList<QUuid> opened;
    QUuid plans;
};

} // namespace

TEST(NoteReferenceHostingTest, AnEmbedFollowsItsTargetsTitleUntilItIsResized)
{
    EmbedFixture f;
    f.area.resize(900, 400);
    const QUuid shortNote = f.note(QStringLiteral("A"));
    // 300 letters are wider than the cap, so this embed gets 520, or the text width plus 18 where
    // that is less. The title A sits at the other end, at the 100 pt minimum.
    const QUuid longNote = f.note(QString(300, u'W'));
    const QUuid shortEmbed = f.hosting.insert(shortNote);
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Insert Note Embed"));
    EXPECT_EQ(f.cards.selectedID(), shortEmbed);
    EXPECT_FALSE(f.stored(shortEmbed).widthPoints);
    EXPECT_EQ(f.card(shortEmbed)->bodyInFrame().size, (Size{100, 44}));
    const QUuid longEmbed = f.hosting.insert(longNote);
    EXPECT_EQ(f.card(longEmbed)->bodyInFrame().width(),
              std::min(520.0, layoutWidthOf(*f.view) + 18));

    // Changing the map alone tells no card; refreshViews makes the cards take up the new title.
    f.titles.insert(shortNote, QString(20, u'W'));
    f.hosting.refreshViews();
    EXPECT_GT(f.card(shortEmbed)->bodyInFrame().width(), 100) << "follows the new title";
    EXPECT_EQ(f.card(shortEmbed)->displayTitle(), QString(20, u'W'));
}

TEST(NoteReferenceHostingTest, AnUnknownTargetIsAMissingNote)
{
    EmbedFixture f;
    // This id was never put into titles, so the resolver returns nullopt and the fallback text
    // sets the width as a real title would.
    const QUuid id = f.hosting.insert(QUuid::createUuid());
    EXPECT_EQ(f.card(id)->displayTitle(), QStringLiteral("Missing note"));
    EXPECT_EQ(f.card(id)->bodyInFrame().width(),
              NoteReferenceHosting::naturalWidth(QStringLiteral("Missing note")));
}

TEST(NoteReferenceHostingTest, CaptionsGrowTheCardAndEndTheSelection)
{
    EmbedFixture f;
    const QUuid id = f.hosting.insert(f.note(QStringLiteral("Plans")));
    const double height = f.card(id)->frame().height();
    endHostingUndoStep();
    const int steps = f.undo().stepCount();
    // Empty text means no caption here, so on an embed without one nothing changes and no step is
    // made. Link cards differ: they store an empty caption.
    f.hosting.setCaption(id, QString());
    EXPECT_EQ(f.undo().stepCount(), steps) << "no caption to remove";
    f.hosting.setCaption(id, QStringLiteral("See also"));
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Edit Caption"));
    EXPECT_EQ(f.card(id)->frame().height(), height + 20);
    endHostingUndoStep();
    f.hosting.setCaption(id, QString());
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Remove Caption"));
    EXPECT_EQ(f.card(id)->frame().height(), height);
    EXPECT_FALSE(f.host().hasSelectedFloatingObject());
}

TEST(NoteReferenceHostingTest, RenamingTheTargetUpdatesEveryEmbedOfItAndNoUndoStep)
{
    EmbedFixture f;
    const QUuid target = f.note(QStringLiteral("Plans"));
    const QUuid first = f.hosting.insert(target);
    const QUuid second = f.hosting.insert(target);
    endHostingUndoStep();
    const int steps = f.undo().stepCount();
    // Renamed through one embed and checked on the other, since both look up the same target. The
    // title belongs to the target note, so this note's undo count stays put.
    f.hosting.renameTarget(first, QStringLiteral("Roadmap"));
    EXPECT_EQ(f.titles.value(target), QStringLiteral("Roadmap"));
    EXPECT_EQ(f.card(second)->displayTitle(), QStringLiteral("Roadmap"));
    EXPECT_EQ(f.undo().stepCount(), steps);
}

TEST(NoteReferenceHostingTest, ResizingPastTheRightEdgeShiftsTheBodyBack)
{
    EmbedFixture f;
    const auto band = FloatingObjectsShared::contentBand(*f.view);
    // The frame has 8 pt on the left of the body and the strip on the right, so width - 8 - strip
    // is the body's width.
    const double strip = 8;
    // Dragged far past the edge: as wide as the band allows, ending at its right edge.
    const Rect wide = f.hosting.constrainedResizeFrame({200, 40, 5000, 60}, strip, false);
    // The body takes the band's width, but at least 48 and at most 520. Where that would pass the
    // band's right edge from the requested left edge, the body moves left rather than shrinking
    // further.
    const double available = std::clamp(band.maxX - band.minX, 48.0, 520.0);
    EXPECT_EQ(wide.width() - 8 - strip, available);
    EXPECT_EQ(wide.maxX() - strip, band.maxX);
    // Narrower than 48: widened to 48 right of its left edge.
    const Rect narrow = f.hosting.constrainedResizeFrame({100, 40, 30, 60}, strip, false);
    EXPECT_EQ(narrow.minX(), 100);
    EXPECT_EQ(narrow.width(), 48 + 8 + strip);
    // Its height stays within the body's range; its top below the band's.
    const Rect tall = f.hosting.constrainedResizeFrame({100, -900, 100, 900}, strip, true);
    EXPECT_EQ(tall.height(), 280 + 16 + 20);
    EXPECT_EQ(tall.minY() + 8, band.minY);
}

TEST(NoteReferenceHostingTest, AClickOpensTheTargetAndADragMovesInstead)
{
    EmbedFixture f;
    const QUuid id = f.embedPlans();
    const QUuid target = f.plans;
    QWidget *viewport = textEditOf(*f.view).viewport();
    const QPoint inside = f.bodyCentre(id);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, inside);
    EXPECT_EQ(f.opened, QList<QUuid>{target});

    QTest::mousePress(viewport, Qt::LeftButton, {}, inside);
    QTest::mouseMove(viewport, inside + QPoint(40, 20));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, inside + QPoint(40, 20));
    EXPECT_EQ(f.opened.size(), 1);
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Note Embed"));
}

TEST(NoteReferenceHostingTest, TheClickThatClosedAPanelOpensNothing)
{
    using namespace FloatingObjectsProcessState;
    EmbedFixture f;
    const QUuid id = f.embedPlans();
    const QUuid target = f.plans;
    QWidget *viewport = textEditOf(*f.view).viewport();
    const QPoint inside = f.bodyCentre(id);

    notePanelDismissed(f.scheduler.clock());
    // At 0.17 s after the panel closed the click is swallowed; at 0.19 s it opens the note, so the
    // limit lies between. The dismissal was stamped with the scheduler's clock, which keeps the
    // test independent of real time.
    f.scheduler.advanceSeconds(0.17);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, inside);
    EXPECT_TRUE(f.opened.isEmpty());
    f.scheduler.advanceSeconds(0.02);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, inside);
    EXPECT_EQ(f.opened, QList<QUuid>{target});
}

TEST(NoteReferenceHostingTest, DeletingAnEmbedWithAFootnoteAsksAndUndoBringsBothBack)
{
    EmbedFixture f;
    const QUuid id = f.hosting.insert(f.note(QStringLiteral("Plans")));
    f.hosting.insertFootnote(id);
    const QUuid footnote = *f.stored(id).footnoteID;
    EXPECT_EQ(f.card(id)->marks().badgeCount(), 1);
    // The body stays at its 100 pt minimum, 16 is the usual room around it, and the footnote badge
    // adds 22.
    EXPECT_EQ(f.card(id)->frame().width(), 100 + 16 + 22);
    endHostingUndoStep();
    f.hosting.deleteReference(id);
    EXPECT_EQ(f.asked, 1);
    EXPECT_FALSE(f.cards.record(id));
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Delete Note Embed"));
    f.undo().undo();
    EXPECT_EQ(f.stored(id).footnoteID, footnote);

    // Insert Footnote on an embed that has one opens that one.
    f.hosting.insertFootnote(id);
    f.runPostedWork();
    EXPECT_EQ(f.stored(id).footnoteID, footnote);
    EXPECT_EQ(f.footnotes.presented.last(), footnote);
}

TEST(NoteReferenceHostingTest, AWobbleIsStillAClickAndShiftKeepsADragToOneAxis)
{
    EmbedFixture f;
    const QUuid id = f.embedPlans();
    const QUuid target = f.plans;
    QWidget *viewport = textEditOf(*f.view).viewport();
    const QPoint inside = f.bodyCentre(id);
    // Builds events by hand to control the button, the held buttons and the modifiers. In Qt a
    // move names no button while the left one is still held, and a release names the left one with
    // none held.
    const auto send = [&](QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, viewport->mapToGlobal(QPointF(at)), button, held, modifiers);
        QApplication::sendEvent(viewport, &event);
    };
    const Point start = f.card(id)->frame().origin;
    const FloatingNoteReference before = f.stored(id);

    send(QEvent::MouseButtonPress, inside);
    send(QEvent::MouseMove, inside + QPoint(1, 1));
    EXPECT_FALSE(f.card(id)->isDragging()) << "2 pt of travel is no drag";
    send(QEvent::MouseButtonRelease, inside + QPoint(1, 1));
    EXPECT_EQ(f.opened, QList<QUuid>{target});
    EXPECT_EQ(f.card(id)->frame().origin, start);

    send(QEvent::MouseButtonPress, inside);
    // Shift keeps the larger part of the travel: 40 across beats 10 down, so y stays at its start.
    send(QEvent::MouseMove, inside + QPoint(40, 10), Qt::ShiftModifier);
    EXPECT_EQ(f.card(id)->frame().origin, (Point{start.x + 40, start.y}));
    // Travel is measured from the press, not from the last move: at 10, 30 the drag switches to
    // the vertical axis and x returns to its start, dropping the earlier 40.
    send(QEvent::MouseMove, inside + QPoint(10, 30), Qt::ShiftModifier);
    EXPECT_EQ(f.card(id)->frame().origin, (Point{start.x, start.y + 30}));
    send(QEvent::MouseButtonRelease, inside + QPoint(10, 30), Qt::ShiftModifier);
    EXPECT_EQ(f.stored(id).x, before.x);
    EXPECT_EQ(f.stored(id).y, before.y + 30);
    EXPECT_EQ(f.opened.size(), 1) << "a drag opens nothing";
}
