/*
 * Exercises the popover's colour row, its pickers and the theme list against the fixture's store
 * and desktop instead of a fake host. Input goes in through the widgets, the popover room or the
 * store, and results are read back from the stored note, the undo history and the widgets. A
 * change to the store reaches the widgets with the next refresh() of the popover or panel, so
 * tests call it before they look at swatches, reset buttons or check marks. Shape colours go
 * through the editor's undo steps, which the tests close by hand to fix where one step ends.
 */
#include "../../windows/WindowsFixture.h"
#include "editor/bridge/NoteUndo.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/objects/FloatingShape.h"
#include "objects/text/ShapeReach.h"
#include "popover/NoteContextPopover.h"
#include "popover/colour/ColourSwatch.h"
#include "popover/colour/NoteColourPickerContent.h"
#include "popover/colour/NoteColourRow.h"
#include "popover/colour/ShapeColourPicker.h"
#include "popover/colour/ThemeListPanel.h"
#include "widgets/color/MirvoColorPicker.h"
#include "widgets/color/SaturationBrightnessPad.h"
#include "widgets/color/ThemePickerRow.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/panels/ContextMenuPanel.h"

#include <QtCore/QCollator>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace Qt::StringLiterals;

class NoteColourRowTest : public WindowsFixture
{
protected:
    // The note is seeded before the desktop starts so that its window is there from the beginning,
    // as the last assertion confirms. The later tests rely on yellow paper, no custom colour and a
    // single shape coloured 112233.
    void SetUp() override
    {
        WindowsFixture::SetUp();
        record = note(u"colours"_s, {500, 300, 300, 400});
        record.color = StickyColor::Yellow;
        FloatingShape shape;
        shape.id = Identifier::make();
        shape.kind = FloatingShapeKind::rectangle;
        shape.colorHex = u"112233"_s;
        shape.x = 20;
        shape.y = 20;
        record.floatingShapes = {shape};
        shapeID = shape.id;
        seedNotes({record});
        startDesktop();
        ASSERT_TRUE(desktop->window(record.id));
    }

    // The popover opened with the shape selected in the editor, its panel on screen.
    NoteColourRow *openRow(bool selectShape = true)
    {
        // The selection is made before the popover opens, because the shape group exists just for
        // a selected shape. Null comes back when the panel is missing or does not get exposed in
        // time, so callers assert the row before using it.
        if (selectShape)
            selectFloatingShape(*textView(), shapeID);
        desktop->room<NoteContextPopovers>().presentContextPopoverCentered(record.id, false);
        ContextMenuPanel *panel = desktop->contextPopovers().value(record.id);
        if (!panel || !waitUntilExposed(*panel))
            return nullptr;
        auto *popover = panel->findChild<NoteContextPopover *>();
        popover->refresh();
        return popover->findChild<NoteColourRow *>();
    }
    MirvoTextView *textView() const { return desktop->shownTextView(record.id); }
    NoteUndo &undo() const { return *noteUndo(*textView()); }
    std::optional<QString> shapeColour() const
    {
        // value(0) yields a default shape when the list is empty, so a lost shape does not index
        // out of range here.
        return stored(record.id).floatingShapes.value(0).colorHex;
    }
    // Clicks the swatch and lets its popover show.
    void clickAndPresent(ColourSwatch *swatch)
    {
        QTest::mouseClick(swatch, Qt::LeftButton, {}, swatch->rect().center());
        scheduler.runDue();
    }

    NoteRecord record;
    QUuid shapeID;
};

// Closing the step after each change keeps the two apart. The colour goes 112233, AA0000, 00AA00,
// so the first undo leads back to AA0000 and the second to 112233. Merged into one step, they
// would be undone together.
TEST_F(NoteColourRowTest, TwoShapeColourChangesUndoTwiceToTheOriginal)
{
    desktop->room<NoteContextPopovers>().setShapeColor(record.id, shapeID, u"AA0000"_s, true);
    undo().closeStep();
    desktop->room<NoteContextPopovers>().setShapeColor(record.id, shapeID, u"00AA00"_s, true);
    undo().closeStep();
    ASSERT_EQ(shapeColour(), u"00AA00"_s);
    EXPECT_EQ(undo().undoActionName(), u"Shape Color"_s);
    undo().undo();
    undo().undo();
    EXPECT_EQ(shapeColour(), u"112233"_s);
}

