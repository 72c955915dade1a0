#pragma once

struct SavedStackError;

// Tells the user that a stack action failed: "Stack could not be updated", the error's
// sentence and "OK", hung at the pointer. Returns at once; the answer changes nothing.
void presentStackUpdateError(const SavedStackError &error);
