#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <initializer_list>

// What was found out of step in a stack before a press on it, one bit per kind of fault; the
// bits are those the log shows as the raw value.
struct StackHealthIssues
{
    enum Issue : qint64 {
        droppedRelease = 1 << 0,    // a stack drag still open at a new left press
        overdueLift = 1 << 1,       // a hover lift past its end, or lift counters too high
        deadMember = 1 << 2,        // a member with no open window
        frameDrift = 1 << 3,        // a member window away from its layout frame
        levelMismatch = 1 << 4,     // member windows at different levels
        zOrder = 1 << 5,            // member windows out of front-to-back order
        catcherDrift = 1 << 6,      // a visible strip away from its expected frame
        catcherOffDesktop = 1 << 7, // strips visible on another desktop
    };

    qint64 rawValue = 0;

    constexpr StackHealthIssues() = default;
    constexpr explicit StackHealthIssues(qint64 raw) : rawValue(raw) {}
    constexpr StackHealthIssues(std::initializer_list<Issue> issues)
    {
        for (Issue issue : issues)
            rawValue |= issue;
    }

    constexpr bool isEmpty() const { return rawValue == 0; }
    constexpr bool contains(Issue issue) const { return (rawValue & issue) == issue; }
    constexpr bool intersects(StackHealthIssues other) const
    {
        return (rawValue & other.rawValue) != 0;
    }
    constexpr void insert(Issue issue) { rawValue |= issue; }
    constexpr void insert(StackHealthIssues other) { rawValue |= other.rawValue; }

    // The names of the set bits in bit order, joined by "," ("dead-member,frame-drift");
    // empty for none.
    QString description() const;

    bool operator==(const StackHealthIssues &) const = default;
};
