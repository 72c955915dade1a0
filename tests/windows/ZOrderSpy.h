#pragma once

#include <QtCore/QEvent>
#include <QtCore/QObject>

// Counts the stacking changes of the windows it is installed on.
class ZOrderSpy : public QObject
{
public:
    int changes = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ZOrderChange)
            ++changes;
        return false;
    }
};
