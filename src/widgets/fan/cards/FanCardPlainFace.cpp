#include "widgets/fan/cards/FanCardPlainFace.h"

FanCardPlainFace::FanCardPlainFace(QWidget *parent) : FanCardFace(parent)
{
}

void FanCardPlainFace::setFaceInputs(const FanCardFaceInputs &inputs)
{
    m_inputs = inputs;
}
