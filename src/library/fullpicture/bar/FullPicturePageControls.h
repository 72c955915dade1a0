#pragma once

#include "model/fan/FanBarMetrics.h"

#include <QtWidgets/QWidget>
#include <functional>

class FanPlainGlyphButton;

// The bar's previous/next stepper: two chevrons around "3 of 7" (or "No notes") on a rounded
// control body. A chevron steps once per click and again while held; one with nowhere to go is
// disabled and never calls. Compact steppers are as wide as their content; regular ones fill
// the space they are given, the chevrons at the ends and the label centred between them.
class FullPicturePageControls final : public QWidget
{
    Q_OBJECT

public:
    explicit FullPicturePageControls(bool compact, QWidget *parent = nullptr);

    void setPage(int current, int total);
    int current() const { return m_current; }
    int total() const { return m_total; }
    QString labelText() const;
    const FanBarMetrics::PageControlMetrics &metrics() const { return m_metrics; }

    FanPlainGlyphButton *previousButton() const { return m_previous; }
    FanPlainGlyphButton *nextButton() const { return m_next; }

    std::function<void()> onPrev;
    std::function<void()> onNext;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    FanPlainGlyphButton *makeChevron(const QString &glyph, const QString &label,
                                     const QString &hint, std::function<void()> &callback);
    QFont labelFont() const;
    double labelWidth() const;
    double contentWidth() const;
    double contentHeight() const;
    // The label's box, between the chevrons.
    QRectF labelBox() const;
    void placeChevrons();

    FanBarMetrics::PageControlMetrics m_metrics;
    int m_current = 0;
    int m_total = 0;
    FanPlainGlyphButton *m_previous;
    FanPlainGlyphButton *m_next;
};
