#pragma once

#include "objects/code/toolbar/CodeToolbarGlyphs.h"

#include <QtCore/QList>
#include <QtCore/Qt>

class CodeTextBridgeCoordinator;
class QColor;
class QMenu;
enum class TextHighlightPreset;

// The menus of a text block's size, alignment and highlight, read from and acting through the
// block editor's coordinator.
namespace TextFormatMenus {

// The sizes offered, and a size as the pill shows it: whole, halves away from zero.
const QList<int> &textSizes();
int shownSize(double points);
void fillTextSizeMenu(QMenu &menu, CodeTextBridgeCoordinator &coordinator);

// Natural and left alignment both read as left.
CodeToolbarSymbol alignmentSymbol(Qt::Alignment alignment);
void fillAlignmentMenu(QMenu &menu, CodeTextBridgeCoordinator &coordinator);

// A preset's own fill as the checks compare it: its system colour at its reference alpha.
QColor referenceColor(TextHighlightPreset preset);
// The preset an active highlight fill is shown as.
bool highlightShowsPreset(const QColor &active, TextHighlightPreset preset);
// The colour of the bar under the highlighter: the matching preset's swatch, else the fill.
QColor highlightBarColor(const QColor &active);
void fillHighlightMenu(QMenu &menu, CodeTextBridgeCoordinator &coordinator);

} // namespace TextFormatMenus
