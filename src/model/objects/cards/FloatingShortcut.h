#pragma once

#include "model/objects/FloatingObjectBase.h"
#include "model/values/Date.h"
#include "model/values/RetainedJson.h"

#include <QtCore/QUuid>

// A card that runs one of the user's shortcuts. Its body is 208 × 52 pt unless the user
// resized it; the text view keeps a chosen size within its limits when it lays the card out,
// the record keeps it as chosen. Members the program does not know are kept as read.
struct FloatingShortcut : FloatingObjectBase
{
    // Every member is written, except the optionals left out while absent.
    static constexpr bool writesEveryMemberWhenMade = true;
    static constexpr qsizetype maximumNameLength = 120;
    static constexpr double defaultWidth = 208;
    static constexpr double defaultHeight = 52;
    static constexpr double minimumWidth = 120;
    static constexpr double maximumWidth = 520;
    static constexpr double minimumHeight = 44;
    static constexpr double maximumHeight = 160;

    // The bound shortcut's identifier; empty while none is chosen. It names a shortcut and is
    // never run as a command.
    QString shortcutID;
    // The shortcut's name and folder as last learned, at most 120 characters each.
    QString name;
    std::optional<QString> folder;
    Date addedAt;
    // The body's top-left corner in the text view.
    double x = 40;
    double y = 60;
    // The body size the user chose; none for the default.
    std::optional<double> widthPoints;
    std::optional<double> heightPoints;
    RetainedJson retained;

    // A record from every field, held like a decoded one: the name cut to 120 characters and
    // the position clamped, except that a position that is not finite becomes 0.
    static FloatingShortcut made(FloatingObjectColorTheme colorTheme,
                                 std::optional<QString> customColorHex, QUuid id,
                                 QString shortcutID, const QString &name,
                                 std::optional<QString> folder, Date addedAt, double x, double y,
                                 std::optional<double> widthPoints,
                                 std::optional<double> heightPoints);

    bool operator==(const FloatingShortcut &other) const;

    // The body size the card is drawn at before the note narrows it: the chosen size within
    // the limits (NaN as the smallest), else the default.
    double heldWidth() const;
    double heldHeight() const;
    // The first 120 characters.
    static QString heldName(const QString &name);
};

MIRVO_DECLARE_JSON(FloatingShortcut)
