#pragma once

#include "store/NoteStore.h"

// Changes one preference as its own assignment, so the store stamps, saves and publishes each
// change on its own; an unchanged value is left alone.
template<class Field, class Value>
void assignPreference(NoteStore &store, Field AppPreferences::*field, const Value &value)
{
    AppPreferences preferences = store.preferences();
    if (preferences.*field == value)
        return;
    preferences.*field = value;
    store.setPreferences(std::move(preferences));
}