TEST_F(NoteColourRowTest, OnePickerDragIsOneUndoStep)
{
    NoteColourRow *row = openRow();
    ASSERT_TRUE(row);
    ASSERT_TRUE(row->shapeGroup()->isVisible());
    clickAndPresent(row->shapeSwatch());
    ASSERT_TRUE(row->shapeColourPicker());
    // The picker object can exist before its popover is on screen, and the drag needs it visible
    // to receive mouse events.
    ASSERT_TRUE(processEventsUntil([row] { return row->shapeColourPicker()->isVisible(); }));
    // Counted after the picker opened, so that the comparison below covers the drag alone.
    const int steps = undo().stepCount();

    QWidget *pad = row->shapeColourPicker()->picker()->pad();
    QTest::mousePress(pad, Qt::LeftButton, {}, {10, 10});
    // Fourteen moves, from (20, 10) to (150, 75), change the colour repeatedly between one press
    // and one release. They must still add a single undo step.
    for (int x = 20; x <= 150; x += 10)
        QTest::mouseMove(pad, {x, x / 2});
    QTest::mouseRelease(pad, Qt::LeftButton, {}, {150, 75});
    undo().closeStep();

    EXPECT_EQ(undo().stepCount(), steps + 1);
    EXPECT_EQ(shapeColour(), row->shapeColourPicker()->picker()->hex());
    // Guards against a drag that did nothing, in which case the undo check below would prove
    // little.
    EXPECT_NE(shapeColour(), u"112233"_s);
    undo().undo();
    EXPECT_EQ(shapeColour(), u"112233"_s);
}

TEST_F(NoteColourRowTest, ShapeGroupOnlyForTheSelectedShapeAndResetClearsItsColour)
{
    NoteColourRow *row = openRow(false);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->shapeGroup());
    desktop->closeContextPopover(record.id, true, false);
    // Waits until the old panel is out of the list. Otherwise openRow() could find it again and
    // return the row that was built without a selected shape.
    ASSERT_TRUE(
        processEventsUntil([this] { return !desktop->contextPopovers().value(record.id); }));

    row = openRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->shapeSwatch()->hex(), u"112233"_s);
    ASSERT_TRUE(row->shapeResetButton()->isVisible());
    row->shapeResetButton()->click();
    EXPECT_EQ(shapeColour(), std::nullopt);
    undo().closeStep();
    EXPECT_EQ(undo().undoActionName(), u"Reset Shape Color"_s);
    // The reset changed the note, but the button and the swatch follow at the refresh.
    row->parentWidget()->window()->findChild<NoteContextPopover *>()->refresh();
    EXPECT_FALSE(row->shapeResetButton()->isVisible());
    // A shape without a colour of its own is shown in the note's text colour.
    EXPECT_EQ(row->shapeSwatch()->hex(), stored(record.id).textColorHex(false));
}

TEST_F(NoteColourRowTest, PaperAndCustomSwatchesShowTheNotesColour)
{
    NoteColourRow *row = openRow(false);
    ASSERT_TRUE(row);
    // These pointers are used again after a refresh below, so the row has to keep its swatches and
    // not rebuild them.
    const QList<ColourSwatch *> papers = row->paperSwatches();
    ASSERT_EQ(papers.size(), 7);
    EXPECT_TRUE(papers.at(0)->isSelected());
    EXPECT_FALSE(row->customSwatch()->isSelected());
    EXPECT_EQ(row->customSwatch()->hex(), std::nullopt) << "the palette placeholder";
    EXPECT_EQ(row->customSwatch()->accessibleDescription(), u"Not selected"_s);

    // Blue, then a custom colour that is not a colour: still custom, drawn in the paper.
    papers.at(1)->click();
    EXPECT_EQ(stored(record.id).color, StickyColor::Blue);
    // Any stored custom value marks the note as custom, even one that cannot be parsed. The paper
    // underneath stays Blue, which is why the custom swatch takes Blue's top colour. The write
    // bypasses the popover, hence the explicit refresh.
    store->updateNote(record.id, true, [](NoteRecord &note) { note.customColorHex = u"zz"_s; });
    auto *popover = row->window()->findChild<NoteContextPopover *>();
    popover->refresh();
    for (const ColourSwatch *paper : papers)
        EXPECT_FALSE(paper->isSelected());
    EXPECT_TRUE(row->customSwatch()->isSelected());
    EXPECT_EQ(row->customSwatch()->hex(), StickyPalette::topHex(StickyColor::Blue));
}

