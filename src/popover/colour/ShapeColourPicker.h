#pragma once

#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <optional>

class MirvoColorPicker;
class NotePopoverHost;

// The colour picker of a shape on the note. The shape shows every colour the picker passes
// through, but the note's history gets one "Shape Color" step per gesture: a press on the pad
// or the hue strip to its release, or one committed hex. A gesture cut short (the picker
// closed mid-drag) is recorded as it stands.
class ShapeColourPicker : public QWidget
{
    Q_OBJECT

public:
    ShapeColourPicker(NotePopoverHost &host, const QUuid &noteID, const QUuid &shapeID,
                      QWidget *parent = nullptr);
    ~ShapeColourPicker() override;

    MirvoColorPicker *picker() const { return m_picker; }
    // The colour shown; the picker's own colour coming back changes nothing.
    void setHex(const QString &hex);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The shape's stored colour; none when it follows the note (or is gone).
    std::optional<QString> storedHex() const;
    void apply(const QString &hex);
    void beginGesture();
    void endGesture();

    NotePopoverHost &m_host;
    QUuid m_noteID;
    QUuid m_shapeID;
    MirvoColorPicker *m_picker;
    // The shape's colour when the running gesture began.
    std::optional<std::optional<QString>> m_gestureStart;
};
