#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <optional>

class QPainter;
struct FullPictureCardGeometry;
struct NotePreview;

// What a Full Picture card paints itself, beneath its child widgets: the shadow, the paper's
// gradient, its border and inner highlight (both as strong as the note's opacity), the divider,
// the footer's date and, for a locked note, the lock in the body's place.
namespace FullPictureCardSurface {

struct Look
{
    QColor top;
    QColor bottom;
    QColor text;
    QColor border;
    double surfaceOpacity = 1;
    double scale = 1;
};
Look lookOf(const NotePreview &note, double scale);

// The shadow's shape at a scale, and how far it reaches beyond the paper.
double shadowReach(double scale);
// The paper's colour at a height within it.
QColor paperAt(const Look &look, const QRectF &paper, double y);

struct Footer
{
    QString date;
    QFont font;
    double opacity = 1;
};
void paint(QPainter &painter, const FullPictureCardGeometry &geometry, const Look &look,
           const Footer &footer, bool locked);
// The word painted under the lock.
QString lockedText();

} // namespace FullPictureCardSurface
