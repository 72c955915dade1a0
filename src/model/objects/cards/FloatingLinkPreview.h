#pragma once

#include "model/objects/FloatingObjectBase.h"
#include "model/values/Date.h"

#include <QtCore/QByteArray>
#include <QtCore/QUuid>

// Where a link card's metadata fetch stands.
enum class FloatingLinkPreviewMetadataState { loading, ready, failed };

template<> struct EnumTable<FloatingLinkPreviewMetadataState>
{
    static constexpr const char *context = "FloatingLinkPreviewMetadataState";
    static constexpr EnumCase<FloatingLinkPreviewMetadataState> cases[] = {
        {FloatingLinkPreviewMetadataState::loading, "loading"},
        {FloatingLinkPreviewMetadataState::ready, "ready"},
        {FloatingLinkPreviewMetadataState::failed, "failed"},
    };
};

// A card for a web link, with the page's title, domain and icon as far as a fetch found them.
struct FloatingLinkPreview : PlacedFloatingObject
{
    static constexpr double minimumWidth = 180;
    static constexpr double maximumWidth = 620;
    static constexpr double minimumHeight = 48;
    static constexpr double maximumHeight = 180;

    // The absolute URL text the card was made for; normalised again when opened.
    QString urlString;
    std::optional<QString> title;
    QString domain;
    std::optional<QByteArray> iconData;
    FloatingLinkPreviewMetadataState metadataState = FloatingLinkPreviewMetadataState::failed;
    std::optional<Date> metadataUpdatedAt;
    Date addedAt;
    double widthPoints = 280;
    double heightPoints = 64;
    std::optional<QString> caption;
    std::optional<QUuid> footnoteID;

    bool operator==(const FloatingLinkPreview &other) const;
};

template<> struct Json<FloatingLinkPreview> : FloatingObjectRecord<FloatingLinkPreview>
{};
