#pragma once

struct MiniColorInputs;
struct StructuredCardMiniView;

// What a mini's colour rules read, taken from the mini a card hands in.
MiniColorInputs miniColorInputs(const StructuredCardMiniView &mini);
