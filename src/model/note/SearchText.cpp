/*
 * Gathers the texts of checklists and tables into single strings for searching. The checklist
 * functions collect pieces in reading order and leave trimming and filtering to joinedSearchText;
 * the table function hands over to the table itself and bypasses that step.
 */
#include "model/note/SearchText.h"

#include "model/inline/InlineChecklist.h"
#include "model/objects/FloatingChecklist.h"
#include "model/tables/FloatingTable.h"
#include "model/values/text/TextCharacters.h"

QString joinedSearchText(const QList<std::optional<QString>> &pieces)
{
    QString joined;
    for (const std::optional<QString> &piece : pieces) {
        if (!piece)
            continue;
        const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(*piece);
        if (trimmed.isEmpty())
            continue;
        // The separator goes in only before a further kept piece, so dropped ones leave no blank
        // line: " a ", nothing, "" and "b" give "a\nb".
        if (!joined.isEmpty())
            joined += u'\n';
        joined += trimmed;
    }
    return joined;
}

QString floatingChecklistSearchText(const FloatingChecklist &checklist)
{
    QList<std::optional<QString>> pieces{checklist.title, checklist.caption};
    for (const InlineChecklistItem &item : checklist.items)
        pieces.append(item.text);
    return joinedSearchText(pieces);
}

QString inlineChecklistSearchText(const InlineChecklist &checklist)
{
    QList<std::optional<QString>> pieces;
    for (const InlineChecklistItem &item : checklist.items)
        pieces.append(item.text);
    return joinedSearchText(pieces);
}

QString tableSearchText(const FloatingTable &table)
{
    return table.searchableText();
}
