/*
 * Sets section headings between empty lines and looks up footnote markers with the numbers kept in
 * the state.
 */
#include "model/export/markdown/MarkdownBodyState.h"

void MarkdownBodyState::appendHeading(const char *word)
{
    appendEmptyLine();
    lines.append(QStringLiteral("### ") + markdownLocalized(word));
    appendEmptyLine();
}

QString MarkdownBodyState::footnoteMarker(const std::optional<QUuid> &footnoteID) const
{
    return markdownFootnoteMarker(footnoteID, footnoteNumbers);
}
