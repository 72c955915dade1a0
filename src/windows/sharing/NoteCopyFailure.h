#pragma once

// Why a note's text could not be copied out.
enum class NoteCopyFailure {
    unsavedEdits,       // an input method still composes, or an editor holds an edit back
    noteMissing,        // no record has the identifier
    locked,             // locked and not unlocked in this session
    unreadableRichText, // the stored rich text does not decode
};
