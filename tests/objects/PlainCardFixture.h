#pragma once

#include "NoteHistoryDriver.h"
#include "TestKindSlot.h"
#include "editor/textview/MirvoTextView.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QScrollArea>
#include <gtest/gtest.h>

// A note text view in its scroll view, shown offscreen, with one kind's hosting as installed.
template<class Hosting> struct PlainCardFixture
{
    PlainCardFixture()
    {
        area.setWidgetResizable(true);
        area.resize(600, 400);
        view->setScheduler(scheduler);
        area.setWidget(view);
        area.show();
        view->setFocus();
    }

    void setLayoutWidth(double width)
    {
        const int inset = int(view->textContainerInset().width());
        area.resize(int(width) + 2 * inset + 2 * area.frameWidth(), area.height());
    }
    NoteHistoryDriver undo() const { return NoteHistoryDriver(*view->mirvoUndoManager()); }
    FloatingObjectHost &host() const { return view->floatingObjectHost(); }
    QWidget *viewport() const { return view->viewport(); }

    // Lets the event loop wait once, which ends the undo step being collected.
    static void endUndoStep()
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }

    ManualScheduler scheduler;
    QScrollArea area;
    MirvoTextView *view = new MirvoTextView;
    Hosting &hosting = *Hosting::of(view->floatingObjectHost());
    TestKindSlotOf<typename Hosting::Slot> slot{host()};
};
