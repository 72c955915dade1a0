#pragma once

#include "editor/textview/MirvoTextView.h"

#include <QtGui/QTextCursor>

// Stand-ins for the text view's list editing until the view carries it itself.
enum class ListKind { checklist, bullet, numbered };

namespace ListEditingPending {

inline void convertSelectedLinesToList(MirvoTextView &, std::optional<ListKind>) {}

// The marker in place of the range.
inline void insertListLine(MirvoTextView &view, const QString &marker, TextRange range)
{
    QTextCursor cursor(view.document());
    cursor.setPosition(int(range.location));
    cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
    cursor.insertText(marker);
    view.setTextCursor(cursor);
}

} // namespace ListEditingPending
