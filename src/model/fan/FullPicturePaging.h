#pragma once

#include <QtCore/QString>

// The page stepper of the Full Picture bar: which chevrons step and what the label says. An
// index outside the list is clamped for the label, so it never shows a place that is not there.
namespace FullPicturePaging {

bool previousEnabled(int current, int total);
// Never with an empty list, whatever the index.
bool nextEnabled(int current, int total);
// 1 up to `total`; 0 for an empty list.
int labelPosition(int current, int total);
// "No notes" for an empty list, else "3 of 7".
QString labelText(int current, int total);

} // namespace FullPicturePaging
