#pragma once

#include <QtCore/QString>
#include <optional>

class QPainter;
class QRectF;
enum class StickyColor : quint8;

// Draws a note's paper and border as a note window does, for a note shown outside one (the
// Note Design sample). A stock paper brings its own border: flat, glass or outlined.
namespace NotePaperPreview {

struct Paper
{
    QString topHex;
    QString bottomHex;
    QString borderHex;
    double opacity = 1;
    // The stock paper, when neither a party nor a custom colour stands in for it.
    std::optional<StickyColor> stockColor;
};

void paint(QPainter &painter, const QRectF &bounds, const Paper &paper);

} // namespace NotePaperPreview
