#pragma once

class NoteStack;

// What the stack window settings ask of the stack features beside them: the chrome and its
// desktops, and the word that a setting is about to change. StackRoomPeers answers for them. Main
// thread only.
class StackWindowSettingsPeers
{
public:
    virtual void applyChromeSpacesBehaviour(NoteStack &stack) = 0;
    virtual void announceStackSettingsChange() = 0;

protected:
    ~StackWindowSettingsPeers() = default;
};
