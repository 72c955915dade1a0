#pragma once

#include "editor/bridge/RichTextEditorCoordinator.h"
#include "model/richtext/TextDocumentLoad.h"

#include <QtCore/QElapsedTimer>

// A text on its way into the view, and what the load needs once its last slice is in.
struct RichTextEditor::Coordinator::SlicedLoad
{
    TextDocumentLoad load;
    // The content it was made from: the same content arriving again changes nothing.
    QString sourceText;
    std::optional<QByteArray> richTextData;
    std::optional<QByteArray> richTextDataV2;
    TextRange remembered;
    bool keepsOwnFonts = false;
    // The note's first text: its look is applied again over the whole of it at the end.
    bool initial = false;
    bool viewWasReadOnly = false;
    QElapsedTimer started;
    ScheduledWork next; // the next slice, given up with the load
    ~SlicedLoad() { next.cancel(); }
};
