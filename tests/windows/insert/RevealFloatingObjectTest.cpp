/*
 * Reveals floating objects by id and checks which object is selected and where the note is
 * scrolled. The single test runs in stages that build on each other: a closed note, an open note,
 * a held scroll guard and an unknown id, with the scroll position reset between stages where it
 * matters.
 */
#include "WindowsFixture.h"
#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/views/FloatingViewReach.h"
#include "windows/insert/NoteInserts.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace Qt::StringLiterals;
using RevealFloatingObjectTest = WindowsFixture;

namespace {

FloatingTextBox textBoxAt(double y)
{
    FloatingTextBox box;
    box.id = QUuid::createUuid();
    box.x = 40;
    box.y = y;
    return box;
}

} // namespace

TEST_F(RevealFloatingObjectTest, RevealingSelectsTheObjectAndScrollsItToTheMiddle)
{
    NoteRecord open = note(u"host"_s, {100, 200, 330, 480});
    const FloatingTextBox top = textBoxAt(60);
    const FloatingTextBox far = textBoxAt(1500);
    // Below it the note goes on, so it can come to the middle.
    open.floatingTextBoxes = {top, far, textBoxAt(3000)};
    NoteRecord closed = note(u"closed"_s, {500, 200, 330, 480}, false);
    closed.floatingTextBoxes = {textBoxAt(60)};
    seedNotes({open, closed});
    TestDesktop &windows = startDesktop();

    // The object exists in the store, but its note has no window, so the call must end without
    // opening one.
    windows.room<NoteInserts>().revealFloatingObject(closed.id,
                                                     closed.floatingTextBoxes.first().id);
    EXPECT_FALSE(windows.window(closed.id)) << "no window is opened here";

    MirvoTextView *textView = windows.noteTextView(open.id);
    ASSERT_NE(textView, nullptr);
    FloatingObjectHost &host = floatingObjectHost(*textView);
    // Selecting another object first makes the check below show that revealing moved the
    // selection.
    selectFloatingObject(host, FloatingKind::textBox, top.id);
    QScrollArea *area = enclosingScrollArea(*textView);
    ASSERT_NE(area, nullptr);
    // The note starts at its top, so the distant box can come to the middle only by scrolling.
    ASSERT_EQ(area->verticalScrollBar()->value(), 0);

    windows.room<NoteInserts>().revealFloatingObject(open.id, far.id);
    const auto selected = selectedFloatingObject(host);
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->second, far.id);
    const FloatingObjectView *view = liveFloatingView(host, far.id);
    ASSERT_NE(view, nullptr);
    const int shownTop = area->verticalScrollBar()->value();
    // The frame is measured in the note, so the scroll value is subtracted to get the place in the
    // viewport: a middle at 1550 with the bar at 1300 shows at 250. The tolerance of 2 leaves room
    // for rounding, as the bar holds whole numbers.
    const double middle = floatingViewFrame(*view).midY() - shownTop;
    EXPECT_NEAR(middle, area->viewport()->height() / 2.0, 2) << "centred in the visible part";

    // While the scroll guard holds, the object is selected but the note does not move.
    area->verticalScrollBar()->setValue(0);
    // The guard is set 60 seconds ahead on the text view's own clock, so it still holds for both
    // calls below.
    TextScrollGuard::of(*textView).setSuppressScrollToVisibleUntil(systemUptime(*textView) + 60);
    // The far box is still selected from before. Revealing the top one first makes its selection
    // at the end a new one.
    windows.room<NoteInserts>().revealFloatingObject(open.id, top.id);
    windows.room<NoteInserts>().revealFloatingObject(open.id, far.id);
    EXPECT_EQ(selectedFloatingObject(host)->second, far.id);
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);

    // An identifier without a live view clears the selection and selects nothing.
    windows.room<NoteInserts>().revealFloatingObject(open.id, QUuid::createUuid());
    EXPECT_FALSE(selectedFloatingObject(host));
}
