#pragma once

#include "library/cardbody/CardNode.h"

struct StructuredCardMiniView;

// A mini standing alone between lines keeps its horizontal place from the note: its centre goes
// to the object's fraction of the card's width, inside the card (a file's icon may stand out a
// little). It takes the whole width offered. Beside text or in a row of minis it stays where it
// is put.
class MiniSideEchoNode final : public CardNode
{
public:
    MiniSideEchoNode(std::unique_ptr<CardNode> mini, const StructuredCardMiniView &host);

    QSizeF layout(double offeredWidth) override;

private:
    bool m_inWrapRow;
    double m_fraction;
    double m_overhang;
};
