/*
 * Gives hosting tests views that count the events they receive, and slots that make such views in
 * place of the real ones. A slot is built from the host's context and the kind's traits, given an
 * adapter of callbacks, and then moved into the host, while the test keeps a plain reference or
 * pointer to it. Tests store records through the slot and read the counters, or the list of
 * removed ids, to see what was done with the views.
 */
#pragma once

#include "HostingTestSupport.h"
#include "objects/hosting/FloatingKindSlotImpl.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectView.h"

#include <memory>

// A floating view for tests: a body 6 pt inside its frame that takes presses and counts them.
class TestObjectView final : public FloatingObjectView
{
public:
    static constexpr double margin = 6;

    using FloatingObjectView::FloatingObjectView;

    QRectF bodyRect() const override
    {
        return frameInWidget().adjusted(margin, margin, -margin, -margin);
    }
    void aboutToBeRemoved() override { ++aboutToBeRemovedCalls; }

    int presses = 0;
    int releases = 0;
    int selectionReactions = 0;
    int aboutToBeRemovedCalls = 0;
    int paints = 0;
    using FloatingObjectView::setDragging;

protected:
    void paintObject(QPainter &) override { ++paints; }
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
    void selectionDidChange() override
    {
        ++selectionReactions;
        FloatingObjectView::selectionDidChange();
    }
};

// A slot of any kind whose views are test views, 60 × 40 frames at the record's position.
template<class Record>
FloatingKindSlot<Record, TestObjectView> &installTestViewSlot(FloatingObjectHost &host)
{
    using Slot = FloatingKindSlot<Record, TestObjectView>;
    auto made = std::make_unique<Slot>(host.context(), floatingKindTraits<Record>());
    typename Slot::Adapter adapter;
    adapter.makeView = [](const Record &record) {
        auto *view = new TestObjectView(record.id);
        // The frame starts at the record's own position, so with the 6 pt margin the body is 48 ×
        // 28 and begins 6 pt further in.
        view->setFrame({record.x, record.y, 60, 40});
        return view;
    };
    // Taken before the move: `made` is null afterwards, while the slot itself stays at the same
    // address.
    Slot &slot = *made;
    slot.setAdapter(adapter);
    host.installSlot(std::move(made));
    return slot;
}

// The clicker kind with test views: 80 × 40 bodies at the record's position.
using TestSlot = FloatingKindSlot<FloatingClicker, TestObjectView>;

// A note text view in its scroll view, shown offscreen, whose clicker kind makes test views.
class HostingFixture : public NoteTextViewFixture
{
public:
    HostingFixture()
    {
        auto made = std::make_unique<TestSlot>(objectHostOf(*view).context(),
                                               floatingKindTraits<FloatingClicker>());
        slot = made.get();
        slot->setAdapter(adapter());
        objectHostOf(*view).installSlot(std::move(made));
    }

    TestSlot::Adapter adapter()
    {
        TestSlot::Adapter a;
        a.makeView = [this](const FloatingClicker &record) {
            auto *made = new TestObjectView(record.id);
            made->setFrame(frameOf(record));
            return made;
        };
        a.applyFrame = [](TestObjectView &v, const FloatingClicker &record) {
            v.setFrame(frameOf(record));
        };
        // Tells the slot that a dragged view keeps its own frame; tests can bring this about with
        // the public `setDragging`.
        a.holdsFrame = [](TestObjectView &v, const FloatingClicker &) {
            return v.isDragging();
        };
        a.willRemove = [this](TestObjectView &v) {
            removed.append(v.objectID());
        };
        return a;
    }

    static Rect frameOf(const FloatingClicker &record)
    {
        // A record at 40, 40 gets a frame at 34, 34 of 92 × 52, which puts the body back at 40, 40
        // with 80 × 40.
        return {record.x - TestObjectView::margin, record.y - TestObjectView::margin,
                80 + 2 * TestObjectView::margin, 40 + 2 * TestObjectView::margin};
    }

    TestObjectView *viewOf(const FloatingClicker &record) const { return slot->view(record.id); }

    TestSlot *slot;
    QList<QUuid> removed;
};
