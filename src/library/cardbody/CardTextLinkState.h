#pragma once

#include <QtCore/QUuid>
#include <optional>

// What a text segment's links keep across rebuilds of the body: the identity its hover reports
// name, and the link under the pointer.
class CardTextLinkState
{
public:
    QUuid identity = QUuid::createUuid();
    std::optional<qsizetype> hoveredLink;
};
