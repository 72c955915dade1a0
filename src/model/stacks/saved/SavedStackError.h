#pragma once

#include <QtCore/QString>

// Why a stack action of the library failed, with the sentence its alert shows.
struct SavedStackError
{
    enum class Kind { save, unavailable, busy, capacity, name, changed };

    Kind kind = Kind::changed;
    // What the stacks file reported; used by `save` only.
    QString detail;

    static SavedStackError save(const QString &detail) { return {Kind::save, detail}; }
    static SavedStackError unavailable() { return {Kind::unavailable, {}}; }
    static SavedStackError busy() { return {Kind::busy, {}}; }
    static SavedStackError capacity() { return {Kind::capacity, {}}; }
    static SavedStackError name() { return {Kind::name, {}}; }
    static SavedStackError changed() { return {Kind::changed, {}}; }

    // Translated each time it is asked for; the detail of `save` follows on a line of its own
    // as it came, even when empty.
    QString errorDescription() const;

    bool operator==(const SavedStackError &) const = default;
};
