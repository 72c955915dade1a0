#pragma once

#include <QtCore/QSet>
#include <QtCore/QUuid>

class MirvoTextView;

// What the floating objects most ask of their view's selection (FloatingSelection), without its
// class: the multi-selection, Select All, ending them and the Ctrl-click toggle.

QSet<QUuid> floatingMultiSelectedIDs(const MirvoTextView &view);
bool isFloatingSelectAllActive(const MirvoTextView &view);
void deselectAllFloatingObjects(const MirvoTextView &view);
void extendFloatingMultiSelection(const MirvoTextView &view, const QUuid &id);
