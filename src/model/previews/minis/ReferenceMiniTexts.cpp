/*
 * Chooses the texts of the minis that point to a note, a document or a folder, putting a
 * translated word where the preview has none. Lengths are counted in graphemes, so a cut does not
 * split a combined character.
 */
#include "model/previews/minis/ReferenceMiniTexts.h"

#include "model/previews/PreviewGraphemes.h"
#include "model/previews/StructuredCardPreview.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QCoreApplication>

namespace {

constexpr qsizetype extensionLabelLength = 4;
constexpr qsizetype folderTitleLength = 26;

// A leading dot starts a hidden name, not an extension.
QString withoutExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Covers both no dot (-1) and a leading one (0). Only the last extension goes: "a.tar.gz"
    // becomes "a.tar", while ".env" stays whole.
    if (dot <= 0)
        return name;
    return name.left(dot);
}

} // namespace

namespace ReferenceMiniTexts {

QString noteEmbedTitle(const StructuredCardPreview &preview)
{
    if (preview.embedIsMissing)
        return QCoreApplication::translate("FanCard", "Missing note");
    // Only an absent title is replaced; one that is present but empty is returned as it is.
    return preview.embedTitle.value_or(QCoreApplication::translate("FanCard", "Untitled"));
}

QString documentName(const StructuredCardPreview &preview)
{
    const QString name = preview.fileName.value_or(QString()).isEmpty()
                             ? QCoreApplication::translate("FanCard", "File")
                             : *preview.fileName;
    const QString shortened = withoutExtension(name);
    return shortened.isEmpty() ? name : shortened;
}

std::optional<QString> documentExtensionLabel(const StructuredCardPreview &preview)
{
    // Upper-casing comes before the cut because it can lengthen text ("ß" becomes "SS"); the other
    // order could exceed four characters.
    const QString label = TextCharacters::leadingGraphemes(
        preview.fileExt.value_or(QString()).toUpper(), extensionLabelLength);
    if (label.isEmpty())
        return std::nullopt;
    return label;
}

QString folderTitle(const StructuredCardPreview &preview)
{
    return PreviewGraphemes::truncated(
        preview.fileName.value_or(QCoreApplication::translate("FanCard", "Folder")),
        folderTitleLength);
}

} // namespace ReferenceMiniTexts
