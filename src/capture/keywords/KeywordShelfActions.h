#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>

// What the keyword shelves ask of their host, which owns the notes and the graph.
struct KeywordShelfActions
{
    std::function<void(const QUuid &noteID)> openNote;
    // Every anchor and mention identifier of a keyword, summaries or not.
    std::function<void(const QList<QUuid> &noteIDs)> openNotes;
    std::function<void(const QString &keywordID)> selectKeyword;
    // Switches to the graph, centred on the keyword.
    std::function<void(const QString &keywordID)> showInWeb;
};
