#include "stacks/press/MemberPresses.h"

#include "platform/desktop/windows/WindowStack.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/hover/PileHover.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QSet>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace {

// Below this a window is as good as invisible and clicks seem to reach what lies under it.
constexpr double pileInvisibleOpacity = 0.05;

// Depth first, the widget itself first.
QWidget *findTitleField(QWidget *widget)
{
    if (!widget)
        return nullptr;
    if (widget->inherits("MirvoTitleField"))
        return widget;
    for (QObject *child : widget->children()) {
        if (QWidget *found = findTitleField(qobject_cast<QWidget *>(child)))
            return found;
    }
    return nullptr;
}

} // namespace

bool MemberPresses::isPileFrontObscured(const NoteStack &stack) const
{
    const std::optional<QUuid> front = stack.frontMemberID();
    if (!front || !room.windows.hasNoteWindow(*front))
        return false;
    std::optional<Rect> pile;
    for (const QUuid &noteID : stack.orderedNoteIDs) {
        if (stack.peekedOutIDs.contains(noteID))
            continue;
        if (const std::optional<Rect> frame = room.windows.noteWindowFrame(noteID))
            pile = pile ? pile->united(*frame) : *frame;
    }
    if (!pile)
        return false;
    const std::optional<WindowStack> desktop = room.windows.desktopWindowStack();
    if (!desktop)
        return false;
    QSet<quint64> memberNumbers;
    for (const QUuid &noteID : stack.orderedNoteIDs) {
        if (room.windows.hasNoteWindow(noteID))
            memberNumbers.insert(room.windows.noteWindowNumber(noteID));
    }
    const quint64 frontNumber = room.windows.noteWindowNumber(*front);
    // Topmost first: what comes before the front member lies above it; a front member not
    // listed has nothing known above it.
    const QList<StackedWindow> &listed = desktop->windows();
    const auto frontEntry =
        std::find_if(listed.cbegin(), listed.cend(), [frontNumber](const StackedWindow &window) {
            return window.id == frontNumber;
        });
    if (frontEntry == listed.cend())
        return false;
    for (auto entry = listed.cbegin(); entry != frontEntry; ++entry) {
        const StackedWindow &window = *entry;
        switch (window.kind) {
        case StackedWindow::Kind::Desktop:
            continue;
        case StackedWindow::Kind::Own:
        case StackedWindow::Kind::Ignored:
            // Our chrome and panels stand above the pile by design.
            if (!memberNumbers.contains(window.id))
                continue;
            break;
        case StackedWindow::Kind::Foreign:
            break;
        }
        if (window.layer != 0 || window.opacity <= pileInvisibleOpacity)
            continue;
        if (window.frame.intersects(*pile))
            return true;
    }
    return false;
}

bool MemberPresses::pressIsOnMemberTitle(const QUuid &noteID, const Point &screenPoint)
{
    // Only column heads show their title text in a compressed stack.
    if (const NoteStack *stack = room.registry.stackHolding(noteID);
        stack && stack->isCompressed &&
        !room.registry.pileHover().isColumnHeadMember(noteID, *stack))
        return false;
    const std::optional<Rect> frame = room.windows.noteWindowFrame(noteID);
    if (!frame)
        return false;
    const std::optional<QRectF> title = room.windows.noteVisibleTitleTextRect(noteID);
    // The window's coordinates run down from its top left.
    const QPointF windowPoint(screenPoint.x - frame->minX(), frame->maxY() - screenPoint.y);
    return title && title->contains(windowPoint);
}

QWidget *MemberPresses::memberTitleField(const QUuid &noteID)
{
    if (QWidget *field = room.windows.noteTitleField(noteID))
        return field;
    return findTitleField(room.windows.noteWindowWidget(noteID));
}
