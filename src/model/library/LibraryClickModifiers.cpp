/*
 * Reduces a click's keyboard modifiers to two flags, each tested on its own so both can be set.
 */
#include "model/library/LibraryClickModifiers.h"

LibraryClickModifiers libraryClickModifiers(Qt::KeyboardModifiers modifiers)
{
    LibraryClickModifiers result;
    if (modifiers.testFlag(Qt::ControlModifier))
        result |= LibraryClickModifier::command;
    if (modifiers.testFlag(Qt::ShiftModifier))
        result |= LibraryClickModifier::shift;
    return result;
}
