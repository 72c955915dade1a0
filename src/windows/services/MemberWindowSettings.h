#pragma once

#include <QtCore/QUuid>
#include <optional>

class QWidget;

// A stack member's settings, as the window manager asks them (StackServices::memberSettings):
// the window settings its stack sets for all of its members, and the member's settings gear.
// Every default answers as a desktop without stacks does.
class MemberWindowSettings
{
public:
    virtual ~MemberWindowSettings() = default;
    // Whether the members of the note's stack are glued to the desktop, and gluing them (which
    // also stops them floating on top); the same for floating on top (which also unglues
    // them) and for every desktop. None for a note in no stack.
    virtual std::optional<bool> membersGluedToDesktop(const QUuid & /*noteID*/) const
    {
        return std::nullopt;
    }
    virtual void setMembersGluedToDesktop(const QUuid & /*noteID*/, bool /*glued*/) {}
    virtual std::optional<bool> membersFloatOnTop(const QUuid & /*noteID*/) const
    {
        return std::nullopt;
    }
    virtual void setMembersFloatOnTop(const QUuid & /*noteID*/, bool /*floating*/) {}
    virtual std::optional<bool> membersShowOnAllSpaces(const QUuid & /*noteID*/) const
    {
        return std::nullopt;
    }
    virtual void setMembersShowOnAllSpaces(const QUuid & /*noteID*/, bool /*everywhere*/) {}
    // The note's settings gear was pressed: a note buried in a pile comes out of it first and
    // its popover opens once it shows, the latest press overtaking earlier ones. False for a
    // note in no pile: the caller opens the popover at once.
    virtual bool openNoteSettings(const QUuid & /*noteID*/, QWidget * /*gear*/) { return false; }
};
