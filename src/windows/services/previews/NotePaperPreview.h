#pragma once

#include <QtCore/QString>
#include <optional>

class QPainter;
class QRectF;
enum class StickyColor : quint8;

// Draws a note's paper, border and shadow as a note window does, for a note shown outside one
// (the Note Design sample). A stock paper brings its own border: flat, glass or outlined.
namespace NotePaperPreview {

struct Paper
{
    QString topHex;
    QString bottomHex;
    QString borderHex;
    double opacity = 1;
    // The tint of the shadow under the paper.
    QString shadowHex;
    // The stock paper, when neither a party nor a custom colour stands in for it.
    std::optional<StickyColor> stockColor;
};

void paint(QPainter &painter, const QRectF &bounds, const Paper &paper);
// The small tinted shadow under the paper, which reaches `shadowReach()` beyond `bounds`: drawn
// by whatever lies under the paper, as the paper's own widget ends at its edge.
void paintShadow(QPainter &painter, const QRectF &bounds, const Paper &paper);
double shadowReach();

} // namespace NotePaperPreview
