#pragma once

class FloatingObjectView;

// What a new map's insert asks of its view: the selected idea, or else the root, is selected,
// and the root's title is edited. Out of the map view's class, so the insert need not include
// it (the definition is in FloatingMindMapView.cpp); nothing for none or another kind's view.
void beginMindMapRootEditing(FloatingObjectView *view);
