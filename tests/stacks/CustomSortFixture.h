#pragma once

#include "FakeFrameAnimator.h"
#include "StacksFixture.h"
#include "SwallowedPress.h"
#include "model/stacks/StackCustomSort.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/actions/CustomSortEscapeMonitor.h"
#include "widgets/stacksort/StackCustomSortChromeView.h"
#include "widgets/stacksort/StackCustomSortDoneButton.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <algorithm>

// A pile of three open notes, front first, and two loose notes, on the real controller; flights
// run on a fake animator as far as the test lands them. Presses and keys reach the note windows
// as the window system delivers them, every announcement is kept, and the Full Picture can be
// put up.
class CustomSortFixture : public StacksFixture
{
protected:
    NoteRecord a = note(QStringLiteral("a"), {200, 200, 300, 400});
    NoteRecord b = note(QStringLiteral("b"), {200, 240, 300, 400});
    NoteRecord c = note(QStringLiteral("c"), {200, 280, 300, 400});
    NoteRecord d = note(QStringLiteral("d"), {900, 200, 300, 400});
    NoteRecord e = note(QStringLiteral("e"), {900, 240, 300, 400});
    FakeFrameAnimator *animator = nullptr;
    NoteStack *stack = nullptr;

    struct Announcement
    {
        QString text;
        const QWidget *window = nullptr;
    };
    QList<Announcement> announcements;

    void SetUp() override
    {
        StacksFixture::SetUp();
        seedNotes({a, b, c, d, e});
        startStacks();
        animator = installFakeAnimator();
        for (const NoteRecord &record : {a, b, c, d, e})
            ASSERT_TRUE(noteWindowExposed(record.id));
        stack = stackAt({{a.id, a.frame}, {b.id, b.frame}, {c.id, c.frame}});
        QObject::connect(&controller(), &StackController::announced, &controller(),
                         [this](const QString &text, QWidget *window) {
                             announcements.append({text, window});
                         });
    }

    QWidget &windowOf(const NoteRecord &record) { return *desktop->windowWidget(record.id); }
    Rect frameOf(const NoteRecord &record) { return noteWindowFrame(*desktop->window(record.id)); }

    QStringList said() const
    {
        QStringList texts;
        for (const Announcement &announcement : announcements)
            texts.append(announcement.text);
        return texts;
    }
    bool saidOn(const QString &text, const NoteRecord &record) const
    {
        return std::ranges::any_of(announcements, [&](const Announcement &announcement) {
            return announcement.text == text &&
                   announcement.window == desktop->windowWidget(record.id);
        });
    }

    // A left click on the note's body away from the Done button, as the window system sends
    // it; true when the stacks swallowed its press.
    bool tap(const NoteRecord &record) { return clickAt(record, {40, 300}); }
    bool clickAt(const NoteRecord &record, QPoint at)
    {
        QWindow *window = windowOf(record).windowHandle();
        const Rect frame = frameOf(record);
        screens.pointer = Point(frame.minX() + at.x(), frame.maxY() - at.y());
        const QPointF global = ScreenSpace::toQt(screens.pointer);
        QMouseEvent press(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        const bool swallowed = sendAndReportSwallowed(*window, press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
        return swallowed;
    }

    void pressEscape(const NoteRecord &record)
    {
        QTest::keyClick(&windowOf(record), Qt::Key_Escape);
    }

    // The sort's chrome over the note; null until the note was first sorted.
    StackCustomSortChromeView *chromeOf(const NoteRecord &record)
    {
        return windowOf(record).findChild<StackCustomSortChromeView *>();
    }
    StackCustomSortNoteState shownState(const NoteRecord &record)
    {
        const StackCustomSortChromeView *view = chromeOf(record);
        return view ? view->chrome().state : StackCustomSortNoteState::Inactive;
    }
    // The member whose chrome carries the Done button; null when none does.
    const NoteRecord *doneCarrier()
    {
        for (const NoteRecord *record : {&a, &b, &c}) {
            if (chromeOf(*record) && chromeOf(*record)->chrome().showsDone)
                return record;
        }
        return nullptr;
    }
    // A click on the middle of the Done button the member carries.
    bool clickDone(const NoteRecord &record)
    {
        const StackCustomSortChromeView *view = chromeOf(record);
        const QPoint centre = view->doneButton()->capsuleFrame().center().toPoint();
        return clickAt(record, view->mapTo(&windowOf(record), centre));
    }

    QList<QUuid> ids(const QList<NoteRecord> &records) const
    {
        QList<QUuid> list;
        for (const NoteRecord &record : records)
            list.append(record.id);
        return list;
    }
    bool sorting() const { return stack->customSort.isCustomSortActive; }
    QList<QUuid> selection() const { return stack->customSort.customSortSelectedNoteIDs; }
    Rect laidOut(const NoteRecord &record) { return controller().layout().value(record.id); }

    // The newest leg flying the note's window; null when none did.
    const FakeFrameAnimator::Leg *lastLegOf(const NoteRecord &record)
    {
        for (qsizetype i = animator->legs.size() - 1; i >= 0; --i) {
            for (const FrameMove &move : animator->legs[i].moves) {
                if (move.window == desktop->windowWidget(record.id))
                    return &animator->legs[i];
            }
        }
        return nullptr;
    }
    std::optional<Rect> targetIn(const FakeFrameAnimator::Leg &leg, const NoteRecord &record)
    {
        for (const FrameMove &move : leg.moves) {
            if (move.window == desktop->windowWidget(record.id))
                return move.to;
        }
        return std::nullopt;
    }

    // Flights land and time goes on until the preparation has made the pile sortable.
    void settleUntilSorting()
    {
        for (int turn = 0; turn < 100 && !sorting(); ++turn) {
            animator->landNew();
            scheduler.advanceSeconds(0.05);
        }
        ASSERT_TRUE(sorting());
    }
    void swap(const NoteRecord &first, const NoteRecord &second)
    {
        ASSERT_TRUE(tap(first));
        ASSERT_TRUE(tap(second));
        scheduler.advanceSeconds(0.12);
        animator->landNew();
        scheduler.runDue();
    }
};
