#pragma once

#include "library/minis/MiniMaker.h"

// The minis of objects that point at something else: another note, a file, a folder, an image,
// a text box and a contact. Each settles its object's titles, fallbacks and colours and draws
// the object's look, as the button that opens or previews what it points at where it has one.
namespace ReferenceMinis {

std::unique_ptr<CardNode> noteEmbedCard(const StructuredCardMiniView &mini,
                                        CardBodyContext &context, const MiniColorInputs &colors);
std::unique_ptr<CardNode> documentCard(const StructuredCardMiniView &mini, CardBodyContext &context,
                                       const MiniColorInputs &colors);
std::unique_ptr<CardNode> folderShortcutCard(const StructuredCardMiniView &mini,
                                             CardBodyContext &context,
                                             const MiniColorInputs &colors);
std::unique_ptr<CardNode> imageCard(const StructuredCardMiniView &mini, CardBodyContext &context,
                                    const MiniColorInputs &colors);
std::unique_ptr<CardNode> textBoxCard(const StructuredCardMiniView &mini, CardBodyContext &context,
                                      const MiniColorInputs &colors);
std::unique_ptr<CardNode> contactCard(const StructuredCardMiniView &mini, CardBodyContext &context,
                                      const MiniColorInputs &colors);

} // namespace ReferenceMinis
