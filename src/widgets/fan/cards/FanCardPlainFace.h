#pragma once

#include "widgets/fan/cards/FanCardFace.h"

// Until the Full Picture's paper card comes: a face of the note's paper colour with its title,
// its preview text and a footer, and the full body scrolling on the selected card.
class FanCardPlainFace final : public FanCardFace
{
    Q_OBJECT

public:
    explicit FanCardPlainFace(QWidget *parent = nullptr);

    void setFaceInputs(const FanCardFaceInputs &inputs) override;
    const FanCardFaceInputs &faceInputs() const { return m_inputs; }

private:
    FanCardFaceInputs m_inputs;
};
