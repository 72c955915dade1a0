#pragma once

#include "model/appearance/fonts/NoteFontChoice.h"
#include "model/richtext/TextAttribute.h"
#include "model/values/Json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

// A range of the note's body set in another font than the note's own. Ranges count UTF-16
// code units of the body text.
struct FontRun
{
    qint64 location = 0;
    qint64 length = 0;
    NoteFontChoice choice;
    // The body text the run covered when it was recorded; a run whose text no longer matches
    // is not applied.
    std::optional<QString> text;

    bool operator==(const FontRun &other) const;

    // One step of collecting runs while the editor walks "mirvoFontChoice" over the body:
    // appends a run for a non-empty range whose value names a choice.
    static void appendRun(const QString &body, qint64 location, qint64 length,
                          const AttributeValue *fontChoiceValue, QList<FontRun> &runs);

    // Whether the run still fits the body and, when it recorded its text, covers that text.
    bool appliesTo(const QString &body) const;
};

MIRVO_DECLARE_JSON(FontRun)
