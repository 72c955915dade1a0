/*
 * Derives the summary texts from a note's record, its stack's flags and its folder names. The
 * status items are fixed, untranslated keys, while "No Folder" goes through the translator.
 */
#include "model/noteinfo/NoteSummaryTexts.h"

#include "model/note/record/NoteRecord.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace NoteSummaryTexts {

QStringList statusItems(const NoteRecord &note, bool isUnlocked,
                        const std::optional<StackWindowFlags> &stack,
                        const std::optional<NoteRecord> &stored)
{
    QStringList items;
    // isUnlocked matters for a locked note alone; a note without a lock gets neither item.
    if (note.isLocked)
        items << (isUnlocked ? QStringLiteral("Unlocked") : QStringLiteral("Locked"));
    if (note.isPinned)
        items << QStringLiteral("Favorited");
    // With a stack its flag decides even when false, so a true in the stored record is not
    // consulted. Without one, && keeps an absent record from being dereferenced.
    const auto holds = [&](bool StackWindowFlags::*member, bool NoteRecord::*own) {
        return stack ? (*stack).*member : stored && (*stored).*own;
    };
    if (holds(&StackWindowFlags::membersGluedToDesktop, &NoteRecord::isGluedToDesktop))
        items << QStringLiteral("Glued to Desktop");
    if (holds(&StackWindowFlags::membersFloatOnTop, &NoteRecord::isFloating))
        items << QStringLiteral("Floating on Top");
    if (holds(&StackWindowFlags::membersShowOnAllSpaces, &NoteRecord::showsOnAllSpaces))
        items << QStringLiteral("All Desktops");
    return items;
}

QString folderText(const QStringList &folderNames)
{
    QStringList names;
    for (const QString &name : folderNames)
        if (!name.isEmpty())
            names << name;
    if (names.isEmpty())
        return QCoreApplication::translate("NoteInfo", "No Folder");
    // Equal names are not merged: two folders called "Work" give "Work, Work".
    std::sort(names.begin(), names.end());
    return names.join(QStringLiteral(", "));
}

} // namespace NoteSummaryTexts
