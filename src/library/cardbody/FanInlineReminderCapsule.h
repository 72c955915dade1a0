#pragma once

#include "library/cardbody/InlineRowNode.h"
#include "model/previews/fan/FanInlinePreviews.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <functional>

class CardBodyContext;
class InlineCapsuleState;

// An inline reminder drawn inside its line: its text on a rounded plate tinted from the paper
// towards the text colour. With an action it is a button that opens the reminder; without one a
// plain label that never looks hovered.
class FanInlineReminderCapsule final : public BaselineNode
{
public:
    struct Inputs
    {
        FanInlineReminderPreview reminder;
        QColor textColor;
        QFont bodyFont;
        double bodyOpacity = 1;
        QString noteBottomHex;
        double displayScale = 1;
        double lineSpacing = 0;
        std::function<void()> onActivate;
        bool reportsHover = false;
    };

    FanInlineReminderCapsule(Inputs inputs, CardBodyContext &context);

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;
    double firstBaseline() const override;

    bool hits(QPointF point) const override;
    bool isInteractive() const override { return bool(m_inputs.onActivate); }
    std::optional<QUuid> hoverIdentity() const override;
    std::optional<QUuid> pressIdentity() const override;
    Qt::CursorShape cursorAt(QPointF point) const override;
    void pointerEntered() override;
    void pointerLeft() override;
    void pointerReleased(QPointF point, bool inside) override;
    QString accessibleName() const override;
    QString accessibleValue() const override;
    QString accessibleHint() const override;
    void accessibleActivate() override;

    // How hovered it looks, 0 to 1: eased, and 0 for ever without an action.
    double hoverAmount() const;
    // The plate's colour at that hover amount.
    QColor fill(double hover) const;

private:
    double scale() const;
    QMarginsF margins() const;

    Inputs m_inputs;
    CardBodyContext &m_context;
    InlineCapsuleState &m_state;
};
