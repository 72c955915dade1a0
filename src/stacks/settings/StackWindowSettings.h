#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <functional>

class NoteStack;
class StackRoom;
class StackWindowSettingsPeers;

// A stack's window settings: floating on top, glued to the desktop, shown on every desktop. The
// members take their window behaviour from the stack, not from their own records. Reaches the
// stacks through StackRegistry and the features beside it through StackWindowSettingsPeers.
// Main thread only.
class StackWindowSettings final
{
public:
    StackWindowSettings(const StackRoom &room, StackWindowSettingsPeers &peers);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    void setMembersFloatOnTop(NoteStack *stack, bool on);
    void setMembersGluedToDesktop(NoteStack *stack, bool on);
    void setMembersShowOnAllSpaces(NoteStack *stack, bool on);
    void sendGluedMembersBack(NoteStack *stack);

    // The members' own window flags give way to the stack's; then their windows take the
    // stack's level and desktops.
    void clearMemberWindowFlags(const QList<QUuid> &noteIDs);
    // The note's own floating, gluing and every-desktop flags go, and a glue state waiting for
    // it; a record without any of them is left untouched.
    void clearNoteWindowBehaviour(const QUuid &noteID);
    void applyMemberWindowSettings(NoteStack &stack);

private:
    // Announces a window setting, stores it, applies it to the members, runs the setting's own
    // follow-up and asks for a save.
    void commitStackSetting(NoteStack &stack, const std::function<void(NoteStack &)> &store,
                            const std::function<void(NoteStack &)> &followUp);

    StackWindowSettingsPeers &m_peers;
};
