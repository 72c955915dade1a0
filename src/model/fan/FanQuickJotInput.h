#pragma once

#include <QtCore/QString>
#include <optional>

// The small rules of typing into the fan's quick jot, apart from the widgets.
namespace FanQuickJotInput {

// The key's text when the key press may open a quick jot: some text, no Control or Super held
// (the program's command and control keys), not a special key (arrows, function keys,
// Backspace, Return, Tab, Escape and the like), and a first character that is neither a control
// character nor white space or a line break.
std::optional<QString> typedText(const std::optional<QString> &characters, bool controlOrSuperHeld,
                                 bool isSpecialKey);

// How many lines a text of `usedHeight` takes at `lineHeight`: at least 1, and 1 when either is
// not a finite number.
int lineCount(double usedHeight, double lineHeight);

} // namespace FanQuickJotInput
