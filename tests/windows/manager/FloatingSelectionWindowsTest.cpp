/*
 * Checks that the selection of floating objects is exclusive across note windows. Two notes with a
 * divider each are opened, and selecting in one view is followed by reading the selection of both.
 * Single selection and multi-selection must each clear the other note, while deselecting must not.
 */
#include "WindowsFixture.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "model/objects/FloatingDivider.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/host/FloatingHostReach.h"

namespace {

class FloatingSelectionWindowsTest : public WindowsFixture
{
protected:
    // Two open notes with a divider each.
    void openTwoNotes()
    {
        NoteRecord a = note(QStringLiteral("a"), {100, 200, 300, 400});
        NoteRecord b = note(QStringLiteral("b"), {500, 200, 300, 400});
        // Iterates over pointers so that the dividers land in the two records themselves; copies
        // would be lost before seeding.
        for (NoteRecord *record : {&a, &b}) {
            FloatingDivider divider;
            divider.id = QUuid::createUuid();
            divider.y = 40;
            record->floatingDividers = {divider};
        }
        dividerA = a.floatingDividers.first().id;
        dividerB = b.floatingDividers.first().id;
        seedNotes({a, b});
        startDesktop();
        viewA = textViewOf(desktop->window(a.id));
        viewB = textViewOf(desktop->window(b.id));
        // ASSERT_TRUE returns from the function it stands in and needs a void one, which is why
        // the views and ids are handed over as members.
        ASSERT_TRUE(viewA && viewB);
    }

    static std::optional<QUuid> selectedDivider(MirvoTextView *view)
    {
        return floatingKindSlot(floatingObjectHost(*view), FloatingKind::divider).selectedID();
    }

    QUuid dividerA;
    QUuid dividerB;
    MirvoTextView *viewA = nullptr;
    MirvoTextView *viewB = nullptr;
};

} // namespace

TEST_F(FloatingSelectionWindowsTest, ANoteKeepsItsFloatingSelectionOnlyWhileNoOtherHasOne)
{
    openTwoNotes();
    // Both notes get a selection in turn, so the empty answer for the first shows a clearing, not
    // a selection that never took place.
    selectFloatingObject(floatingObjectHost(*viewB), FloatingKind::divider, dividerB);
    selectFloatingObject(floatingObjectHost(*viewA), FloatingKind::divider, dividerA);
    EXPECT_EQ(selectedDivider(viewA), dividerA);
    EXPECT_FALSE(selectedDivider(viewB));

    // Building a multi-selection clears the other note as well, and keeps its own.
    selectFloatingObject(floatingObjectHost(*viewB), FloatingKind::divider, dividerB);
    EXPECT_FALSE(selectedDivider(viewA));
    extendFloatingMultiSelection(*viewA, dividerA);
    EXPECT_EQ(floatingMultiSelectedIDs(*viewA), QSet<QUuid>({dividerA}));
    EXPECT_FALSE(selectedDivider(viewB));

    // Deselecting with no object changes only its own note.
    selectFloatingObject(floatingObjectHost(*viewB), FloatingKind::divider, std::nullopt);
    EXPECT_EQ(floatingMultiSelectedIDs(*viewA), QSet<QUuid>({dividerA}));
}
