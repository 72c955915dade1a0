#pragma once

#include "model/stacks/saved/ClosedStackSnapshot.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// The records of the stacks file: every known stack (live or closed), the saved copies, the
// notes shown as bubbles and the Spring. Optional fields are those the file may leave out.
struct StackPersistenceFile
{
    struct Entry
    {
        // A member's remembered window size.
        struct MemberEditSize
        {
            // Sizes that can reach a window: finite, above 0 and below 1,000,000 points. A
            // file may hold anything, and a huge size would become a huge window.
            static constexpr double largestUsable = 1'000'000;

            QUuid noteID;
            double width = 0;
            double height = 0;

            bool isUsable() const;
            bool operator==(const MemberEditSize &) const = default;
        };

        QUuid id;
        std::optional<QUuid> bookmarkSourceID;
        QList<QUuid> orderedNoteIDs; // front member first
        std::optional<QString> name;
        std::optional<QUuid> folderID;
        std::optional<bool> membersFloatOnTop;
        std::optional<bool> membersGluedToDesktop;
        std::optional<bool> membersShowOnAllSpaces;
        std::optional<bool> isCollapsed;
        std::optional<double> bubbleX;
        std::optional<double> bubbleY;
        std::optional<bool> bubbleFloats;
        std::optional<bool> bubbleAllSpaces;
        std::optional<qint64> ordinal;
        std::optional<QList<MemberEditSize>> memberEditSizes;
        std::optional<QDateTime> createdAt;
        std::optional<QDateTime> lastUsedAt;
        // Members listed here although the live stack does not show them.
        std::optional<QList<QUuid>> closedMemberIDs;
        std::optional<ClosedStackSnapshot> presentation;

        bool operator==(const Entry &) const = default;
    };

    struct BubbledNote
    {
        QUuid noteID;
        double x = 0;
        double y = 0;
        std::optional<bool> floats;    // absent means true
        std::optional<bool> allSpaces; // absent means true

        bool operator==(const BubbledNote &) const = default;
    };

    struct SpringRecord
    {
        // A valid member names exactly one of a note and a stack.
        struct Member
        {
            std::optional<QUuid> noteID;
            std::optional<QUuid> stackID;
            std::optional<bool> pinned;

            bool operator==(const Member &) const = default;
        };

        double x = 0;
        double y = 0;
        bool collapsed = false;
        bool arranged = false;
        std::optional<bool> includesFan;
        std::optional<double> fanX;
        std::optional<double> fanY;
        std::optional<bool> revealOnHover;
        std::optional<QDateTime> snoozedUntil;
        QList<Member> members;

        bool operator==(const SpringRecord &) const = default;
    };

    static constexpr int currentSchemaVersion = 8;

    int schemaVersion = currentSchemaVersion;
    QList<Entry> stacks;
    std::optional<QList<Entry>> bookmarks;
    std::optional<QList<BubbledNote>> bubbledNotes;
    std::optional<SpringRecord> spring;

    bool operator==(const StackPersistenceFile &) const = default;
};
