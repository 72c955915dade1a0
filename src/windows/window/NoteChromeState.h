/*
 * Holds a note's transient chrome flags and a revision counter behind one shared signal. The
 * signal does not say which field changed, so observers read back the getters they care about. The
 * flags go through assign(), which stays silent when the value is the same, while the counter
 * publishes on every bump.
 */
#pragma once

#include "model/values/AssignIfChanged.h"

#include <QtCore/QObject>

// The per-note chrome flags that live outside the note record. Setting a field to a new value
// publishes `changed`.
class NoteChromeState : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool forceTitleVisible() const { return m_forceTitleVisible; }
    bool isSlidingPeek() const { return m_isSlidingPeek; }
    bool chipSuppressed() const { return m_chipSuppressed; }
    bool pressed() const { return m_pressed; }
    bool stackTitleHovered() const { return m_stackTitleHovered; }
    bool closeStyleMenuOpen() const { return m_closeStyleMenuOpen; }
    int stackMembershipRevision() const { return m_stackMembershipRevision; }

    void setForceTitleVisible(bool value) { assign(m_forceTitleVisible, value); }
    void setSlidingPeek(bool value) { assign(m_isSlidingPeek, value); }
    void setChipSuppressed(bool value) { assign(m_chipSuppressed, value); }
    void setPressed(bool value) { assign(m_pressed, value); }
    void setStackTitleHovered(bool value) { assign(m_stackTitleHovered, value); }
    void setCloseStyleMenuOpen(bool value) { assign(m_closeStyleMenuOpen, value); }
    void bumpStackMembershipRevision()
    {
        // Each bump makes a new number, so there is nothing to compare before publishing.
        ++m_stackMembershipRevision;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    void assign(bool &field, bool value)
    {
        // The field is stored before the signal goes out, so a slot that reads the getter sees the
        // new value, and one that sets the same value again does not set off another round.
        if (assignIfChanged(field, value))
            Q_EMIT changed();
    }

    bool m_forceTitleVisible = false;
    bool m_isSlidingPeek = false;
    bool m_chipSuppressed = false;
    bool m_pressed = false;
    bool m_stackTitleHovered = false;
    bool m_closeStyleMenuOpen = false;
    int m_stackMembershipRevision = 0;
};
