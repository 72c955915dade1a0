#pragma once

#include <functional>

// What one kind gives the reconciler besides its records and its slot (cache, views and
// selected id): the kind's particular steps. Optional roles may stay empty.
template<class Record, class View> struct FloatingViewAdapter
{
    // With a view whose record is gone, before it leaves the viewport.
    std::function<void(View &)> willRemove;
    // A fully set up view for a new record (frame, colours), or none for now.
    std::function<View *(const Record &)> makeView;
    // Puts a new view into the object layer; by default it goes above all others.
    std::function<void(View &)> insertView;
    // After a new view was entered in the slot.
    std::function<void(View &, const Record &)> didInsert;
    // The record's content (not its frame) into an existing view.
    std::function<void(View &, const Record &)> updateView;
    // True while the user handles the view and its frame must stay.
    std::function<bool(View &, const Record &)> holdsFrame;
    // The record's frame onto an existing view.
    std::function<void(View &, const Record &)> applyFrame;
    // Replaces the default end (wrap bands and content height).
    std::function<void()> finish;

    bool canMakeViews() const { return bool(makeView); }
};
