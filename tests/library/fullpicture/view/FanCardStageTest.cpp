/*
 * Drives a FanCardStage through successive lists of cards and checks which card objects stay, move
 * or go. Cards are matched by note id, so handing over a new list updates the card a note already
 * has and takes off those no longer listed. The manual scheduler stands still throughout, which
 * lets a motion be caught before it arrives. Mouse events go to the stage's viewport, and what no
 * card takes is looked for in the recording parent.
 */
#include "FakeGlobalPointer.h"
#include "library/fullpicture/FullPictureCard.h"
#include "library/fullpicture/view/FanCardStage.h"
#include "model/fan/FanCardLayout.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAccessible>
#include <QtGui/QMouseEvent>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Records the presses that reach it.
class FanStageTestParent final : public QWidget
{
public:
    QList<QPointF> presses;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        presses.append(event->position());
        event->accept();
    }
};

// A stage filling a parent widget, with Full Picture faces on a manual clock.
class FanCardStageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The setting is static and outlives a test, so each one starts from a known value.
        AccessibilitySettings::setReduceMotion(false);
        parent.resize(1100, 520);
        // The stage calls this function whenever it needs a face for a card; the parent owns the
        // stage.
        stage = new FanCardStage(
            scheduler,
            [this] {
                return new FullPictureCard(
                    FullPictureCardServices{scheduler, pointer, {}, nullptr});
            },
            &parent);
        stage->setGeometry(parent.rect());
        stage->setCardArea(QRectF(60, 30, 970.2, 452.025));
    }

    // The same n gives the same id on each call, which is how a later list names a card from an
    // earlier one.
    static QUuid stageTestID(int n) { return QUuid(uint(n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }
    // Note n at a distance; its tap appends "<label> n" to `taps`.
    FanCardStage::Card cardAt(int n, qint64 distance, const QString &label = u"tap"_s)
    {
        FanCardStage::Card card;
        card.inputs.note.id = stageTestID(n);
        card.inputs.note.title = u"Note %1"_s.arg(n);
        card.inputs.distance = distance;
        card.inputs.hasAppeared = true;
        card.callbacks.onTap = [this, n, label] {
            taps.append(u"%1 %2"_s.arg(label).arg(n));
        };
        return card;
    }
    void sendMouse(QEvent::Type type, QPointF at)
    {
        // The buttons are those still held after the event: the left one on a press, none on a
        // release.
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, at, stage->viewport()->mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(stage->viewport(), &event);
    }

    // The scheduler and the pointer are declared before the parent, so they are still alive when
    // the parent's destructor deletes the stage and its cards.
    ManualScheduler scheduler;
    FakeGlobalPointer pointer;
    FanStageTestParent parent;
    FanCardStage *stage = nullptr;
    QStringList taps;
};

TEST_F(FanCardStageTest, EachNoteKeepsOneCardCentredInTheCardArea)
{
    // Without a motion the cards are put in place at once.
    stage->setCards({cardAt(1, -1), cardAt(2, 0), cardAt(3, 1)}, std::nullopt);
    ASSERT_EQ(stage->cards().size(), 3);
    FanCardSlot *second = stage->card(stageTestID(2));
    ASSERT_TRUE(second);
    const QPointF centre = stage->cardArea().center();
    // A card's position is its top-left corner, hence half its size off the centre.
    const QSizeF half = FanCardSlot::cardSize / 2;
    EXPECT_EQ(second->pos(), centre - QPointF(half.width(), half.height()));
    EXPECT_EQ(second->zValue(), 0);
    // Stacking falls with distance on either side: 0 is on top, and both 1 and -1 lie at -1.
    EXPECT_EQ(stage->card(stageTestID(3))->zValue(), -1);

    // One step on: the same card moves, the first goes, a new one comes.
    const QPointer<FanCardSlot> first = stage->card(stageTestID(1));
    // The list shifts by one: note 2 goes from 0 to -1, note 3 from 1 to 0, note 1 is dropped and
    // note 4 added. The new label shows later whether the kept card took over its new callbacks.
    stage->setCards({cardAt(2, -1, u"later"_s), cardAt(3, 0), cardAt(4, 1)},
                    FanMotion{0.3, QEasingCurve(QEasingCurve::OutCubic)});
    EXPECT_EQ(stage->card(stageTestID(2)), second);
    EXPECT_EQ(second->inputs().distance, -1);
    EXPECT_EQ(second->zValue(), -1);
    EXPECT_NE(second->shownPose(), FanCardLayout::card(-1).pose()) << "moving, not there yet";
    EXPECT_FALSE(stage->card(stageTestID(1)));
    ASSERT_TRUE(first);
    // A dropped card leaves the scene at once but is deleted later, so it exists until the
    // deferred deletions are sent by hand.
    EXPECT_EQ(first->scene(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    EXPECT_EQ(stage->cards().size(), 3);
    EXPECT_EQ(stage->cards().first(), second);

    // A card calls the callbacks it was given last.
    second->handleTap();
    // Had the card kept its first callback, this would read "tap 2".
    EXPECT_EQ(taps, QStringList{u"later 2"_s});

    stage->setRowOffset(-14);
    EXPECT_EQ(second->pos().x(), centre.x() - half.width() - 14);
    // Note 4 is at distance 1 and note 2 at -1, yet both share one x: the spread of the fan lies
    // in the pose, and the position carries only the centre and the row offset.
    EXPECT_EQ(stage->card(stageTestID(4))->pos().x(), centre.x() - half.width() - 14);
}

TEST_F(FanCardStageTest, ACardOnItsWayOutGoesWhileTheStageItReportsToIsWhole)
{
    stage->setCards({cardAt(1, 0), cardAt(2, 1)}, std::nullopt);
    // Fetched before the next list, since the stage no longer finds a card it has dropped.
    FanCardSlot *leaving = stage->card(stageTestID(2));
    // Taken off the scene, deleted later: the stage goes first.
    stage->setCards({cardAt(1, 0)}, std::nullopt);
    // Stays empty if the card is never destroyed, which keeps that apart from a card destroyed too
    // late.
    std::optional<bool> stageWholeWhenItWent;
    QObject::connect(leaving, &QObject::destroyed, [this, &stageWholeWhenItWent] {
        // As a QObject is destroyed it loses its derived types one by one, so this cast succeeds
        // only while the FanCardStage part still stands. A card left to the base classes'
        // destructors would find null here.
        stageWholeWhenItWent = qobject_cast<FanCardStage *>(static_cast<QObject *>(stage));
    });
    delete stage;
    EXPECT_EQ(stageWholeWhenItWent, true);
}

TEST_F(FanCardStageTest, APressOnNoCardGoesOnToTheParent)
{
    parent.show();
    stage->setCards({cardAt(1, 0)}, std::nullopt);
    // Outside the card area, which begins at (60, 30).
    const QPointF corner(8, 8);
    sendMouse(QEvent::MouseButtonPress, corner);
    sendMouse(QEvent::MouseButtonRelease, corner);
    // Exactly one: the press arrives once, and the release is not recorded.
    ASSERT_EQ(parent.presses.size(), 1);
    EXPECT_EQ(parent.presses.front(), stage->mapTo(&parent, corner.toPoint()));

    // On the card the card takes it, and a click taps it.
    const QPointF onCard = stage->cardArea().center();
    sendMouse(QEvent::MouseButtonPress, onCard);
    sendMouse(QEvent::MouseButtonRelease, onCard);
    // Still the one press from the corner, so the card kept this one to itself.
    EXPECT_EQ(parent.presses.size(), 1);
    EXPECT_EQ(taps, QStringList{u"tap 1"_s});
}

TEST_F(FanCardStageTest, AssistiveToolsFindTheCardsAsTheStagesChildren)
{
    stage->setCards({cardAt(1, -1), cardAt(2, 0)}, std::nullopt);
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(stage);
    ASSERT_TRUE(element);
    // Two children for two cards: the viewport and other inner parts of the stage are not listed.
    ASSERT_EQ(element->childCount(), 2);
    QAccessibleInterface *card = element->child(1);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->object(), stage->card(stageTestID(2)));
    // The kind of card comes first, then the title, which here is itself "Note 2".
    EXPECT_EQ(card->text(QAccessible::Name), u"Note: Note 2"_s);
    EXPECT_EQ(card->parent(), element);
    EXPECT_EQ(element->indexOfChild(card), 1);

    stage->setAccessibilityFocus(stageTestID(2));
    EXPECT_EQ(stage->accessibilityFocus(), stageTestID(2));
    // The dropped card is only waiting for its deferred deletion, yet it must leave the children
    // at once, and note 2 moves up from index 1 to 0.
    stage->setCards({cardAt(2, 0)}, std::nullopt);
    EXPECT_EQ(element->childCount(), 1);
    EXPECT_EQ(element->child(0)->object(), stage->card(stageTestID(2)));
}
