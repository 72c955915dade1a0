#pragma once

#include "FormPanelScript.h"
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "TestKindSlot.h"
#include "objects/cards/progress/FloatingProgressView.h"
#include "objects/cards/progress/ProgressHosting.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/input/HapticFeedback.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QEventLoop>
#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

// Haptics that count what the card asks for.
class CountingProgressHaptics final : public HapticFeedback
{
public:
    void perform(Pattern pattern) override
    {
        ++(pattern == Pattern::levelChange ? levelChanges : alignments);
    }
    int alignments = 0;
    int levelChanges = 0;
};

// A note text view in its scroll view, shown offscreen, with the progress kind as installed,
// a manual clock, counting haptics, the left button as the test holds it and en_US numbers.
struct ProgressCardFixture
{
    ProgressCardFixture()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        HapticFeedback::setShared(&haptics);
        FloatingProgressView::setLeftButtonQuery([this] { return leftButtonDown; });
        AccessibilitySettings::setReduceMotion(false);
        area.setWidgetResizable(true);
        area.resize(700, 500);
        area.setWidget(&textEditOf(*view));
        area.show();
        // A press in an inactive window only activates it.
        QApplication::setActiveWindow(&area);
        textEditOf(*view).setFocus();
    }
    ~ProgressCardFixture()
    {
        // Views made during the test go before the scheduler they hold.
        delete area.takeWidget();
        FloatingProgressView::setLeftButtonQuery({});
        HapticFeedback::setShared(nullptr);
        AccessibilitySettings::setReduceMotion(false);
        QLocale::setDefault(previousLocale);
    }

    static FloatingProgress card(double current = 0, double target = 100, double x = 40,
                                 double y = 40)
    {
        FloatingProgress progress;
        progress.id = QUuid::createUuid();
        progress.current = current;
        progress.target = target;
        progress.x = x;
        progress.y = y;
        return progress;
    }

    // Shows the record as the note's only card, without an undo step, fill at rest.
    FloatingProgressView &place(const FloatingProgress &progress)
    {
        slot.reload({progress});
        endUndoStep();
        return *slot.view(progress.id);
    }
    const FloatingProgress &stored() const { return slot.records().first(); }

    // A point in a card's coordinates, in the viewport the presses go to.
    static QPoint at(const FloatingProgressView &card, QPointF cardPoint)
    {
        return card.mapToParent(card.cardTransform().map(cardPoint)).toPoint();
    }
    void press(const FloatingProgressView &card, QPointF point,
               Qt::KeyboardModifiers modifiers = {})
    {
        // A prompt or form that ran last took the window's activation with it.
        if (!area.isActiveWindow())
            QApplication::setActiveWindow(&area);
        leftButtonDown = true;
        QTest::mousePress(viewport(), Qt::LeftButton, modifiers, at(card, point));
    }
    // A drag event with the button held, which QTest's moves do not carry.
    void drag(const FloatingProgressView &card, QPointF point, Qt::KeyboardModifiers modifiers = {})
    {
        const QPoint target = at(card, point);
        QMouseEvent event(QEvent::MouseMove, target, viewport()->mapToGlobal(target),
                          Qt::NoButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(viewport(), &event);
    }
    void release(const FloatingProgressView &card, QPointF point)
    {
        release(at(card, point));
    }
    // In the viewport's coordinates, for a card that moves under the pointer.
    void drag(QPoint viewportPoint)
    {
        QMouseEvent event(QEvent::MouseMove, viewportPoint, viewport()->mapToGlobal(viewportPoint),
                          Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(viewport(), &event);
    }
    void release(QPoint viewportPoint)
    {
        leftButtonDown = false;
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, viewportPoint);
    }
    void click(const FloatingProgressView &card, QPointF point)
    {
        press(card, point);
        release(card, point);
        endUndoStep();
    }

    // Lets the event loop wait once, which ends the undo step being collected.
    static void endUndoStep()
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }
    void advanceTicks(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            scheduler.advance(Clock::seconds(1.0 / 60));
    }

    NoteHistoryDriver undo() const { return noteHistory(*view); }
    QWidget *viewport() const { return textEditOf(*view).viewport(); }
    FloatingObjectHost &host() const { return objectHostOf(*view); }

    QLocale previousLocale;
    CountingProgressHaptics haptics;
    bool leftButtonDown = false;
    ManualScheduler scheduler;
    QScrollArea area;
    MirvoTextView *view = &newTextView(scheduler);
    ProgressHosting &hosting = *ProgressHosting::of(objectHostOf(*view));
    TestKindSlot<FloatingProgress, FloatingProgressView> slot{objectHostOf(*view)};
};
