/*
 * Reaches the stack controller's features through its registry, looked up afresh on each call, and
 * adds further stacks to it. A successful start() must come first, since windows is null until
 * then.
 */
#include "BenchStackDesktop.h"

#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"

StackRegistry &BenchStackDesktop::stacks()
{
    return *AppStacks::stackRegistry(windows->stack());
}

StackDrops &BenchStackDesktop::stackDrops()
{
    return stacks().stackDrops();
}

PileHover &BenchStackDesktop::pileHover()
{
    return stacks().pileHover();
}

MemberPresses &BenchStackDesktop::memberPresses()
{
    return stacks().memberPresses();
}

StackTitleTaps &BenchStackDesktop::stackTitleTaps()
{
    return stacks().stackTitleTaps();
}

NoteStack &BenchStackDesktop::registerStack(const QList<NoteRecord> &notes)
{
    // Registering gives the stack to the controller.
    auto *stack = new NoteStack(Identifier::make(), windows->windowsForStacks());
    for (const NoteRecord &note : notes)
        stack->orderedNoteIDs.append(note.id);
    stacks().registerStack(stack);
    // The whole layout is copied, extended and set back, so frames already there stay; a repeated
    // note id takes the new frame.
    QHash<QUuid, Rect> layout = stacks().layout();
    layout.insert(layoutOf(notes));
    stacks().setLayout(std::move(layout));
    return *stack;
}
