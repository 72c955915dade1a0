#pragma once

#include <functional>

class InlineTitleEditor;
class QColor;
class QObject;
class QString;

// How an editor laid over an object's title or caption ended.
enum class TitleEditorEnd { returned, focusLost, cancelled };

// The editor drawn as part of the object: no frame, its ink on a clear ground.
void dressTitleEditor(InlineTitleEditor &editor, const QColor &ink);

// Hands the editor's one ending to `ended`, with the text typed (empty when cancelled), and
// each draft it persists to `persisted` when there is one; nothing once `owner` is gone.
void connectTitleEditorEndings(InlineTitleEditor &editor, QObject &owner,
                               std::function<void(TitleEditorEnd, const QString &)> ended,
                               std::function<void(const QString &)> persisted = {});
