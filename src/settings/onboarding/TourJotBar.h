#pragma once

#include <functional>

class QWidget;

// What the tour borrows of the jot bar, lent by the application: its window while it exists
// (the jot step's callout hangs under it and follows it) and hiding it when it is up. Either
// may be left empty.
struct TourJotBar
{
    std::function<QWidget *()> window;
    std::function<void()> hide;
};
