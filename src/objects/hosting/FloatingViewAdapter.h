#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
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
    // For a kind that keeps views only for some records: whether a record gets a view now. A
    // view whose record is not shown leaves, unless keepsView holds it (a gesture under way,
    // also when its record is gone).
    std::function<bool(const Record &)> showsView;
    std::function<bool(View &)> keepsView;
    // The frames the text wraps around and the note grows to hold, when they are not those of
    // the live views (a kind whose records count without a view).
    std::function<QList<Rect>()> layoutFrames;

    bool canMakeViews() const { return bool(makeView); }
};
