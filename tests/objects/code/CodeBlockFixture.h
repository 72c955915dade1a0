/*
 * Builds the whole environment a hosted code block needs for a test and gives short ways to reach
 * its records, views and undo history. The constructor creates the view first, since the hosting,
 * the theme and the footnotes are all attached through it, and then shows and activates the
 * window. Tests load records through blocks(), act through hosting or mouse events, and call
 * endUndoStep() before reading the undo history.
 */
#pragma once

#include "../../editor/TestFloatingFootnotes.h"
#include "HostStandIns.h"
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "TestKindSlot.h"
#include "objects/code/CodeBlockController.h"
#include "objects/code/CodeBlockHosting.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>

// A note text view in its scroll view, shown offscreen, whose blocks have the note's colours,
// footnotes in memory and user defaults of their own.
struct CodeBlockFixture
{
    CodeBlockFixture()
    {
        area.setWidgetResizable(true);
        area.resize(700, 500);
        view = &newTextView(scheduler);
        area.setWidget(&textEditOf(*view));
        hosting = CodeBlockHosting::of(objectHostOf(*view));
        hosting->controller().setTheme(theme);
        hosting->userDefaults = &defaults;
        standInFootnotes(host(), &footnotes);
        area.show();
        activate();
    }
    // A press on a note that is not the active window only brings it forward.
    void activate()
    {
        // Activation is requested first and waited for, and only then is focus set. The result of
        // the wait is dropped, so a timeout does not fail the test here.
        area.activateWindow();
        (void)QTest::qWaitForWindowActive(&area);
        textEditOf(*view).setFocus();
    }
    // Detaches the footnotes while the view still exists, because the host holds a pointer to a
    // member of this fixture.
    ~CodeBlockFixture() { standInFootnotes(host(), nullptr); }

    void setLayoutWidth(double width)
    {
        const int inset = int(textInsetOf(*view).width());
        // Works back from the wanted text width: the text inset and the scroll area's frame are
        // each added once per side.
        area.resize(int(width) + 2 * inset + 2 * area.frameWidth(), area.height());
    }
    TestKindSlot<FloatingCodeBlock, FloatingCodeBlockView> blocks() const
    {
        return TestKindSlot<FloatingCodeBlock, FloatingCodeBlockView>(objectHostOf(*view));
    }
    FloatingCodeBlockView *viewOf(const QUuid &id) const { return blocks().view(id); }
    const FloatingCodeBlock &record(int index = 0) const { return blocks().records().at(index); }
    NoteHistoryDriver undo() const { return noteHistory(*view); }
    FloatingObjectHost &host() const { return objectHostOf(*view); }

    static FloatingCodeBlock blockAt(double x, double y, double width = 320, double height = 150)
    {
        // A fresh id for every block lets several of them share one note.
        FloatingCodeBlock block;
        block.id = QUuid::createUuid();
        block.x = x;
        block.y = y;
        block.width = width;
        block.height = height;
        return block;
    }
    static FloatingCodeBlock textBlockAt(double x, double y)
    {
        FloatingCodeBlock block = blockAt(x, y);
        block.language = QStringLiteral("Text");
        return block;
    }

    // Lets the event loop wait once, which ends the undo step being collected.
    static void endUndoStep()
    {
        QEventLoop loop;
        // A zero timer fires once the events already queued have been handled, so work posted
        // before this call runs before the loop quits.
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }

    CodeBlockTheme theme{QStringLiteral("FFF8DC"), QStringLiteral("202020")};
    ManualScheduler scheduler;
    // Members are destroyed in reverse order, so the scroll area goes before the scheduler,
    // defaults and footnotes that its view uses.
    MemoryUserDefaults defaults;
    TestFloatingFootnotes footnotes;
    QScrollArea area;
    MirvoTextView *view;
    CodeBlockHosting *hosting;
};
