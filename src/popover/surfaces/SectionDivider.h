#pragma once

#include "popover/surfaces/PopoverSurfaces.h"

#include <QtWidgets/QWidget>

// The popover's hairline: as tall as its thickness, stopping short of both sides by its inset.
// Between sections with PopoverSurfaces::betweenSections, inside the close-and-hold card with
// PopoverSurfaces::insideCloseCard, under the header with PopoverSurfaces::underHeader.
class SectionDivider : public QWidget
{
    Q_OBJECT

public:
    explicit SectionDivider(const PopoverSurfaces::DividerStyle &style, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PopoverSurfaces::DividerStyle m_style;
};
