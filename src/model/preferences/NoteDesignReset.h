#pragma once

struct AppPreferences;

// The Note Design tab's factory reset: the 21 fields of a new note's size, opacity, text,
// title bar and default content go back to their first values. The note colour, the themes,
// the custom colours and the text colour keep theirs.
namespace NoteDesignReset {

// Something the reset would change differs from its factory value, or the sample text was
// changed. A NaN counts as changed.
bool hasChanges(const AppPreferences &preferences, bool textChanged);
// The preferences with the 21 fields at their factory values.
AppPreferences reset(const AppPreferences &preferences);

} // namespace NoteDesignReset
