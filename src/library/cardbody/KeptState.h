#pragma once

#include <QtCore/QHash>
#include <memory>

// The state a card body keeps under `key` across rebuilds of its nodes, made on first asking.
template<typename State, typename Key>
State &keptState(QHash<Key, std::shared_ptr<State>> &states, const Key &key)
{
    std::shared_ptr<State> &state = states[key];
    if (!state)
        state = std::make_shared<State>();
    return *state;
}
