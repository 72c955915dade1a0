#pragma once

#include "FakeStackHoverEnvironment.h"
#include "FakeWindowStackProbe.h"
#include "StacksFixture.h"
#include "TestShell.h"
#include "editor/host/NoteWindowHost.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/hover/PileHover.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"

// A pile in two columns on the real controller, in stack order front, head, middle, back: the
// front note with two buried members behind it at the left, another column's head at the
// right. Each window shows a 20-point title band. The window stack and whether the program is
// active are the test's.
class HoverHitFixture : public StacksFixture
{
protected:
    static constexpr double titleBand = 20;

    // Tops at 500, 500, 530 and 570.
    NoteRecord front = note(QStringLiteral("front"), {100, 100, 300, 400});
    NoteRecord head = note(QStringLiteral("head"), {500, 100, 300, 400});
    NoteRecord middle = note(QStringLiteral("middle"), {100, 130, 300, 400});
    NoteRecord back = note(QStringLiteral("back"), {100, 170, 300, 400});

    NoteStack *startPile()
    {
        const QList<NoteRecord> members = {front, head, middle, back};
        seedNotes(members);
        startStacks([this](TestShell &shell) { shell.windowOrder.windowStackProbe = &probe; });
        controller().pileHover().setHoverEnvironment(&environment);
        QList<std::pair<QUuid, Rect>> pile;
        for (const NoteRecord &record : members) {
            EXPECT_TRUE(noteWindowExposed(record.id));
            NoteWindowHost::of(desktop->windowWidget(record.id))->setTitleBandHeight(titleBand);
            pile.append({record.id, record.frame});
        }
        return stackAt(pile);
    }

    StackedWindow listed(const QUuid &noteID) const
    {
        return {windowNumber(noteID), StackedWindow::Kind::Own, *desktop->noteWindowFrame(noteID)};
    }
    // The members as the window system stacks them, front first.
    QList<StackedWindow> pileWindows() const
    {
        return {listed(front.id), listed(head.id), listed(middle.id), listed(back.id)};
    }

    FakeWindowStackProbe probe;
    FakeStackHoverEnvironment environment;
};
