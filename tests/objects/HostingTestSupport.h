#pragma once

#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "model/objects/cards/FloatingClicker.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>

template<class Record> Record testRecordAt(double x, double y)
{
    Record record;
    record.id = QUuid::createUuid();
    record.x = x;
    record.y = y;
    return record;
}

inline FloatingClicker testClicker(double x, double y)
{
    FloatingClicker clicker;
    clicker.id = QUuid::createUuid();
    clicker.x = x;
    clicker.y = y;
    return clicker;
}

// A note text view in its scroll view, shown offscreen with the focus, its kinds as installed:
// what the kinds' fixtures start from without compiling the slot template.
class NoteTextViewFixture
{
public:
    NoteTextViewFixture()
    {
        area.setWidgetResizable(true);
        area.resize(400, 300);
        view = &newTextView(scheduler);
        area.setWidget(&textEditOf(*view));
        area.show();
        textEditOf(*view).setFocus();
    }

    NoteHistoryDriver undo() const { return noteHistory(*view); }
    FloatingObjectHost &host() const { return objectHostOf(*view); }

    ManualScheduler scheduler;
    QScrollArea area;
    MirvoTextView *view;
};

// Lets the event loop wait once, which ends the undo step being collected.
inline void endHostingUndoStep()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}
