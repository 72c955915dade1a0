#pragma once

#include "model/keywords/KeywordNotePaper.h"
#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <optional>

// What the keyword index sees of one note: its display title, its body cut into paragraphs,
// its keyword pills and what a reader shows beside it. Read from the store's records on the
// main thread, cut into paragraphs beside the build (store/keywords/KeywordSources), and
// handed to the build as a plain value.
// A locked note never yields one, and text under blackout never reaches one.
struct KeywordSource : KeywordNotePaper
{
    struct Pill
    {
        QUuid id;     // the note's InlineKeyword id
        QString term; // as stored
        Date createdAt;
        // Into `paragraphs`: the paragraph that holds the pill, when one does.
        std::optional<qsizetype> paragraphIndex;

        bool operator==(const Pill &) const = default;
    };

    QUuid noteID;
    QString title;
    QStringList paragraphs; // KeywordIndex::paragraphs of the body
    QList<Pill> pills;
    Date modifiedAt;
    std::optional<QUuid> folderID;

    bool operator==(const KeywordSource &) const = default;
};
