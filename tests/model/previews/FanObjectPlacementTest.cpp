/*
 * Checks where a note's floating objects end up on a card and how much room they take from the
 * text. Most tests put objects with chosen stored values into a NoteRecord and read the resulting
 * rectangles through bodies or onlyRect; stored positions become local ones by subtracting the
 * origin (21, 30). They cover the order of kinds, size limits, unusable numbers and objects left
 * out. The last test works on bare rectangles and needs no note.
 */
#include "NoteRecordTestSupport.h"
#include "model/previews/fan/FanObjectPlacement.h"

#include <cmath>
#include <limits>
#include <numbers>

using namespace NoteTesting;
using FanObjectPlacement::ReconstructedObjectBody;

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
const Point origin{21, 30};

QList<ReconstructedObjectBody> bodies(const NoteRecord &note, double width = 300)
{
    return FanObjectPlacement::reconstructedBodies(note, width, origin);
}

// A wrong count is reported but does not stop the test, so an empty list has to be caught here
// before first() is called on it.
Rect onlyRect(const NoteRecord &note, double width = 300)
{
    const auto placed = bodies(note, width);
    EXPECT_EQ(placed.size(), 1);
    return placed.isEmpty() ? Rect() : placed.first().rect;
}

// Scaling and turning leave rounding errors, so the sides are compared with a small tolerance
// instead of exactly.
void expectRect(const Rect &actual, const Rect &expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

} // namespace

TEST(FanObjectPlacementTest, KindsInTheirFixedOrder)
{
    NoteRecord note;
    EXPECT_TRUE(bodies(note).isEmpty());
    note.floatingTables.append(FloatingTable());
    note.floatingTables.last().id = uuid(1);
    note.floatingImages.append(FloatingImage());
    note.floatingImages.last().id = uuid(2);
    FloatingDivider divider;
    divider.id = uuid(3);
    note.floatingDividers.append(divider);
    FloatingFileAttachment file;
    file.id = uuid(4);
    note.floatingFileAttachments.append(file);
    QList<QUuid> ids;
    for (const auto &body : bodies(note))
        ids.append(body.objectID);
    // The result follows the kind, not the order of adding: divider, image, file, table, although
    // the table was added first.
    EXPECT_EQ(ids, (QList<QUuid>{uuid(3), uuid(2), uuid(4), uuid(1)}));
}

TEST(FanObjectPlacementTest, SizesByKind)
{
    {
        NoteRecord note; // a divider without x or width spans the column, 20 below its y
        FloatingDivider divider;
        divider.y = 100;
        note.floatingDividers.append(divider);
        // y is 100 - 30 + 20 = 90.
        expectRect(onlyRect(note), Rect(0, 90, 300, 8));
    }
    {
        NoteRecord note; // images: narrowed to B + 18, widened to min(B, 60)
        FloatingImage wide;
        wide.x = 21;
        wide.y = 30;
        wide.widthPoints = 1000;
        wide.naturalWidth = 400;
        wide.naturalHeight = 200;
        note.floatingImages = {wide};
        // The column B is 300, so a stored width of 1000 is cut to 318, and the height follows the
        // natural ratio: 318 * 200 / 400 = 159.
        expectRect(onlyRect(note), Rect(0, 0, 318, 159));
        note.floatingImages.first().widthPoints = 2;
        EXPECT_DOUBLE_EQ(onlyRect(note).width(), 60);
        note.floatingImages.first().cropRect = Rect(0, 0, 0.5, 0.5);
        // The crop is in fractions of the image: half of 400 by 200 is 200 by 100, which gives a
        // height of 30 at a width of 60.
        EXPECT_DOUBLE_EQ(onlyRect(note).height(), 60 * 100.0 / 200.0);
        note.floatingImages.first().cropRect.reset();
        note.floatingImages.first().naturalHeight = 0;
        // Without a natural height there is no ratio to work from, and the image gets no body at
        // all.
        EXPECT_TRUE(bodies(note).isEmpty());
    }
    {
        NoteRecord note; // a shape turned 90 degrees keeps its centre
        FloatingShape shape;
        shape.x = 121;
        shape.y = 130;
        shape.width = 100;
        shape.height = 50;
        shape.rotation = std::numbers::pi / 2;
        note.floatingShapes = {shape};
        // Unturned, the shape would lie at (100, 100) with size 100 by 50 and its centre at (150,
        // 125). The turn swaps the sides around that centre, so the left edge is 150 - 25 and the
        // top 125 - 50.
        expectRect(onlyRect(note), Rect(125, 75, 50, 100));
        note.floatingShapes.first().isBehindText = true;
        FloatingTextBox behind;
        behind.isBehindText = true;
        note.floatingTextBoxes = {behind};
        // Objects behind the text get no body, neither the shape nor the text box.
        EXPECT_TRUE(bodies(note).isEmpty());
    }
    {
        NoteRecord note; // empty checklists and tables
        note.floatingChecklists = {FloatingChecklist()};
        note.floatingChecklists.first().items.clear();
        note.floatingTables = {FloatingTable()};
        note.floatingTables.first().rows.clear();
        const auto placed = bodies(note);
        ASSERT_EQ(placed.size(), 2);
        // Without any items or rows, both still keep a height of their own: 72 for the checklist
        // and 56 for the table.
        EXPECT_EQ(placed[0].rect.height(), 72);
        EXPECT_EQ(placed[1].rect.height(), 56);
    }
}