TEST_F(NoteColourRowTest, TextColourPickerWritesTheCustomColourAndResetClearsIt)
{
    NoteColourRow *row = openRow(false);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->textResetButton()->isVisible());
    clickAndPresent(row->textSwatch());
    ASSERT_TRUE(row->textColourPicker());
    QWidget *pad = row->textColourPicker()->pad();
    // Two pixels inside the corner, so the click still lands on the pad.
    QTest::mouseClick(pad, Qt::LeftButton, {}, {pad->width() - 2, 2});
    const std::optional<QString> written = stored(record.id).customTextColorHex;
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, row->textColourPicker()->hex());

    auto *popover = row->window()->findChild<NoteContextPopover *>();
    popover->refresh();
    EXPECT_TRUE(row->textResetButton()->isVisible());
    // The stored hex has no leading "#"; the description adds it.
    EXPECT_EQ(row->textSwatch()->accessibleDescription(), u"Custom, #"_s + *written);
    row->textResetButton()->click();
    // Reset removes the custom value and does not store a replacement colour.
    EXPECT_EQ(stored(record.id).customTextColorHex, std::nullopt);
}

TEST_F(NoteColourRowTest, ThemeListByDisplayNameHidesAndRestoresThemes)
{
    ThemeListPanel panel(desktop->room<NoteContextPopovers>(), record.id);
    QList<ThemePickerRow *> rows = panel.rows();
    ASSERT_EQ(rows.size(), 29);
    QCollator collator;
    // Numeric mode compares digit runs as numbers, so a name ending in 2 sorts before the same
    // name ending in 10.
    collator.setNumericMode(true);
    for (qsizetype index = 1; index < rows.size(); ++index)
        EXPECT_LE(collator.compare(StickyPalette::displayName(rows.at(index - 1)->theme()),
                                   StickyPalette::displayName(rows.at(index)->theme())),
                  0);
    // The panel is never shown in this test, so isVisible() would be false for every child.
    // isHidden() tells whether the button itself was hidden.
    EXPECT_TRUE(panel.restoreButton()->isHidden());

    // The signal is emitted directly, without hovering to reach the hide button. The loop runs
    // over a list fetched beforehand and the panel is refreshed once at the end.
    for (ThemePickerRow *row : rows)
        Q_EMIT row->hideRequested(row->theme());
    panel.refresh();
    EXPECT_TRUE(panel.rows().isEmpty());
    EXPECT_EQ(stored(record.id).color, StickyColor::Yellow) << "hiding touches no note";
    EXPECT_FALSE(panel.restoreButton()->isHidden());

    panel.restoreButton()->click();
    panel.refresh();
    EXPECT_EQ(panel.rows().size(), 29);
    EXPECT_TRUE(store->preferences().hiddenThemes.isEmpty());
    EXPECT_TRUE(panel.restoreButton()->isHidden());
}

TEST_F(NoteColourRowTest, ThemeRowAppliesTheThemeAndTheCheckMarkFollows)
{
    // The paper is still Yellow beneath the custom colour, yet no theme may be marked while the
    // custom one applies.
    store->updateNote(record.id, true,
                      [](NoteRecord &note) { note.customColorHex = u"336699"_s; });
    ThemeListPanel panel(desktop->room<NoteContextPopovers>(), record.id);
    for (const ThemePickerRow *row : panel.rows())
        EXPECT_FALSE(row->isSelected()) << "a custom colour shows no check mark";
    ThemePickerRow *dracula = nullptr;
    for (ThemePickerRow *row : panel.rows())
        if (row->theme() == StickyColor::Dracula)
            dracula = row;
    ASSERT_TRUE(dracula);
    dracula->click();
    EXPECT_EQ(stored(record.id).color, StickyColor::Dracula);
    // Choosing a theme has to clear the custom colour too, since that would otherwise keep taking
    // precedence.
    EXPECT_EQ(stored(record.id).customColorHex, std::nullopt);
    panel.refresh();
    // The pointer found before the refresh is reused, so the panel must update its rows in place.
    EXPECT_TRUE(dracula->isSelected());
}

