#pragma once

#include "model/previews/StructuredCardPreview.h"
#include "model/richtext/AttributedText.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

class QTextDocument;

// Breaks a card's text where the open note's own layout starts the line an object sits on, so
// each object mini is drawn before the paragraph it interrupts.
namespace LivePreviewBreaks {

struct Layout
{
    QList<StructuredCardPreview> previews;
    QString body;
    std::optional<AttributedText> attributed;
};

// Against the note's live document: unchanged unless the document holds exactly `body`. Every
// object that starts a line inside the text breaks it there; each preview then gets the
// paragraph it goes before.
Layout livePreviewLayout(QList<StructuredCardPreview> previews, QString body,
                         std::optional<AttributedText> attributed, const QTextDocument *live);

} // namespace LivePreviewBreaks