TEST(FanObjectPlacementTest, WidgetsScaleAndStayNearTheColumn)
{
    // The base size is 184 by 110. A scale of 10 stops at the column plus 18, with the height kept
    // in ratio; 0.1 is raised to 0.75, giving 138 by 82.5; NaN counts as 1.
    struct Case
    {
        double scale;
        double width;
        double height;
    } clickers[] = {{10, 318, 318 * 110.0 / 184.0}, {notANumber, 184, 110}, {0.1, 138, 82.5}};
    for (const Case &c : clickers) {
        NoteRecord note;
        FloatingClicker clicker;
        clicker.scale = c.scale;
        clicker.x = 21;
        note.floatingClickers = {clicker};
        const Rect rect = onlyRect(note);
        EXPECT_NEAR(rect.width(), c.width, 1e-9) << c.scale;
        EXPECT_NEAR(rect.height(), c.height, 1e-9) << c.scale;
    }
    {
        NoteRecord note; // the timer's smallest scale is 0.8
        FloatingFocusTimer timer;
        timer.scale = 0.5;
        note.floatingFocusTimers = {timer};
        const Rect rect = onlyRect(note, 400);
        EXPECT_NEAR(rect.width() / 2, 81.396, 1e-9);
        EXPECT_NEAR(rect.height(), 179.0712, 1e-9);
    }
    {
        NoteRecord note; // progress 176 wide at least, always 122 high
        FloatingProgress progress;
        progress.width = 50;
        note.floatingProgress = {progress};
        EXPECT_EQ(onlyRect(note).size, (Size{176, 122}));
    }
    {
        NoteRecord note; // pulled back from far right and far left
        FloatingCountdown countdown;
        countdown.x = 5000;
        note.floatingCountdowns = {countdown};
        // A widget may stick out of the column by 9 on either side, from -9 to 309 here, which is
        // exactly the 318 that the widest one can take.
        EXPECT_DOUBLE_EQ(onlyRect(note).maxX(), 309);
        note.floatingCountdowns.first().x = -5000;
        EXPECT_DOUBLE_EQ(onlyRect(note).minX(), -9);
    }
}

TEST(FanObjectPlacementTest, UnusableStoredValuesAreLeftOutOrHeld)
{
    NoteRecord note;
    FloatingTextBox box;
    box.x = notANumber;
    note.floatingTextBoxes.append(box);
    box.x = 0;
    box.height = std::numeric_limits<double>::infinity();
    note.floatingTextBoxes.append(box);
    FloatingImage image;
    image.widthPoints = notANumber;
    note.floatingImages.append(image);
    FloatingClicker clicker;
    clicker.x = notANumber;
    note.floatingClickers.append(clicker);
    // One unusable position or size is enough to leave an object out. This differs from a NaN
    // scale, which falls back to 1.
    EXPECT_TRUE(bodies(note).isEmpty());

    note = NoteRecord();
    box.height = 100;
    box.x = 1e300;
    box.y = -1e300;
    note.floatingTextBoxes.append(box);
    const Rect held = onlyRect(note);
    // Finite but huge positions are held at a million either way before the origin is subtracted,
    // so the results are 999,979 and -1,000,030.
    EXPECT_EQ(held.x(), 1'000'000 - origin.x);
    EXPECT_EQ(held.y(), -1'000'000 - origin.y);
}

// The band adds 8 beside and below the object and reaches to the column edge on the side with less
// room, leaving the other side to the text. With equal room of 92 on both sides, in the second
// case, the text keeps the right. When neither side has enough, as with 17 or 32 left on each, the
// band spans the whole column.
TEST(FanObjectPlacementTest, TextExclusionBands)
{
    struct Case
    {
        Rect object;
        double bodyWidth;
        // A small gap above the object is closed as well: at y 20 the band starts at 0 and is 20 +
        // 50 + 8 = 78 high, while at y 50 it starts at the object's top.
        Rect band;
    } cases[] = {
        {Rect(0, 50, 100, 50), 300, Rect(0, 50, 108, 58)},
        {Rect(100, 50, 100, 50), 300, Rect(0, 50, 208, 58)},
        {Rect(200, 50, 100, 50), 300, Rect(192, 50, 108, 58)},
        {Rect(190, 50, 100, 50), 300, Rect(182, 50, 118, 58)},
        {Rect(25, 50, 250, 50), 300, Rect(0, 50, 300, 58)},
        {Rect(40, 50, 70, 50), 150, Rect(0, 50, 150, 58)},
        {Rect(0, 10, 100, 50), 300, Rect(0, 0, 108, 68)},
        {Rect(0, 20, 100, 50), 300, Rect(0, 0, 108, 78)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FanObjectPlacement::textExclusionRect(c.object, c.bodyWidth), c.band)
            << c.object.x() << " " << c.object.y();
}
