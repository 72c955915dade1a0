#pragma once

class NoteStore;

// The app-wide switches of every clicker's sound and haptics, kept in the preferences: a
// change holds at once for every clicker on every note and is no step of any note's undo.
// Until the application hands over its store they are held in memory, both on.
namespace ClickerFeedback {

bool soundEnabled();
bool hapticsEnabled();
void setSoundEnabled(bool on);
void setHapticsEnabled(bool on);

// Reads and writes the store's preferences from now on; none goes back to memory.
void followStore(NoteStore *store);

} // namespace ClickerFeedback
