#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>

// A named action of a library row or card that assistive technology offers ("Move Up").
struct LibraryRowAction
{
    QUuid id;
    QString name; // translated
    std::function<void()> perform;
};

using LibraryRowActions = QList<LibraryRowAction>;
