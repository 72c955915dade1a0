#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class MirvoTextView;
class QMenu;
class QPointF;
enum class FloatingShapeKind;
struct CodeSnippet;
struct FloatingProgress;

// The insert commands' note actions on one text view: a new clicker, countdown (after its
// date sheet; none when cancelled), focus timer, progress card (a copy of the template the
// setup sheet gives), shortcut card, mind map, shape, text box, or an empty code or text block,
// each at a free spot, selected, as one undo step; the text view takes the keyboard first. None
// while the kind has no hosting of its own. Owned by the view; it reaches the kinds' hostings
// (objects/hosting/).
class FloatingObjectInserter
{
public:
    explicit FloatingObjectInserter(MirvoTextView &view);
    FloatingObjectInserter(const FloatingObjectInserter &) = delete;
    FloatingObjectInserter &operator=(const FloatingObjectInserter &) = delete;

    std::optional<QUuid> insertFloatingClicker();
    std::optional<QUuid> insertFloatingCountdown();
    std::optional<QUuid> insertFloatingFocusTimer();
    std::optional<QUuid> insertFloatingProgress(const FloatingProgress &templateRecord);
    std::optional<QUuid> insertFloatingShortcut();
    std::optional<QUuid> insertFloatingMindMap();
    std::optional<QUuid> insertBlankFloatingCodeBlock(bool textBlock);
    // A new shape of a kind; a sticker shows the first emoji of `emoji`.
    std::optional<QUuid> insertFloatingShape(FloatingShapeKind kind, const QString &emoji = {});
    std::optional<QUuid> insertFloatingTextBox();
    // The menu of the innermost text box behind the text under a point, for a right click the
    // text itself has no menu for.
    QMenu *behindTextBoxMenu(const QPointF &point);
    // The note's code and text blocks as the code search reads them.
    QList<CodeSnippet> codeSnippetsForSearch() const;

private:
    MirvoTextView &m_view;
};
