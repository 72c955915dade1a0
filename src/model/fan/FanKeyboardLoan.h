#pragma once

#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

// The keyboard lent to the Full Picture when it opened over another program or one of our notes:
// which notes were showing then and which the user chose since. When the overview closes it tells
// whether the keyboard goes back to the lender or stays where it rests.
struct FanKeyboardLoan
{
    QSet<QUuid> visibleNoteIDs;
    QSet<QUuid> selectedNoteIDs;

    bool operator==(const FanKeyboardLoan &) const = default;

    // True when nothing of ours holds the keyboard and nothing was chosen, or when it rests on a
    // note that was showing already and was not chosen. `keyNoteID` is the note of the key
    // window; `anotherWindowIsKey` counts only when there is none.
    bool shouldReleaseKeyboard(const std::optional<QUuid> &keyNoteID,
                               bool anotherWindowIsKey) const;
};
