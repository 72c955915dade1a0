#pragma once

class QStyle;

// The one style whose scroll bars lie over a scroll area's content instead of beside it, so
// the content keeps the area's whole width. Shared: each proxy style makes a base style of its
// own, which every scroll view paid for when it opened.
QStyle *overlayScrollerStyle();
