/*
 * Checks that outlined objects are told to redraw when the note's text colour changes. An image
 * slot is given views that only count the calls to refreshOutline, and the count is read after a
 * colour change and after a direct refresh.
 */
#include "TestObjectViews.h"
#include "editor/formatting/NoteTextColours.h"
#include "editor/textview/reach/TextViewColours.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/hosting/kinds/ImageKind.h"

#include <gtest/gtest.h>

namespace {

// Inheriting FloatingObjectOutlining is what marks this view as having an outline; the adapter
// below puts it in the image kind's slot.
class ObjectOutlineTestImageView final : public FloatingObjectView, public FloatingObjectOutlining
{
public:
    using FloatingObjectView::FloatingObjectView;
    int refreshes = 0;
    void refreshOutline() override { ++refreshes; }
};

} // namespace

TEST(ObjectOutlineTest, ANewNoteTextColourRedrawsTheOutlinesOfOutlinedObjects)
{
    HostingFixture f;
    using Slot = FloatingKindSlot<FloatingImage, ObjectOutlineTestImageView>;
    auto made = std::make_unique<Slot>(f.host().context(), floatingKindTraits<FloatingImage>());
    Slot::Adapter adapter;
    adapter.makeView = [](const FloatingImage &record) {
        auto *view = new ObjectOutlineTestImageView(record.id);
        view->setFrame({record.x, record.y, 100, 100});
        return view;
    };
    adapter.applyFrame = [](ObjectOutlineTestImageView &view, const FloatingImage &record) {
        view.setFrame({record.x, record.y, 100, 100});
    };
    made->setAdapter(adapter);
    Slot &images = *made;
    f.host().installSlot(std::move(made));
    images.reload({testRecordAt<FloatingImage>(20, 20)});
    ASSERT_EQ(images.liveViews().size(), 1);
    // The cast holds because this slot's views come from makeView above, which creates no other
    // type.
    auto *image = static_cast<ObjectOutlineTestImageView *>(images.liveViews().first());

    textColours(*f.view).applyNoteTextColor(Qt::white, QColor(Qt::darkGray), true);
    EXPECT_EQ(image->refreshes, 1);
    // A direct refresh leaves the colour as it is, yet must still reach the view, taking the count
    // from 1 to 2.
    textColours(*f.view).refreshObjectOutlines();
    EXPECT_EQ(image->refreshes, 2);
}
