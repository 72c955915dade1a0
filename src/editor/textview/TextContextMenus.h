#pragma once

#include "model/values/text/TextRange.h"

class MirvoTextView;
class QContextMenuEvent;
class QMenu;
class QPointF;

// The right-click menus of one text view. The first thing under the pointer that has a menu
// answers: the title strip (or the top inset of a note whose title is hidden), a code card, a
// file chip, a rating, the selection, a link, a keyword pill, a text box behind the text; plain
// text opens the note's panel. The right click moves neither the selection nor the caret. Each
// menu is new and owned by the caller; its actions do nothing once the view is gone. Points are
// in the viewport.
class TextContextMenus
{
public:
    explicit TextContextMenus(MirvoTextView &view);
    TextContextMenus(const TextContextMenus &) = delete;
    TextContextMenus &operator=(const TextContextMenus &) = delete;

    void showContextMenu(QContextMenuEvent *event);
    // The selection's, only for a click on a selection that holds more than white space; the
    // link's, for a click on a link outside redacted text.
    QMenu *selectionContextMenu(const QPointF &point);
    QMenu *linkContextMenu(const QPointF &point);
    // "Remove Keyword" alone, for a right click on the pill the caret lies inside.
    QMenu *keywordContextMenu();
    bool pointHitsSelection(const QPointF &point) const;
    // The "Opacity" submenu of the selection's menu: 25 to 100 %, the one every selected run
    // has ticked.
    void addSelectionOpacityMenu(QMenu &menu, const TextRange &selection, bool editable);
    void addColorsMenuEntry(QMenu &menu, bool editable);
    // "Remove Redaction" when any of the selection is redacted, else "Redact".
    void addRedactionMenuEntry(QMenu &menu, const TextRange &selection, bool editable);

private:
    MirvoTextView &m_view;
};
