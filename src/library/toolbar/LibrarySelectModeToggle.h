#pragma once

#include "widgets/WidgetAccessibility.h"

#include <QtWidgets/QToolButton>

// The toolbar's select-mode toggle ("library.select-notes"): a check-circle button that reads
// "Select Notes" or "Done Selecting", its accessible value "On" or "Off" and checked while on.
// A click reports the value asked for (toggledTo) and leaves the button as last rendered until
// the library view renders again.
class LibrarySelectModeToggle final : public QToolButton, public AccessibleOnOffToggle
{
    Q_OBJECT

public:
    explicit LibrarySelectModeToggle(QWidget *parent = nullptr);

    void render(bool on, bool isDark);

Q_SIGNALS:
    void toggledTo(bool on);

private:
    bool m_on = false;
};
