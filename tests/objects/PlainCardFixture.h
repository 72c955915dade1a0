#pragma once

#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "TestKindSlot.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

// A note text view in its scroll view, shown offscreen, with one kind's hosting as installed.
template<class Hosting> struct PlainCardFixture
{
    PlainCardFixture()
    {
        area.setWidgetResizable(true);
        area.resize(600, 400);
        area.setWidget(&textEditOf(*view));
        area.show();
        textEditOf(*view).setFocus();
    }

    void setLayoutWidth(double width)
    {
        const int inset = int(textInsetOf(*view).width());
        area.resize(int(width) + 2 * inset + 2 * area.frameWidth(), area.height());
    }
    NoteHistoryDriver undo() const { return noteHistory(*view); }
    FloatingObjectHost &host() const { return objectHostOf(*view); }
    QWidget *viewport() const { return textEditOf(*view).viewport(); }

    // Lets the event loop wait once, which ends the undo step being collected.
    static void endUndoStep()
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }

    ManualScheduler scheduler;
    QScrollArea area;
    MirvoTextView *view = &newTextView(scheduler);
    Hosting &hosting = *Hosting::of(host());
    TestKindSlotOf<typename Hosting::Slot> slot{host()};
};
