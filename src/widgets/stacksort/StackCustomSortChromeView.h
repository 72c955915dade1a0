#pragma once

#include "widgets/stacksort/StackCustomSortChrome.h"

#include <QtCore/QRectF>
#include <QtWidgets/QWidget>
#include <functional>

class QVariantAnimation;
class StackCustomSortDoneButton;

// The custom-sort chrome over one member note, laid over the whole note by its owner: a small
// selection circle 15.875 points from the top and 13.5 from the side away from the title badges
// (a ring at half strength, or a filled circle with a check mark once selected, easing over
// 0.12 s unless Reduce Motion is on), and a cover in the cover colour over everything below the
// title band, within the note's 22-point corners. The member that carries it shows the Done
// button on its cover, which runs `onDone`. Inactive, nothing shows. Presses elsewhere go on to
// the note below.
class StackCustomSortChromeView final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double circleSide = 17;
    static constexpr double circleTop = 15.875;
    static constexpr double circleSideInset = 13.5;
    static constexpr double cornerRadius = 22;
    static constexpr double selectionSeconds = 0.12;

    explicit StackCustomSortChromeView(QWidget *parent = nullptr);

    std::function<void()> onDone;
    // Read by the circle and the button; the desktop's setting unless set.
    std::function<bool()> reduceMotion;

    void setChrome(const StackCustomSortChrome &chrome);
    const StackCustomSortChrome &chrome() const { return m_chrome; }

    // The Done button's capsule in a note of `size` (widget coordinates): 40 points narrower
    // than the note, at most 124 by 38, centred across; its bottom edge 54 points above the
    // centre of the area below the band, but never higher than flush with the band.
    static QRectF doneButtonFrame(const QSizeF &size, double titleBandHeight);
    QRectF circleFrame() const;
    QRectF coverRect() const;
    // 0 for the ring, 1 for the check mark; in between while it eases.
    double selectedness() const { return m_selectedness; }
    StackCustomSortDoneButton *doneButton() const { return m_doneButton; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeDoneButton();
    void paintCircle(QPainter &painter) const;

    StackCustomSortChrome m_chrome;
    double m_selectedness = 0;
    QVariantAnimation *m_selectionAnimation = nullptr;
    StackCustomSortDoneButton *m_doneButton = nullptr;
};
