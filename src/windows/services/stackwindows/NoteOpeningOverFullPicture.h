#pragma once

#include <QtCore/QUuid>
#include <functional>

// Opening a note with its saved stack around it, from wherever the user asked it: the Full
// Picture overview steps aside first and in-place audio stops.
class NoteOpeningOverFullPicture
{
public:
    virtual ~NoteOpeningOverFullPicture() = default;
    // Opens the note with its saved stack around it.
    virtual void openNoteRestoringStack(const QUuid &noteID, bool activate, bool fadeIn) = 0;
    // Hides the Full Picture overview over `seconds`, then runs `completion` (dropped when the
    // overview stays up); false, running nothing, when no overview is up.
    virtual bool hideFullPicture(double seconds, std::function<void()> completion) = 0;
    // Runs `completion` once the overview has hidden in 0.3 s, at once when none is up; never
    // when the overview stays up (its quick jot could not be saved).
    virtual void hideFullPictureThen(std::function<void()> completion) = 0;
    // In-place audio of attachment chips stops.
    virtual void stopAttachmentAudioPlayback() = 0;
};
