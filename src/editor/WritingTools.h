#pragma once

class QWidget;

// The desktop's own writing aids (predictions and rewrites offered by the input method) stay
// off in every text the user edits in the program.
namespace WritingTools {

void disable(QWidget &editor);
bool isDisabled(const QWidget &editor);

} // namespace WritingTools
