#pragma once

#include <QtCore/QUuid>

// What a text segment's links keep across rebuilds of the body: the identity its hover reports
// name.
class CardTextLinkState
{
public:
    QUuid identity = QUuid::createUuid();
};
