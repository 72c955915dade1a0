#pragma once

#include "model/preferences/AppPreferences.h"
#include "store/NoteStore.h"

// How a preferences control reads and writes its one field: read from the store's record on
// every refresh (so a change made elsewhere shows at once), written as a changed copy of the
// whole record through the store, which stamps, saves and tells every window. A follow-up call
// comes after the write, so it sees the new value.
template<typename T>
class PreferenceBinding
{
public:
    PreferenceBinding(NoteStore &store, T AppPreferences::*field) : m_store(store), m_field(field) {}

    const T &read() const { return m_store.preferences().*m_field; }
    void write(T value) const
    {
        AppPreferences copy = m_store.preferences();
        copy.*m_field = std::move(value);
        m_store.setPreferences(std::move(copy));
    }

private:
    NoteStore &m_store;
    T AppPreferences::*m_field;
};
