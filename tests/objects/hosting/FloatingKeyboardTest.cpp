/*
 * Checks the rules behind keyboard control of floating objects: which object comes next, and what
 * a key press means. Each key test builds an event in memory and passes it straight to a function
 * in FloatingKeyboard, so no widget or focus is involved. The answers are optionals, where an
 * empty one means the key is not for that function. The sorting tests use a small type of their
 * own and read the resulting order as a string of letters.
 */
#include "objects/hosting/input/FloatingKeyboard.h"

#include <QtGui/QKeyEvent>
#include <gtest/gtest.h>

namespace {

// The event carries no text, so the functions under test can only go by key, modifiers and the
// repeat flag.
QKeyEvent press(int key, Qt::KeyboardModifiers modifiers = {}, bool repeat = false)
{
    return QKeyEvent(QEvent::KeyPress, key, modifiers, QString(), repeat);
}

// A frame with a one-letter label, so that an expected order can be written as a short string such
// as "ba".
struct Placed
{
    char name;
    Rect frame;
};

QString namesOf(const QList<Placed> &items)
{
    QString names;
    for (const Placed &item : items)
        names.append(QLatin1Char(item.name));
    return names;
}

// Takes the list by value because the sort works in place. The caller's list keeps its order and
// can still be compared with the result.
QString sortedNames(QList<Placed> items)
{
    FloatingKeyboard::sortInReadingOrder(items, [](const Placed &p) { return p.frame; });
    return namesOf(items);
}

} // namespace

TEST(FloatingKeyboardTest, ReadingOrderGoesByRowThenLeftToRightAndKeepsTies)
{
    // Tops 0.5 apart share a row: the left one first, though it is lower.
    EXPECT_EQ(sortedNames({{'a', {50, 0, 10, 10}}, {'b', {0, 0.5, 10, 10}}}), "ba");
    // Tops 1.5 apart: the higher first, whatever x.
    EXPECT_EQ(sortedNames({{'a', {0, 1.5, 10, 10}}, {'b', {50, 0, 10, 10}}}), "ba");
    // Equal origins keep the order they were listed in.
    EXPECT_EQ(sortedNames({{'i', {5, 5, 10, 10}}, {'s', {5, 5, 80, 80}}}), "is");
    // The same pair listed the other way round. Together the two checks rule out size as a
    // tie-breaker: 10 and 80 wide come out in whichever order they went in.
    EXPECT_EQ(sortedNames({{'s', {5, 5, 80, 80}}, {'i', {5, 5, 10, 10}}}), "si");
}

// A comparison that is not a strict weak ordering is undefined behaviour in std::sort, so the row
// rule cannot simply be handed to it pair by pair.
TEST(FloatingKeyboardTest, ChainedRowsThatNoStrictOrderingAllowsStillSortSafely)
{
    // A shares a row with B, B with C, but C lies below A: no strict weak ordering exists.
    const QList<Placed> chain{{'A', {10, 0, 1, 1}}, {'B', {5, 0.8, 1, 1}}, {'C', {0, 1.6, 1, 1}}};
    // Taken in pairs, B goes before A (x 5 < 10), C before B (x 0 < 5) and A before C (tops 1.6
    // apart), which is a circle. "BAC" keeps A and B as one row, left to right, and puts C below
    // them, giving up only C before B.
    EXPECT_EQ(sortedNames(chain), "BAC");
    // Many such chains at once stay a permutation of the input.
    QList<Placed> many;
    // Tops cycle through seven levels from 0 to 4.8, each 0.8 below the last, so neighbouring
    // levels share a row and levels further apart do not.
    for (int i = 0; i < 200; ++i)
        many.append({char('a' + i % 26), {double((i * 37) % 50), (i % 7) * 0.8, 1, 1}});
    QString before = namesOf(many);
    QString after = sortedNames(many);
    // Letters repeat after 26 items, so both strings are put in letter order and compared by their
    // counts. That shows no item was lost or doubled without claiming one right order.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
}

TEST(FloatingKeyboardTest, FocusKeysAreAltOrCtrlTabAloneWithShiftGoingBack)
{
    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        // 1 goes forward, -1 goes back, and nullopt means the press is not a focus key.
        std::optional<int> step;
    } cases[] = {
        {Qt::Key_Tab, Qt::AltModifier, 1},
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_Backtab, Qt::AltModifier | Qt::ShiftModifier, -1},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
        {Qt::Key_Tab, Qt::AltModifier | Qt::ShiftModifier, -1},
        {Qt::Key_Tab, Qt::NoModifier, std::nullopt},
        {Qt::Key_Backtab, Qt::ShiftModifier, std::nullopt},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier, std::nullopt},
        {Qt::Key_Tab, Qt::AltModifier | Qt::MetaModifier, std::nullopt},
        {Qt::Key_Space, Qt::AltModifier, std::nullopt},
    };
    for (const auto &c : cases) {
        const QKeyEvent event = press(c.key, c.modifiers);
        // Every row fails at this same line, so the key and modifiers are added to tell which row
        // it was.
        EXPECT_EQ(FloatingKeyboard::focusStep(event), c.step) << c.key << " " << c.modifiers;
    }
}

TEST(FloatingKeyboardTest, ActivationAndNudgeKeys)
{
    using FloatingKeyboard::Activation;
    EXPECT_EQ(FloatingKeyboard::activation(press(Qt::Key_Return)), Activation::Open);
    EXPECT_EQ(FloatingKeyboard::activation(press(Qt::Key_Return, Qt::ShiftModifier)),
              Activation::Open);
    // The keypad's Enter arrives with KeypadModifier set, so that flag must not count as a
    // modifier that blocks activation.
    EXPECT_EQ(FloatingKeyboard::activation(press(Qt::Key_Enter, Qt::KeypadModifier)),
              Activation::Open);
    EXPECT_EQ(FloatingKeyboard::activation(press(Qt::Key_Space, Qt::ShiftModifier)),
              Activation::Preview);
    // One of these modifiers is enough to turn Return away. The check is for an empty answer, not
    // for a certain Activation.
    for (const auto modifier : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier})
        EXPECT_FALSE(FloatingKeyboard::activation(press(Qt::Key_Return, modifier)));

    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        // The expected move, with y growing downwards: Shift+Down is {0, 10}, ten times the plain
        // step.
        std::optional<Point> step;
    } nudges[] = {
        {Qt::Key_Right, {}, Point{1, 0}},
        {Qt::Key_Right, Qt::ShiftModifier, Point{10, 0}},
        {Qt::Key_Left, Qt::KeypadModifier, Point{-1, 0}},
        {Qt::Key_Up, {}, Point{0, -1}},
        {Qt::Key_Down, Qt::ShiftModifier, Point{0, 10}},
        {Qt::Key_Right, Qt::ControlModifier, std::nullopt},
        {Qt::Key_Right, Qt::AltModifier, std::nullopt},
        {Qt::Key_Right, Qt::MetaModifier, std::nullopt},
        {Qt::Key_Home, {}, std::nullopt},
    };
    for (const auto &c : nudges) {
        const auto nudge = FloatingKeyboard::nudge(press(c.key, c.modifiers));
        // Only the step is compared, so a missing nudge becomes nullopt and can be matched against
        // the rows that expect none.
        EXPECT_EQ(nudge ? std::optional(nudge->step) : std::nullopt, c.step) << c.key;
    }
    // The rows above are all first presses. This one sets the repeat flag and checks that the
    // nudge passes it on.
    EXPECT_TRUE(FloatingKeyboard::nudge(press(Qt::Key_Down, {}, true))->isRepeat);
}
