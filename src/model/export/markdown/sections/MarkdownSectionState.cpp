/*
 * Supplies the heading, footnote and translation helpers that the object sections share, working
 * on the lines and footnote numbers held in the state.
 */
#include "model/export/markdown/sections/MarkdownSectionState.h"

#include "model/export/markdown/MarkdownText.h"

#include "model/values/TextCharacters.h"

#include <QtCore/QCoreApplication>

void MarkdownSectionState::appendHeading(const char *word)
{
    appendEmptyLine();
    lines.append(QStringLiteral("### ") + markdownLocalized(word));
    appendEmptyLine();
}

QString MarkdownSectionState::footnoteMarker(const std::optional<QUuid> &footnoteID) const
{
    return markdownFootnoteMarker(footnoteID, footnoteNumbers);
}

QString markdownLocalized(const char *text)
{
    // The context must match the one given to QT_TRANSLATE_NOOP where headings are marked, or
    // their translations are not found.
    return QCoreApplication::translate("MarkdownExport", text);
}

QString markdownTrimmedOr(const std::optional<QString> &text, const QString &fallback)
{
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(text.value_or(QString()));
    return trimmed.isEmpty() ? fallback : trimmed;
}
