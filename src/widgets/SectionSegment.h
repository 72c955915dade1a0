#pragma once

#include "widgets/SelectableItemButton.h"

// One segment of the colour chooser's section control: its title, white on the selected one.
class SectionSegment : public SelectableItemButton
{
    Q_OBJECT

public:
    explicit SectionSegment(const QString &title, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
