#pragma once

#include "settings/onboarding/HintBubbleShape.h"
#include "widgets/opacity/PaintedOutline.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;

// The tour's hint strip: a note symbol and the instruction (14 pt, at most two lines), which a
// click carries out, and a Skip button, on a dark rounded strip with 16 points at the sides
// and 13 above and below the text; an arrow, when given, points out of the strip at what the
// hint is about.
class OnboardingHintView final : public QWidget, public PaintedOutline
{
    Q_OBJECT

public:
    static constexpr int width = 340;
    static constexpr double arrowHeight = 10;

    // No arrow for none.
    OnboardingHintView(const QString &message, std::optional<HintBubbleShape> arrow,
                       std::function<void()> onInstruction, std::function<void()> onSkip,
                       QWidget *parent = nullptr);

    QAbstractButton *instructionButton() const { return m_instruction; }
    QAbstractButton *skipButton() const { return m_skip; }
    QLabel *messageLabel() const { return m_message; }
    // The strip with its arrow.
    QPainterPath paintedOutline() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPainterPath outline(const QRectF &bounds) const;

    std::optional<HintBubbleShape> m_arrow;
    QAbstractButton *m_instruction = nullptr;
    QAbstractButton *m_skip = nullptr;
    QLabel *m_message = nullptr;
};
