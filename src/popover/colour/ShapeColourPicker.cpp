/*
 * Recolours one shape live while keeping each drag to a single recorded step. The event filter on
 * the pad and the hue strip opens a gesture on a left press and closes it on the release, and
 * colours reported in between reach the host unrecorded. Closing compares the stored colour with
 * the one held from the start and records only a difference. Hiding or destroying the picker
 * closes a running gesture the same way.
 */
#include "popover/colour/ShapeColourPicker.h"

#include "store/NoteStore.h"
#include "widgets/color/HueStrip.h"
#include "widgets/color/MirvoColorPicker.h"
#include "widgets/color/SaturationBrightnessPad.h"
#include "windows/services/NotePopoverHost.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QVBoxLayout>

ShapeColourPicker::ShapeColourPicker(NotePopoverHost &host, const QUuid &noteID,
                                     const QUuid &shapeID, QWidget *parent)
    : QWidget(parent), m_host(host), m_noteID(noteID), m_shapeID(shapeID),
      m_picker(new MirvoColorPicker(MirvoColorPicker::Layout::Compact, this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_picker);
    m_picker->setSavedHexes({});
    m_picker->pad()->installEventFilter(this);
    m_picker->hueStrip()->installEventFilter(this);
    connect(m_picker, &MirvoColorPicker::hexChanged, this, &ShapeColourPicker::apply);
}

ShapeColourPicker::~ShapeColourPicker()
{
    endGesture();
}

void ShapeColourPicker::setHex(const QString &hex)
{
    m_picker->setHex(hex);
}

bool ShapeColourPicker::eventFilter(QObject *watched, QEvent *event)
{
    // Seen before the pad or strip handles it, so the press's own colour is inside the gesture.
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        beginGesture();
    else if (event->type() == QEvent::MouseButtonRelease
             && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        endGesture();
    // The base filter returns false, so the pad and the strip still receive the press and the
    // release.
    return QWidget::eventFilter(watched, event);
}

void ShapeColourPicker::hideEvent(QHideEvent *event)
{
    endGesture();
    QWidget::hideEvent(event);
}

std::optional<QString> ShapeColourPicker::storedHex() const
{
    const std::optional<NoteRecord> note = m_host.store().noteByID(m_noteID);
    if (!note)
        return std::nullopt;
    for (const FloatingShape &shape : note->floatingShapes)
        if (shape.id == m_shapeID)
            return shape.colorHex;
    return std::nullopt;
}

void ShapeColourPicker::apply(const QString &hex)
{
    // With no gesture running, as for a typed hex, the change is recorded at once.
    m_host.setShapeColor(m_noteID, m_shapeID, hex, !m_gestureStart.has_value());
}

void ShapeColourPicker::beginGesture()
{
    // The outer optional says that a gesture runs, the inner one whether the shape had a colour of
    // its own. A shape without one thus still starts a gesture, and a second press keeps the first
    // start.
    if (!m_gestureStart)
        m_gestureStart = storedHex();
}

void ShapeColourPicker::endGesture()
{
    // Emptied first, so a later call from hideEvent() or the destructor finds nothing to record.
    const std::optional<std::optional<QString>> start = std::exchange(m_gestureStart, {});
    if (!start)
        return;
    const std::optional<QString> final = storedHex();
    // A drag that ends on its starting colour leaves no step.
    if (final == *start)
        return;
    // Back to the start unrecorded, then once to the final colour recorded: the drag is one
    // step from where it began.
    m_host.setShapeColor(m_noteID, m_shapeID, *start, false);
    m_host.setShapeColor(m_noteID, m_shapeID, final, true);
}
