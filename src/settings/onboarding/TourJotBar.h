#pragma once

#include "model/preferences/JotOpeners.h"

#include <functional>

class QWidget;

// What the tour borrows of the jot bar, lent by the application: its window while it exists
// (the jot step's callout hangs under it and follows it), hiding it when it is up, and what
// opens it now (the jot step names it). Each may be left empty.
struct TourJotBar
{
    std::function<QWidget *()> window;
    std::function<void()> hide;
    std::function<JotOpeners()> openers;
};
