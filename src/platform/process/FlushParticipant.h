#pragma once

#include <expected>

// Why a flush could not bring the disk up to date; it decides which alert refuses the quit.
enum class FlushFailure {
    SaveFailed,         // the notes, preferences or sync bookkeeping could not be written
    EditorCommitFailed, // an open editor could not hand its content to the store
};

// Something that holds edits the disk does not have yet (the window manager with its editors,
// the notes store). The quit path asks every participant before the process ends.
class FlushParticipant
{
public:
    virtual ~FlushParticipant() = default;

    // Commits every open editor and writes everything pending, ending editing sessions. Runs on
    // the main thread and returns when the writes have completed or failed.
    virtual std::expected<void, FlushFailure> flushForQuit() = 0;

    // The quit was approved: record how the program was left (what was hidden, pending reminders).
    virtual void quitApproved() {}

    // The process is about to end: the final writes. Failures are the participant's to log.
    virtual void willTerminate() {}
};
