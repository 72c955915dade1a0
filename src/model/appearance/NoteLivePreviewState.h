#pragma once

#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <optional>

// The note opacities shown while the user drags an opacity slider in the note popover, before
// the value is saved. One note at a time. Main thread only.
class NoteLivePreviewState : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    static NoteLivePreviewState &shared();

    std::optional<QUuid> noteID() const { return m_noteID; }
    std::optional<double> opacity() const { return m_opacity; }
    std::optional<double> textOpacity() const { return m_textOpacity; }

    // Another note drops the values of the one before; a value not given keeps its own.
    void setPreview(const QUuid &noteID, std::optional<double> opacity,
                    std::optional<double> textOpacity);
    // The drag ended and the popover committed the value.
    void clear();

Q_SIGNALS:
    void changed();

private:
    std::optional<QUuid> m_noteID;
    std::optional<double> m_opacity;
    std::optional<double> m_textOpacity;
};
