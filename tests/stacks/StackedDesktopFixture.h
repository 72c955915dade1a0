#pragma once

#include "../windows/WindowsFixture.h"
#include "model/preferences/AppPreferences.h"
#include "widgets/popovers/AnchoredAlert.h"
#include "windows/manager/NoteViewModel.h"
#include "windows/placement/DisplayRecovery.h"
#include "windows/window/NoteChromeState.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <algorithm>
#include <functional>

class GlobalPressMonitor;
class QUndoStack;
class SpringServices;

// A window manager on a temporary store whose stacks are the real controller, made on first use
// as the application makes it; for tests that reach the stacks only through the windows.
class StackedDesktopFixture : public WindowsFixture
{
protected:
    // `alsoAdjust` puts in the test's own shell hooks.
    TestDesktop &startStacks(std::function<void(TestShell &)> alsoAdjust = {});
    // The bubbles, the Spring and the fan bubble as the window manager asks them.
    SpringServices &springServices();

    // The displays change to these and the window manager hears of it.
    void changeScreens(QList<ScreenInfo> connected)
    {
        screens.screens = std::move(connected);
        desktop->room<DisplayRecovery>().handleScreenParametersChange();
    }
    void setReturnHome(bool on)
    {
        AppPreferences preferences = store->preferences();
        preferences.returnNotesToDisplayOnReconnect = on;
        store->setPreferences(preferences);
    }

    // The notes seeded and the stacks started; the launch opens the windows a few at a time.
    void openNotes(const QList<NoteRecord> &records)
    {
        seedNotes(records);
        startStacks();
        const auto allOpen = [&] {
            return std::ranges::all_of(
                records, [this](const NoteRecord &record) { return hasWindow(record.id); });
        };
        for (int turn = 0; turn < 50 && !allOpen(); ++turn)
            scheduler.advanceSeconds(0.1);
        ASSERT_TRUE(allOpen());
    }

    // The "Stack is full" notice on screen, if any.
    static QMessageBox *shownCapacityNotice()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == u"stackCapacityNotice" && widget->isVisible())
                return qobject_cast<QMessageBox *>(widget);
        }
        return nullptr;
    }

    // Whether the note's window is open and the window system has exposed it.
    bool noteWindowExposed(const QUuid &noteID);

    // The note's window as the stacks ask of it, for tests that need nothing else of their
    // window services: open, placed at once, its native id, shown, ordered front or out,
    // opened, closed keeping its note, its title field, whether its context popover shows and
    // its title close button revealed; and any window's alpha as the stacks set it. Then what
    // fewer tests ask: the open windows' notes, a window's level, its title band's height and
    // badge row's width, where its keyboard is, its content cover shown, its peeked-out close
    // menu, the key note window's undo stack, a chrome panel's collection bits and a close that
    // keeps no fade.
    bool hasWindow(const QUuid &noteID) const { return desktop->window(noteID) != nullptr; }
    void placeWindow(const QUuid &noteID, const Rect &frame);
    quint64 windowNumber(const QUuid &noteID) const;
    bool isWindowVisible(const QUuid &noteID) const;
    void orderWindowFront(const QUuid &noteID);
    void orderWindowOut(const QUuid &noteID);
    bool openWindow(const QUuid &noteID);
    void closeWindowKeepingNote(const QUuid &noteID);
    QWidget *titleField(const QUuid &noteID);
    bool isContextPopoverShown(const QUuid &noteID) const;
    void revealTitleCloseButton(const QUuid &noteID, double seconds);
    void setWindowAlpha(QWidget &window, double alpha);
    QList<QUuid> windowNoteIDs() const;
    std::optional<int> windowLevel(const QUuid &noteID) const;
    std::optional<double> titleBandHeight(const QUuid &noteID) const;
    double titleBadgeRowWidth(const QUuid &noteID) const;
    bool textViewHasKeyboard(const QUuid &noteID) const;
    bool windowHoldsOwnKeyboard(const QUuid &noteID) const;
    void showContentCover(const QUuid &noteID);
    void showPeekedCloseMenu(const QUuid &noteID);
    QUndoStack *keyNoteUndoStack() const;
    quint64 chromePanelCollectionBehavior(const QWidget &panel) const;
    void setChromePanelCollectionBehavior(QWidget &panel, quint64 behavior);
    void closeWindowNow(const QUuid &noteID);

    // A window-modal alert over a note window, as the program shows its questions.
    static QPointer<QMessageBox> showSheetOver(QWidget &window)
    {
        QPointer<QMessageBox> box = AnchoredAlert::make(AlertRequest{});
        AnchoredAlert::begin(box, QPoint(150, 150), &window, [](int) {});
        EXPECT_TRUE(processEventsUntil([box] { return box && box->isVisible(); }));
        return box;
    }

    // The sheet answered; it deletes itself.
    static void closeSheet(const QPointer<QMessageBox> &sheet)
    {
        sheet->done(0);
        ASSERT_TRUE(processEventsUntil([sheet] { return !sheet || !sheet->isVisible(); }));
    }

    // The window stands at the frame without the stacks judging the move, as when something
    // they do not hear moved it: a member's move they hear is a drag off its pile.
    void moveWindowUnheard(const QUuid &noteID, const Rect &frame);

    int membershipRevision(const QUuid &noteID);

    // The shell's monitor of presses and pointer motion, when the test lends one before the
    // stacks start.
    GlobalPressMonitor *pressMonitor = nullptr;
};
