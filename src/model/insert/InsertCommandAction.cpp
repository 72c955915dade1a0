/*
 * Answers whether an action finishes at once by visiting its variant: the payload's type picks an
 * opensChooser overload, and the result is negated.
 */
#include "model/insert/InsertCommandAction.h"

namespace {

bool opensChooser(InsertButtonID button)
{
    switch (button) {
    case InsertButtonID::File:
    case InsertButtonID::Link:
    case InsertButtonID::Path:
    case InsertButtonID::Image:
    case InsertButtonID::Video:
        return true;
    // A button not listed above counts as finishing at once.
    default:
        return false;
    }
}

bool opensChooser(FloatingShapeKind shape)
{
    return shape == FloatingShapeKind::emoji;
}

bool opensChooser(FloatingTableTemplate)
{
    return false;
}

bool opensChooser(NoteWindowBehavior)
{
    return false;
}

bool opensChooser(NoteQuickAction action)
{
    // The default is reversed here: a quick action added later counts as opening a chooser until
    // it is excluded like favorite.
    return action != NoteQuickAction::favorite;
}

bool opensChooser(InsertCommandAction::Verb verb)
{
    using Verb = InsertCommandAction::Verb;
    switch (verb) {
    case Verb::noteEmbedMenu:
    case Verb::fileToFolder:
    case Verb::sendToPhone:
    case Verb::exportMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

bool InsertCommandAction::completesImmediately() const
{
    return !std::visit([](auto payload) { return opensChooser(payload); }, value);
}
