#pragma once

#include "model/objects/FloatingObjectBase.h"
#include "model/values/Date.h"

#include <QtCore/QByteArray>
#include <QtCore/QUuid>

// A card that opens a folder of the file system.
struct FloatingFolderShortcut : PlacedFloatingObject
{
    std::optional<QString> caption;
    // The folder's bookmark (the UTF-8 absolute path on this desktop); empty = no folder.
    QByteArray bookmarkData;
    QString displayName = QStringLiteral("Folder");
    Date addedAt;
    // None: sized to the display name, 44 points high.
    std::optional<double> widthPoints;
    std::optional<double> heightPoints;
    std::optional<QUuid> footnoteID;

    bool operator==(const FloatingFolderShortcut &other) const;
};

template<> struct Json<FloatingFolderShortcut> : FloatingObjectRecord<FloatingFolderShortcut>
{};
