#pragma once

#include <QtWidgets/QWidget>

struct PopoverSnapshot;

// One section of the popover's controls face. Built once when the popover opens; every later
// change reaches it through refresh, which updates the widgets it has and never makes new ones,
// so a slider in mid-drag or a field being typed into stays as it is.
class PopoverSection : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void refresh(const PopoverSnapshot &snapshot) = 0;
};
