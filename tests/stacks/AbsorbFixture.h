#pragma once

#include "DropFixture.h"
#include "GlowPanelRuns.h"
#include "StackTestDesktops.h"
#include "TestShell.h"
#include "platform/desktop/windows/RecordingWindowStacking.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/chrome/StackGlowPanel.h"
#include "stacks/drop/StackDrops.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/window/reach/NoteWindowLends.h"

// A whole stack dragged over loose notes and other stacks through the real controller, on wide
// notes whose overlaps come out exact. The dragged stack's windows lie out of the way; each
// scan is given the frame its moved pile covers, as the drag's steps give it.
class AbsorbFixture : public DropFixture
{
protected:
    // The dragged pile's members, and a loose note and another stack's two members beside it.
    NoteRecord a = note(QStringLiteral("a"), {2000, 1000, 1000, 300});
    NoteRecord b = note(QStringLiteral("b"), {2000, 1000, 1000, 300});
    NoteRecord loose = note(QStringLiteral("loose"), {0, 100, 1000, 300});
    NoteRecord front = note(QStringLiteral("front"), {0, 600, 1000, 300});
    NoteRecord back = note(QStringLiteral("back"), {0, 600, 1000, 300});
    RecordingWindowStacking stacking;
    StackTestDesktops desktops;
    NoteStack *dragged = nullptr;

    void SetUp() override
    {
        DropFixture::SetUp();
        startDrops({a, b, loose, front, back},
                   [this](TestShell &shell) { shell.windowOrder.windowStacking = &stacking; });
        for (const QUuid &id : desktop->openWindowIDs())
            lendVirtualDesktops(window(id), desktops);
        dragged = stackAt({{a.id, a.frame}, {b.id, b.frame}});
        listNotesOnScreen({a.id, b.id, loose.id, front.id, back.id});
        // Away from 0, which asks for a scan at once.
        scheduler.advanceSeconds(1);
    }

    NoteStack *otherStack() { return stackAt({{front.id, front.frame}, {back.id, back.frame}}); }

    // The pile moved to cover `frame`, a full scan's interval after the last.
    void scanAt(const Rect &frame)
    {
        scheduler.advanceSeconds(0.07);
        controller().stackDrops().scanStackAbsorbTarget(*dragged, frame);
    }

    // A frame the size of the notes `dx` right and `dy` up of `target`'s: it covers
    // (1 - dx / 1000) (1 - dy / 300) of it.
    static Rect shifted(const NoteRecord &target, double dx, double dy = 0)
    {
        return target.frame.offsetBy(dx, dy);
    }

    // Notes of a stack without windows, as far as its count goes.
    static QList<QUuid> unopened(int count)
    {
        QList<QUuid> ids;
        for (int i = 0; i < count; ++i)
            ids.append(QUuid::createUuid());
        return ids;
    }

    NoteStackAbsorbState &absorb() { return dragged->absorb; }
    StackGlowPanel *glow() { return absorb().absorbGlowPanel; }

};
