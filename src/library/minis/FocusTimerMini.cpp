/*
 * Shows a focus timer as a chip in the mini's accent colour, with the kind's name and the trimmed
 * title; a missing title becomes an empty string, which leaves the chip one line high.
 */
#include "library/minis/FocusTimerMini.h"

#include "library/minis/MiniChipNode.h"
#include "library/minis/MiniViewColors.h"
#include "library/minis/StructuredCardMiniView.h"
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/MiniTexts.h"

std::unique_ptr<CardNode> FocusTimerMini::make(const StructuredCardMiniView &mini,
                                               CardBodyContext &context)
{
    Q_UNUSED(context)
    return std::make_unique<MiniChipNode>(mini.preview.kind,
                                          MiniTexts::trimmedTitle(mini.preview).value_or(QString()),
                                          MiniColors::miniAccent(miniColorInputs(mini)));
}