TEST_F(NoteColourRowTest, ThemeRowsShowNoHoverWhileTheListScrolls)
{
    ThemeListPanel panel(desktop->room<NoteContextPopovers>(), record.id);
    panel.resize(268, 246);
    panel.show();
    ASSERT_TRUE(waitUntilExposed(panel));
    // setValue() clamps to the maximum. The range must exceed 20 for the moves to 10 and 20 to be
    // two real scroll steps.
    ASSERT_GT(panel.scrollArea()->verticalScrollBar()->maximum(), 20);
    ThemePickerRow *row = panel.rows().value(0);
    QEnterEvent enter({5, 5}, {5, 5}, {5, 5});
    QCoreApplication::sendEvent(row, &enter);
    EXPECT_FALSE(row->hideButton()->isHidden());
    panel.scrollArea()->verticalScrollBar()->setValue(10);
    EXPECT_TRUE(row->hideButton()->isHidden());
    // With S as the settle time, the second step comes at 0.5 S. At 1.25 S the first step's wait
    // would be over, but the second is just 0.75 S old, so scrolling still counts. It ends at 1.5
    // S.
    scheduler.advanceSeconds(ThemeListPanel::scrollSettleSeconds / 2);
    panel.scrollArea()->verticalScrollBar()->setValue(20);
    scheduler.advanceSeconds(ThemeListPanel::scrollSettleSeconds * 0.75);
    EXPECT_TRUE(panel.isScrolling()) << "a later step postpones the settle";
    scheduler.advanceSeconds(ThemeListPanel::scrollSettleSeconds * 0.25);
    EXPECT_FALSE(panel.isScrolling());
    // No new enter event is sent, so the row must remember that it was hovered while its button
    // was hidden.
    EXPECT_FALSE(row->hideButton()->isHidden()) << "the row still under the pointer";
}

TEST_F(NoteColourRowTest, CustomColourBindingAndSavedColours)
{
    // Without a custom colour the picker starts from the paper's top colour, and for an unknown
    // note id it falls back to white.
    EXPECT_EQ(NoteColourPickerContent::customColourHex(*store, record.id),
              StickyPalette::topHex(StickyColor::Yellow));
    EXPECT_EQ(NoteColourPickerContent::customColourHex(*store, Identifier::make()), u"#FFFFFF"_s);
    NoteColourPickerContent::setCustomColourHex(*store, record.id, u"ABCDEF"_s);
    EXPECT_EQ(stored(record.id).customColorHex, u"ABCDEF"_s);
    EXPECT_EQ(stored(record.id).lastCustomColorHex, u"ABCDEF"_s);
    // Setting a custom colour leaves the paper as it was and also records the value as the last
    // custom one.
    EXPECT_EQ(stored(record.id).color, StickyColor::Yellow);

    // A 257th saved colour drops the oldest.
    AppPreferences preferences = store->preferences();
    preferences.savedNoteColorHexes.clear();
    // Fills the list to 256 distinct entries, 000000 to 0000FF, as six upper-case hex digits.
    // Saving ABCDEF then appends it and drops 000000, so 000001 becomes the first.
    for (int index = 0; index < 256; ++index)
        preferences.savedNoteColorHexes.append(u"%1"_s.arg(index, 6, 16, QChar(u'0')).toUpper());
    store->setPreferences(preferences);
    NoteColourPickerContent content(desktop->room<NoteContextPopovers>(), record.id,
                                    NoteColorPickerSection::Custom);
    content.picker()->saveButton()->click();
    const QStringList saved = store->preferences().savedNoteColorHexes;
    ASSERT_EQ(saved.size(), 256);
    EXPECT_EQ(saved.first(), u"000001"_s);
    EXPECT_EQ(saved.last(), u"ABCDEF"_s);
}
