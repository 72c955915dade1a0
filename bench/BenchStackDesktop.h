#pragma once

#include "../tests/support/TestDesktop.h"
#include "../tests/support/TestShell.h"
#include "BenchNoteStore.h"
#include "model/values/Identifier.h"
#include "platform/input/PointerButtons.h"
#include "stacks/AppStacks.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/window/reach/NoteWindowLends.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <memory>

class MemberPresses;
class NoteStack;
class PileHover;
class StackDrops;
class StackRegistry;
class StackTitleTaps;

// A window manager with a real stack controller over a bench store, every note's window open
// and reading a held primary button; `start` is false when a note has no window.
struct BenchStackDesktop
{
    // An open note with this text and frame, viewed long ago.
    static NoteRecord openNote(const QString &text, const Rect &frame)
    {
        NoteRecord note;
        note.id = Identifier::make();
        note.text = text;
        note.frame = frame;
        note.isOpen = true;
        note.lastViewedAt = Date(600000000);
        return note;
    }

    static QHash<QUuid, Rect> layoutOf(const QList<NoteRecord> &notes)
    {
        QHash<QUuid, Rect> layout;
        for (const NoteRecord &note : notes)
            layout.insert(note.id, note.frame);
        return layout;
    }

    class HeldButton final : public PointerButtons
    {
    public:
        bool primaryButtonPressed() const override { return true; }
    };

    BenchNoteStore bench;
    HeldButton button;
    std::unique_ptr<TestDesktop> windows;

    bool start(const QList<NoteRecord> &notes, const std::function<void(TestShell &)> &lend = {})
    {
        if (!bench.start(notes))
            return false;
        windows = std::make_unique<TestDesktop>(
            *bench.store, bench.scheduler, bench.defaults, [&lend](TestShell &shell) {
                if (lend)
                    lend(shell);
                shell.stacks.makeStackController = AppStacks::stackControllerMaker();
            });
        windows->start();
        const auto allOpen = [&] {
            return std::all_of(notes.cbegin(), notes.cend(),
                               [&](const NoteRecord &note) { return windows->window(note.id); });
        };
        for (int turn = 0; turn < 100 && !allOpen(); ++turn) {
            bench.scheduler.advanceSeconds(0.1);
            QCoreApplication::processEvents();
        }
        if (!allOpen())
            return false;
        for (const NoteRecord &note : notes)
            lendPointerButtons(*windows->window(note.id), button);
        return true;
    }

    // The stacks as their features reach them: the controller is their registry too
    // (BenchStackDesktop.cpp). A bench that reaches into a stack includes its header itself.
    StackRegistry &stacks();
    // The features a bench drives, for benches that need no more of the registry.
    StackDrops &stackDrops();
    PileHover &pileHover();
    MemberPresses &memberPresses();
    StackTitleTaps &stackTitleTaps();

    // The notes as one more registered stack, front first, laid out at their saved frames.
    NoteStack &registerStack(const QList<NoteRecord> &notes);
};
