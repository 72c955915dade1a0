#pragma once

#include "widgets/CardSymbols.h"

#include <memory>

class CardBodyContext;
class CardNode;
class QColor;
struct MiniControlButton;
struct StructuredCardMiniView;

// What the note embed, document and folder shortcut minis are built of alike.
namespace ReferenceMiniParts {

// The kind's symbol at 11 pt in `symbolColor`, then its title, centred on one line.
std::unique_ptr<CardNode> symbolRow(CardSymbols::Symbol symbol, const QColor &symbolColor,
                                    std::unique_ptr<CardNode> title);

// `look` with 3 pt of space around it, as the button that opens what the mini points at; when
// it cannot open (`opens` false, or the card takes no actions) the bare padded look.
std::unique_ptr<CardNode> openButton(const StructuredCardMiniView &mini, CardBodyContext &context,
                                     const MiniControlButton &button,
                                     std::unique_ptr<CardNode> look, bool opens = true);

} // namespace ReferenceMiniParts
