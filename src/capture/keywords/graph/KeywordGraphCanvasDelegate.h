#pragma once

#include "model/keywords/KeywordGraphModel.h"
#include "model/keywords/KeywordIndex.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// What the keyword graph canvas reports to and asks of the one that hosts it. Hover and
// selection come after the user's own changes in the canvas, never after the host's.
class KeywordGraphCanvasDelegate
{
public:
    virtual ~KeywordGraphCanvasDelegate() = default;

    virtual void canvasDidHover(const std::optional<KeywordGraphModel::Node> &node) = 0;
    virtual void canvasDidSelect(const std::optional<QString> &nodeID) = 0;
    virtual void canvasOpenNote(const QUuid &noteID) = 0;
    virtual void canvasOpenAllNotes(const QString &keywordID) = 0;
    virtual std::optional<KeywordIndex::Keyword> canvasKeyword(const QString &keywordID) = 0;
    // The note that defines the keyword, at its defining pill.
    virtual void canvasOpenKeywordDefinition(const KeywordIndex::Keyword &keyword) = 0;
    // Asks at the pointer whether to take the keyword out of every note, and does so.
    virtual void canvasConfirmKeywordRemoval(const KeywordIndex::Keyword &keyword) = 0;
};
