#pragma once

#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/footnotes/FootnoteController.h"
#include "editor/textview/reach/TextViewFootnotes.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/Identifier.h"

// A note editor whose footnote reports land in `stored`, as the store keeps them. The body is
// built from pieces: a QUuid piece is a footnote marker carrying that id.
struct FootnoteBody
{
    AttributedText text;

    FootnoteBody &words(const QString &words)
    {
        text.append(words, {});
        return *this;
    }
    FootnoteBody &marker(const QUuid &id)
    {
        text.appendAttachment(
            TextAttachment{AttachmentKind::Footnote, {}, {}, {}},
            attributesOf({{TextAttribute::FootnoteId, Identifier::text(id)}}));
        return *this;
    }
    // An object character whose marker was lost on the way.
    FootnoteBody &placeholder()
    {
        text.appendAttachment(TextAttachment{}, {});
        return *this;
    }
};

inline InlineFootnote footnoteNamed(const QUuid &id, const QString &text = {},
                                    std::optional<bool> unplaced = std::nullopt)
{
    return InlineFootnote{id, text, Date(700000000), unplaced, {}};
}

inline QList<QUuid> idsOf(const QList<InlineFootnote> &footnotes)
{
    QList<QUuid> ids;
    for (const InlineFootnote &footnote : footnotes)
        ids.append(footnote.id);
    return ids;
}

class FootnoteEditor
{
public:
    // `configure` adds what else the note holds.
    explicit FootnoteEditor(const FootnoteBody &body, const QList<InlineFootnote> &footnotes = {},
                            const std::function<void(RichTextEditor &)> &configure = {})
        : stored(footnotes),
          editor(body.text.text(), [this, &body, &footnotes, &configure](RichTextEditor &value) {
              if (configure)
                  configure(value);
              value.richTextDataV2 = StoredRichText::richTextDataV2(body.text);
              value.inlineFootnotes = footnotes;
              value.onFootnotesChange = [this](const QList<InlineFootnote> &list) {
                  stored = list;
                  ++reports;
              };
          })
    {
        editor.scheduler.runDue();
    }

    FootnoteController &controller() const { return footnoteController(*editor.view()); }
    NoteHistoryDriver history() const { return NoteHistoryDriver(*noteUndo(*editor.view())); }
    QList<QUuid> ids() const { return idsOf(controller().footnotes()); }
    QList<QUuid> markerIDs() const
    {
        QList<QUuid> ids;
        for (const FootnoteController::Marker &marker : controller().markers())
            ids.append(marker.id);
        return ids;
    }
    // Ends the undo step and lets the reports arrive.
    void settle()
    {
        endUndoStep();
        editor.scheduler.runDue();
    }

    QList<InlineFootnote> stored;
    int reports = 0;
    EditorFixture editor;
};
