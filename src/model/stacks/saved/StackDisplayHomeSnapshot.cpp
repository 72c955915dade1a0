/*
 * Works out where a stack's stored frames belong after the displays changed. It first checks that
 * the displays the frames lay on are still there, then derives one offset from the box around the
 * pile and adds it to the frames.
 */
#include "model/stacks/saved/StackDisplayHomeSnapshot.h"

#include <algorithm>

namespace {

Rect unionOf(const StackDisplayHomeSnapshot::Frames &frames)
{
    // Starts as none so that only real frames shape the box: frames from x 100 to 300 and 400 to
    // 600 give one from 100 to 600, 500 wide.
    std::optional<Rect> united;
    for (const Rect &frame : frames) {
        if (!united) {
            united = frame.standardized();
            continue;
        }
        const double minX = std::min(united->minX(), frame.minX());
        const double minY = std::min(united->minY(), frame.minY());
        united = Rect(minX, minY, std::max(united->maxX(), frame.maxX()) - minX,
                      std::max(united->maxY(), frame.maxY()) - minY);
    }
    return united.value_or(Rect());
}

Rect moved(const Rect &frame, const std::optional<Point> &offset)
{
    return offset ? frame.offsetBy(offset->x, offset->y) : frame;
}

} // namespace

std::optional<StackDisplayHomeSnapshot::Relocated>
StackDisplayHomeSnapshot::relocatedFrames(const Displays &currentScreens,
                                          const DisplayRules &rules) const
{
    QList<quint32> numbers = screenFrames.keys();
    // Hash keys come in no fixed order. Sorting makes the screen list the same each time, and
    // building it from `numbers` lets an index into one serve the other.
    std::sort(numbers.begin(), numbers.end());
    QList<Rect> storedScreens;
    for (quint32 number : numbers)
        storedScreens.append(screenFrames.value(number));

    const QList<Rect> frames = columnFrames.values() + peekFrames.values();
    for (const Rect &frame : frames) {
        const std::optional<qsizetype> index = rules.screenIndexForFrame(storedScreens, frame);
        // A single frame on a missing display refuses the whole stack before anything is moved; a
        // frame that matches no screen does not.
        if (index && *index >= 0 && *index < numbers.size() &&
            !currentScreens.contains(numbers.at(*index)))
            return std::nullopt;
    }

    const std::optional<Point> columnOffset =
        rules.displayOffset(unionOf(columnFrames), screenFrames, currentScreens);
    Relocated relocated;
    for (auto it = columnFrames.cbegin(); it != columnFrames.cend(); ++it)
        relocated.columnFrames.insert(it.key(), moved(it.value(), columnOffset));
    for (auto it = peekFrames.cbegin(); it != peekFrames.cend(); ++it) {
        // Peeked members not dragged share the pile's offset and so keep their place beside it.
        const std::optional<Point> offset =
            dragPoppedIDs.contains(it.key())
                ? rules.displayOffset(it.value(), screenFrames, currentScreens)
                : columnOffset;
        relocated.peekFrames.insert(it.key(), moved(it.value(), offset));
    }
    return relocated;
}
