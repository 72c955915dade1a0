#pragma once

#include <QtCore/QString>

// What the preferences show of sync: at rest, working, without a usable account, or stopped
// by a failure the user must read (`message`).
struct SyncStatus
{
    enum class Kind { idle, syncing, noAccount, error };

    Kind kind = Kind::idle;
    QString message; // only for error

    static SyncStatus idle() { return {Kind::idle, {}}; }
    static SyncStatus syncing() { return {Kind::syncing, {}}; }
    static SyncStatus noAccount() { return {Kind::noAccount, {}}; }
    static SyncStatus error(QString message) { return {Kind::error, std::move(message)}; }

    bool operator==(const SyncStatus &) const = default;
};
