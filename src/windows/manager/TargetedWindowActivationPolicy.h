#pragma once

#include <QtCore/QList>

// Turns the application's state into the steps that bring one window forward. A note window
// takes the keyboard without activating the application, so it is never given an activation.
namespace TargetedWindowActivationPolicy {

enum class Action { unhideWithoutActivation, orderTargetFront, makeTargetKey, activateApplication };

QList<Action> actions(bool activate, bool applicationActive, bool applicationHidden,
                      bool targetIsNonActivatingNoteWindow);

} // namespace TargetedWindowActivationPolicy
