#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class UserDefaults;

// Window state the note records do not hold (hidden, minimised, hidden stacks and bubbles),
// carried from one run to the next. Written at quit, read once at the next launch.
struct LaunchVisibilitySnapshot
{
    static constexpr auto defaultsKey = "Mirvo.launchVisibilitySnapshot";

    QSet<QUuid> hiddenNoteIDs;
    QSet<QUuid> minimizedNoteIDs;
    QSet<QUuid> hiddenStackIDs;
    // Only meaningful together with their hidden stacks, so emptiness ignores them.
    QSet<QUuid> hiddenStackMemberNoteIDs;
    QSet<QUuid> hiddenBubbleNoteIDs;

    bool isEmpty() const;
    // The note comes back out of sight: hidden, minimised or in a hidden stack.
    bool veils(const QUuid &noteID) const;
    QString description() const;
    bool operator==(const LaunchVisibilitySnapshot &) const = default;

    // An empty snapshot removes the entry rather than storing nothing.
    static void save(const LaunchVisibilitySnapshot &snapshot, UserDefaults &defaults);
    // Reads and always removes the entry, so a damaged or stale one is never read twice.
    static std::optional<LaunchVisibilitySnapshot> consume(UserDefaults &defaults);
};
