/*
 * Turns a byte total into a fraction, a percentage and three size texts in one step; the other
 * methods only put these finished values into translatable patterns.
 */
#include "model/noteinfo/NoteStorageUsage.h"

#include "model/noteinfo/ByteCountText.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cmath>

NoteStorageUsage NoteStorageUsage::of(qint64 totalBytes)
{
    NoteStorageUsage usage;
    const qint64 used = std::max<qint64>(totalBytes, 0);
    // 200,000,000 bytes give 0.333 and so 33 percent. 700,000,000 are cut to the budget and give
    // exactly 1, while usedText still names the uncut amount.
    usage.fraction = double(std::min(used, budgetBytes)) / double(budgetBytes);
    usage.percentage = int(std::round(100 * usage.fraction));
    usage.usedText = ByteCountText::text(used);
    usage.capacityText = ByteCountText::text(budgetBytes);
    usage.availableText = ByteCountText::text(std::max<qint64>(budgetBytes - used, 0));
    return usage;
}

QString NoteStorageUsage::usageLine() const
{
    return QCoreApplication::translate("NoteInfo", "%1 of %2 used").arg(usedText, capacityText);
}

QString NoteStorageUsage::percentageText() const
{
    return QCoreApplication::translate("NoteInfo", "%1%").arg(percentage);
}

QString NoteStorageUsage::availableLine() const
{
    return QCoreApplication::translate("NoteInfo", "%1 available").arg(availableText);
}
