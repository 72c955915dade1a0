#pragma once

#include "model/objects/FloatingObjectBase.h"
#include "model/values/Date.h"

#include <QtCore/QByteArray>
#include <QtCore/QUuid>

// What a contact card's primary value holds.
enum class FloatingContactCardKind { email, phone };

template<> struct EnumTable<FloatingContactCardKind>
{
    static constexpr const char *context = "FloatingContactCardKind";
    static constexpr EnumCase<FloatingContactCardKind> cases[] = {
        {FloatingContactCardKind::email, "email"},
        {FloatingContactCardKind::phone, "phone"},
    };
};

// A card showing one person's e-mail address or phone number.
struct FloatingContactCard : PlacedFloatingObject
{
    static constexpr double minimumWidth = 160;
    static constexpr double maximumWidth = 620;
    static constexpr double minimumHeight = 48;
    static constexpr double maximumHeight = 180;

    FloatingContactCardKind kind = FloatingContactCardKind::email;
    // A small avatar picture that passed the avatar check.
    std::optional<QByteArray> avatarData;
    QString name;
    // An e-mail address on an e-mail card, a phone number on a phone card, as typed.
    QString value;
    Date addedAt;
    double widthPoints = 300;
    double heightPoints = 64;
    // The optional details are never empty and never padded after reading.
    std::optional<QString> extraPhone;
    std::optional<QString> extraEmail;
    std::optional<QString> address;
    std::optional<QUuid> footnoteID;

    bool operator==(const FloatingContactCard &other) const;

    // The number of actions the card offers (call and text for a phone number, mail for an
    // address, map for a postal address): 2 to 4 on a phone card, 1 to 4 on an e-mail card.
    int extraDetailCount() const;
};

// Every key is read on its own and falls back to its default; only a value that is not an
// object fails.
template<> struct Json<FloatingContactCard> : FloatingObjectRecord<FloatingContactCard>
{};
