/*
 * Turns the kind of a failed stack action into a translated sentence.
 */
#include "model/stacks/saved/SavedStackError.h"

#include "model/values/TranslationContext.h"

namespace {

constexpr TranslationContext text("SavedStackError");

} // namespace

QString SavedStackError::errorDescription() const
{
    switch (kind) {
    case Kind::save:
        return text("Your stack changes could not be saved.") + u'\n' + detail;
    case Kind::unavailable:
        return text("Some notes are unavailable. Wait for them to finish loading and try again.");
    case Kind::busy:
        return text("Finish the current stack action first.");
    case Kind::capacity:
        return text("A stack can contain up to 30 notes.");
    case Kind::name:
        return text("Enter a stack name with 1–60 characters.");
    // This kind leaves the switch for the general sentence below. Without a `default` label the
    // compiler can warn when a new kind has no case here.
    case Kind::changed:
        break;
    }
    return text("These stacks have changed. Try the action again.");
}
