#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

class NoteStack;
struct ScreenInfo;

// What the drops ask of the stack features beside them: the notes' screen, the window numbers
// and the forced titles. StackController answers for them. Main
// thread only.
class StackDropsPeers
{
public:
    // Geometry.
    virtual std::optional<ScreenInfo> screenOfNotes(const QList<QUuid> &noteIDs) const = 0;
    virtual QList<quint64> noteWindowNumbers() const = 0;

    // Titles.
    virtual void forceTitlesVisible(const QList<QUuid> &noteIDs) = 0;

protected:
    ~StackDropsPeers() = default;
};
