#pragma once

#include "model/footnotes/FootnoteBalloonPlacement.h"
#include "model/footnotes/FootnotePopoverPalette.h"

#include <QtWidgets/QWidget>

class QPainterPath;

// The speech-balloon shape of the footnote balloon, with its arrow on the left or right side,
// drawn in the palette's gradient and outline; the content sits in the body, clear of the
// 9-point strip beside the arrow.
class FootnoteBalloonContainerView final : public QWidget
{
public:
    using ArrowSide = FootnoteBalloonPlacement::ArrowSide;

    FootnoteBalloonContainerView(QWidget *content, QWidget *parent = nullptr);

    ArrowSide arrowSide = ArrowSide::Left;
    // The arrow tip from the view's top.
    double arrowYInView = 0;
    FootnotePopoverPalette palette = FootnotePopoverPalette::defaultPalette();

    QWidget &hostingView() const { return *m_content; }
    // Places the content after a change of side or size.
    void layoutContent();
    static QPainterPath balloonPath(double width, double height, ArrowSide side, double arrowY);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_content;
};
