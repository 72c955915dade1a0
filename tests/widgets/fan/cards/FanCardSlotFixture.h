/*
 * Gives the card tests a scene, a manual clock and lists that record what the cards report. Cards
 * are built from ready-made inputs and put in the scene, their callbacks append to the lists, and
 * pointer helpers turn scene points into mouse events. Nothing moves by itself: a test changes a
 * card or sends an event, advances the scheduler and then reads the result.
 */
#pragma once

#include "fan/cards/RecordingFanCardFace.h"
#include "model/fan/FanCardLayout.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/fan/cards/FanCardSlot.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtGui/QTransform>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <gtest/gtest.h>
#include <utility>

// Fan cards with recording faces in a graphics scene on a manual clock, Reduce Motion off unless a
// test turns it on. Pointer events go to the scene as a view would send them, so the scene
// picks the card under the point and maps it through the card's transform.
struct FanCardSlotFixture : ::testing::Test
{
    // The setting is static and outlives a test, so it is reset on both sides; a test that turns
    // it on cannot affect the next one.
    void SetUp() override { AccessibilitySettings::setReduceMotion(false); }
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    static FanCardSlot::Inputs inputsAt(qint64 distance, bool hasAppeared = true)
    {
        FanCardSlot::Inputs inputs;
        inputs.note.id = QUuid::createUuid();
        inputs.note.title = QStringLiteral("Card %1").arg(distance);
        inputs.note.bodyPreview = QStringLiteral("Milk, eggs and bread");
        inputs.note.topHex = QStringLiteral("FFF59D");
        inputs.note.bottomHex = QStringLiteral("FFEE58");
        inputs.distance = distance;
        inputs.hasAppeared = hasAppeared;
        return inputs;
    }

    FanCardSlot &addCard(FanCardSlot::Inputs inputs)
    {
        // Read before inputs is moved from. The tap callback keeps this value, so a card added at
        // 1 still reports 1 after its distance changes.
        const qint64 distance = inputs.distance;
        FanCardSlot::Callbacks callbacks;
        callbacks.onTap = [this, distance] {
            taps.append(distance);
        };
        callbacks.onEmbeddedHover = [this](const QUuid &objectID, bool hovering) {
            embeddedHovers.append({objectID, hovering});
        };
        callbacks.onChecklistItemToggle = [this](const QUuid &checklistID, const QUuid &itemID) {
            toggles.append({checklistID, itemID});
        };
        auto *card = new FanCardSlot(new RecordingFanCardFace(scheduler), std::move(inputs),
                                     std::move(callbacks), scheduler);
        scene.addItem(card);
        // The key is the distance at creation and does not follow later changes. Adding a second
        // card at the same distance replaces the entry, while the first stays in the scene.
        cards[distance] = card;
        return *card;
    }
    FanCardSlot &addCard(qint64 distance, bool hasAppeared = true)
    {
        return addCard(inputsAt(distance, hasAppeared));
    }
    void addFive(bool hasAppeared = true)
    {
        for (qint64 distance = -2; distance <= 2; ++distance)
            addCard(distance, hasAppeared);
    }
    FanCardSlot &card(qint64 distance) { return *cards.value(distance); }
    static RecordingFanCardFace &faceOf(FanCardSlot &card)
    {
        // The unchecked cast holds because addCard() gives its cards a RecordingFanCardFace.
        return static_cast<RecordingFanCardFace &>(card.face());
    }
    // Edits a copy of the current inputs, so fields the caller leaves alone keep their values. No
    // motion is passed, so a new distance takes its pose at once.
    template<typename Change> static void change(FanCardSlot &card, Change change)
    {
        FanCardSlot::Inputs inputs = card.inputs();
        change(inputs);
        card.setInputs(std::move(inputs));
    }

    // Long enough for every card animation to land.
    void settle() { scheduler.advanceSeconds(1.5); }

    static QTransform poseOf(qint64 distance)
    {
        return FanCardLayout::card(distance).pose().transform(FanCardSlot::cardSize);
    }
    static QPointF centre()
    {
        return {FanCardSlot::cardSize.width() / 2, FanCardSlot::cardSize.height() / 2};
    }

    void hoverAt(QPointF scenePos)
    {
        send(QEvent::GraphicsSceneMouseMove, scenePos, Qt::NoButton, {});
    }
    void press(QPointF scenePos)
    {
        send(QEvent::GraphicsSceneMousePress, scenePos, Qt::LeftButton, Qt::LeftButton);
    }
    void dragTo(QPointF scenePos)
    {
        // A move is caused by no button, so the held one appears only in the button state. A
        // release is the reverse: it names the button, which is no longer held.
        send(QEvent::GraphicsSceneMouseMove, scenePos, Qt::NoButton, Qt::LeftButton);
    }
    void release(QPointF scenePos)
    {
        send(QEvent::GraphicsSceneMouseRelease, scenePos, Qt::LeftButton, {});
    }
    void click(QPointF scenePos)
    {
        press(scenePos);
        release(scenePos);
    }
    // The second press of a double-click, as the scene hands it on.
    void pressAgain(QPointF scenePos)
    {
        send(QEvent::GraphicsSceneMouseDoubleClick, scenePos, Qt::LeftButton, Qt::LeftButton);
    }
    // Screen positions are the scene positions rounded to whole points, so distances agree in
    // both. The last position is stored after the event has been filled in, so each event carries
    // the one before it. sendEvent() returns after delivery, so callers can check results right
    // away.
    void send(QEvent::Type type, QPointF scenePos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(scenePos);
        event.setScreenPos(scenePos.toPoint());
        event.setLastScenePos(m_lastScenePos);
        event.setLastScreenPos(m_lastScenePos.toPoint());
        event.setButtonDownScenePos(Qt::LeftButton, m_pressScenePos);
        event.setButtonDownScreenPos(Qt::LeftButton, m_pressScenePos.toPoint());
        event.setButton(button);
        event.setButtons(buttons);
        if (type == QEvent::GraphicsSceneMousePress ||
            type == QEvent::GraphicsSceneMouseDoubleClick)
            m_pressScenePos = scenePos;
        m_lastScenePos = scenePos;
        QCoreApplication::sendEvent(&scene, &event);
    }

    // Declared before the scene and so destroyed after it, because the cards and their faces are
    // given a pointer to it.
    ManualScheduler scheduler;
    QList<qint64> taps;
    QList<std::pair<QUuid, bool>> embeddedHovers;
    QList<std::pair<QUuid, QUuid>> toggles;
    QGraphicsScene scene; // goes first, with its cards
    // Plain pointers that own nothing: a card deleted by a test leaves a dangling entry, which
    // must not be looked up again.
    QMap<qint64, FanCardSlot *> cards;

private:
    QPointF m_lastScenePos;
    QPointF m_pressScenePos;
};
