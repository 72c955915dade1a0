#pragma once

#include <QtWidgets/QWidget>

// A window that alerts and prompts hang on rather than on a window it owns, such as a panel
// over it. The note window is one.
class AlertHost
{
public:
    virtual ~AlertHost() = default;

    static bool is(const QWidget *window) { return dynamic_cast<const AlertHost *>(window); }
};
