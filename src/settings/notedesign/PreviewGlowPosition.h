#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointF>

class QRectF;
class QSizeF;

// Where the Note Design stage's glow is centred, as fractions of the stage (top-left origin):
// the sample note's centre, moved by the canvas each time it places the note. Not clamped, so
// a note standing out of the canvas gives fractions outside 0 to 1.
class PreviewGlowPosition final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    QPointF center() const { return m_center; }
    // Nothing for a canvas without area; no signal when the centre stays where it is.
    void updateCenter(const QRectF &noteFrame, const QSizeF &canvasSize);

Q_SIGNALS:
    void centerChanged();

private:
    QPointF m_center{0.5, 0.5};
};
