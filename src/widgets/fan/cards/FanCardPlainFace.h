#pragma once

#include "widgets/fan/cards/FanCardFace.h"

class FanScrollingBodySlot;
class QLabel;
class QVBoxLayout;
class Scheduler;

// Until the Full Picture's paper card comes: a face of the note's paper colour with its title,
// its preview text and a footer with the modification date, and on the selected card the full
// body scrolling in its window while the fan shows it.
class FanCardPlainFace final : public FanCardFace
{
    Q_OBJECT

public:
    explicit FanCardPlainFace(Scheduler &scheduler, QWidget *parent = nullptr);

    void setFaceInputs(const FanCardFaceInputs &inputs) override;
    const FanCardFaceInputs &faceInputs() const { return m_inputs; }

    QLabel &footer() const { return *m_footer; }
    // None unless the selected card has a full body and its scroll model.
    FanScrollingBodySlot *bodySlot() const { return m_bodySlot; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuildBody();

    Scheduler &m_scheduler;
    FanCardFaceInputs m_inputs;
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_preview = nullptr;
    QLabel *m_footer = nullptr;
    FanScrollingBodySlot *m_bodySlot = nullptr;
};
