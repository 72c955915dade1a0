#pragma once

#include "model/previews/FullPictureThumbnailSource.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <optional>

// One thumbnail or chip standing for a floating object or an attached file on a card. `id` is
// new with every snapshot; state kept across snapshots is keyed by `attachmentID`.
struct FloaterThumb
{
    enum class Kind {
        image,
        video,
        audio,
        file,
        code,
        textBox,
        table,
        checklist,
        folder,
        shape,
        contact,
        link,
        noteEmbed,
        clicker,
        progress,
        focusTimer,
        mindMap,
        countdown,
        shortcut
    };

    QUuid id;
    QUuid attachmentID;
    Kind kind = Kind::image;
    std::optional<FullPictureThumbnailSource> thumbnailSource;
    std::optional<QString> filename;
    std::optional<QString> fileExtension;
    std::optional<QString> codeLanguage;
    std::optional<QUrl> sidecarURL;
    std::optional<QByteArray> folderBookmarkData;
    std::optional<QString> transcript;
};

// A card's chips: all of them, and how many are past the ones a card shows.
struct FloaterThumbs
{
    static constexpr qsizetype shownLimit = 16;

    QList<FloaterThumb> thumbs;
    qsizetype extraFloaterCount = 0;
};
