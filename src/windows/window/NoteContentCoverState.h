#pragma once

#include "model/values/AssignIfChanged.h"

#include <QtCore/QObject>

// Whether a note's content is covered by plain paper while its stack animates.
class NoteContentCoverState : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool isVisible() const { return m_isVisible; }
    void setVisible(bool visible)
    {
        if (assignIfChanged(m_isVisible, visible))
            Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    bool m_isVisible = false;
};
