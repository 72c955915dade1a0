#pragma once

#include "model/objects/FloatingRecordsFwd.h"

#include <QtCore/QString>

class QWidget;

// The spoken labels of floating objects, read afresh from their records each time. A kind
// whose record is missing reads its plain name.
namespace FloatingAccessibility {

QString label(const FloatingImage *image);
QString label(const FloatingFileAttachment *file);
QString label(const FloatingVideo *video);
QString label(const FloatingCodeBlock *block);
QString label(const FloatingTextBox *box);
QString label(const FloatingChecklist *checklist);
QString label(const FloatingTable *table);
QString label(const FloatingFolderShortcut *folder);
QString label(const FloatingLinkPreview *preview);
QString label(const FloatingContactCard *card);
QString label(const FloatingClicker *clicker);
QString label(const FloatingCountdown *countdown);
QString label(const FloatingShape *shape);
QString label(const FloatingDivider *divider);
// Kinds whose views name themselves: the plain name, which the view's own name replaces.
QString label(const FloatingNoteReference *reference);
QString label(const FloatingShortcut *shortcut);
QString label(const FloatingProgress *progress);
QString label(const FloatingMindMap *mindMap);
QString label(const FloatingFocusTimer *timer);
// The view's own accessible name, else the plain name.
QString viewLabel(const QWidget *view, const QString &plainName);

// The help a focused object carries: the keys that act on it.
QString focusedObjectHelp();

} // namespace FloatingAccessibility
