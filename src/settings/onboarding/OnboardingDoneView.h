#pragma once

#include "widgets/opacity/PaintedOutline.h"

#include <QtWidgets/QWidget>

class OnboardingCalloutHost;
class QAbstractButton;
class QLabel;

// The tour's closing panel: the step's title (17 pt bold) and text (14 pt, at most three
// lines) over a Done button at the trailing edge, on the callout's dark rounded card, 326
// points wide with 18 points of padding. Done advances the tour, which ends it.
class OnboardingDoneView final : public QWidget, public PaintedOutline
{
    Q_OBJECT

public:
    static constexpr int width = 326;
    static constexpr int height = 168;

    explicit OnboardingDoneView(OnboardingCalloutHost &host, QWidget *parent = nullptr);

    // Takes the host's current title and text.
    void refresh();
    QAbstractButton *doneButton() const { return m_done; }
    QLabel *bodyLabel() const { return m_body; }
    // The card.
    QPainterPath paintedOutline() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    OnboardingCalloutHost &m_host;
    QLabel *m_title = nullptr;
    QLabel *m_body = nullptr;
    QAbstractButton *m_done = nullptr;
};
