#pragma once

#include "library/cardbody/InlineRowNode.h"
#include "model/previews/fan/FanInlinePreviews.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <functional>

class CardBodyContext;
class InlineCapsuleState;

// An inline tally drawn inside its line: its count between a "−" and a "+" on a faint rounded
// plate. With a step callback the marks are buttons that step once at the press and again and
// again while held; without one they are bare marks.
class FanInlineTallyCapsule final : public BaselineNode
{
public:
    struct Inputs
    {
        FanInlineTallyPreview tally;
        QColor textColor;
        QFont bodyFont;
        QString noteBottomHex; // carried for the owner, not drawn
        std::function<void(const QUuid &tallyID, bool increase)> onStep;
        bool reportsHover = false;
    };

    FanInlineTallyCapsule(Inputs inputs, CardBodyContext &context);

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;
    double firstBaseline() const override { return m_baseline; }

    const Inputs &inputs() const { return m_inputs; }

private:
    Inputs m_inputs;
    double m_baseline = 0;
};
