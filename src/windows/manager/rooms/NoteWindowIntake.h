#pragma once

#include <memory>

class AttachmentIntakeServices;
struct ScreenLayout;

// What an import into a note needs of the program: the intake services, one for every note
// window, and the screens. Part of NoteWindowRegistry, for the rooms that need no more of it.
class NoteWindowIntake
{
public:
    virtual const std::shared_ptr<AttachmentIntakeServices> &intakeServices() = 0;
    virtual ScreenLayout screens() const = 0;

protected:
    ~NoteWindowIntake() = default;
};
