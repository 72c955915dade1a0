/*
 * Presents the inline items of a note's text to assistive technology as elements under the text
 * area's viewport. One walk over the object characters serves both the listing of items and the
 * search for a single item's place. A key of kind and id ties the two together: itemsInText yields
 * keys, make turns a key into an element, and the element finds its character again by that key
 * when its rectangle is asked for. The view is held by a guarded pointer, which is checked before
 * each use here, so an element may outlive its view.
 */
#include "editor/inline/InlineItemAccessible.h"

#include "editor/inline/InlineItems.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/formatting/TextFormats.h"
#include "editor/inline/checklists/ChecklistController.h"
#include "editor/inline/checklists/InlineChecklistAccessible.h"
#include "editor/inline/InlineItemText.h"
#include "editor/inline/RatingAccessible.h"
#include "editor/inline/TallyAccessible.h"
#include "model/richtext/TextDocumentBridge.h"

#include <QtCore/QSet>
#include <QtGui/QWindow>

namespace {

std::optional<InlineItemAccessible::Key> inlineItemKey(const QTextFormat &format)
{
    for (const AttachmentKind kind : {AttachmentKind::Rating, AttachmentKind::Tally}) {
        if (const std::optional<QUuid> id = InlineItemText::itemID(format, kind))
            return InlineItemAccessible::Key{kind, *id};
    }
    if (const std::optional<QUuid> id = ChecklistController::checklistID(format))
        return InlineItemAccessible::Key{AttachmentKind::Checklist, *id};
    return std::nullopt;
}

// Every item character with its item, in text order.
void forEachItemCharacter(
    const MirvoTextView &view,
    const std::function<void(qsizetype, const InlineItemAccessible::Key &)> &visit)
{
    const QTextDocument &document = *view.document();
    const QString text = view.string();
    TextFormats::forEachRun(document, TextRange{0, TextDocumentBridge::length(document)},
                            [&](const TextRange &piece, const QTextCharFormat &format) {
                                const std::optional<InlineItemAccessible::Key> key =
                                    inlineItemKey(format);
                                if (!key)
                                    return;
                                // Ordinary characters can share the item's format, so only the
                                // U+FFFC ones in the run are visited.
                                for (qsizetype at = piece.location; at < piece.end(); ++at) {
                                    if (text.at(at) == QChar::ObjectReplacementCharacter)
                                        visit(at, *key);
                                }
                            });
}

std::optional<qsizetype> inlineItemPositionInText(const MirvoTextView &view,
                                                  const InlineItemAccessible::Key &key)
{
    // The visitor can't end the walk, so the first match is kept and later ones are passed over.
    std::optional<qsizetype> found;
    forEachItemCharacter(view, [&](qsizetype at, const InlineItemAccessible::Key &item) {
        if (!found && item == key)
            found = at;
    });
    return found;
}

} // namespace

QList<InlineItemAccessible::Key> InlineItemAccessible::itemsInText(const MirvoTextView &view)
{
    QList<Key> items;
    // The set answers whether a key was met before, the list keeps the order: characters for A, B,
    // A give A, B.
    QSet<Key> seen;
    forEachItemCharacter(view, [&](qsizetype, const Key &key) {
        if (!seen.contains(key)) {
            seen.insert(key);
            items.append(key);
        }
    });
    return items;
}

InlineItemAccessible *InlineItemAccessible::make(MirvoTextView &view, const Key &key)
{
    switch (key.kind) {
    case AttachmentKind::Rating:
        return new RatingAccessible(view, key.id);
    case AttachmentKind::Tally:
        return new TallyAccessible(view, key.id);
    // Keys made here are of three kinds, so what remains is a checklist; a further kind needs its
    // own case above.
    default:
        return new InlineChecklistAccessible(view, key.id);
    }
}

InlineItemAccessible::InlineItemAccessible(MirvoTextView &view, const Key &key)
    : m_view(&view), m_key(key)
{}

QWindow *InlineItemAccessible::window() const
{
    // A child widget often has no native window of its own, so the top-level widget is asked; its
    // handle is null until its native window exists.
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *InlineItemAccessible::parent() const
{
    return m_view ? QAccessible::queryAccessibleInterface(m_view->viewport()) : nullptr;
}

QString InlineItemAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return label();
    case QAccessible::Value:
        return valueText();
    default:
        return {};
    }
}

QRect InlineItemAccessible::rect() const
{
    // The character's position, then its box: if either is missing, the element reports an empty
    // rectangle.
    const std::optional<qsizetype> position =
        m_view ? inlineItemPositionInText(*m_view, m_key) : std::nullopt;
    const std::optional<QRectF> box =
        position ? m_view->inlineItems().inlineItemBox(*position) : std::nullopt;
    if (!box)
        return {};
    // Rounds outwards so that the whole item is covered: a box at (10.4, 5.2) of 20 by 10 becomes
    // (10, 5) of 21 by 11.
    const QRect aligned = box->toAlignedRect();
    return QRect(m_view->viewport()->mapToGlobal(aligned.topLeft()), aligned.size());
}

void *InlineItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: the action interface is a second base class at its own address within the
    // object, and the caller reads the void pointer as that type.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList InlineItemAccessible::actionNames() const
{
    QStringList names;
    if (m_view) {
        for (const Action &action : actions())
            names.append(action.name);
    }
    return names;
}

void InlineItemAccessible::doAction(const QString &name)
{
    if (!m_view)
        return;
    // The actions are fetched anew and matched by name, so a name that is no longer offered does
    // nothing, and of two equal names the first runs.
    for (const Action &action : actions()) {
        if (action.name == name) {
            action.run(*m_view);
            return;
        }
    }
}

size_t qHash(const InlineItemAccessible::Key &key, size_t seed)
{
    // Hashes the same two fields that equality compares, so equal keys meet in the QSet that
    // itemsInText uses.
    return qHashMulti(seed, int(key.kind), key.id);
}
