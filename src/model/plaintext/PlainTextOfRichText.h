#pragma once

#include "model/codeblocks/CodeSnippet.h"
#include "model/inline/FileAttachment.h"
#include "model/inline/InlineRating.h"
#include "model/inline/InlineTally.h"
#include "model/plaintext/CodeBlockPlainText.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <optional>

class AttributedText;
struct NoteRecord;

// What the plain text of a note's rich text is made from besides the text itself, and how
// its inline items are written.
struct PlainTextSources
{
    QList<CodeSnippet> codeBlocks; // matched to the code-block places in text order
    QList<FileAttachment> fileAttachments;
    QList<InlineTally> tallies;
    QList<InlineRating> ratings;
    QStringList imageNames;               // for the picture places in text order
    QHash<QUuid, QString> fileChipNames; // by chip identifier
    CodeBlockPlainForm codeBlockForm = CodeBlockPlainForm::fenced;
    // Written for a bare U+FFFC once the code blocks are used up.
    std::optional<QString> placeholder;
    // Redacted characters become spaces: one per character, one per chip.
    bool redactBlackout = false;

    // The note's code blocks, file attachments, tallies and ratings.
    static PlainTextSources ofNote(const NoteRecord &note);
};

// The one renderer of rich note text as plain text: code blocks fenced or labelled, file
// chips as "[Attachment: name]" lines, ratings as stars, tallies as "− n +", pictures as
// "[Image: name]" lines. Everything else is copied, surrogate pairs whole.
QString plainTextOfRichText(const AttributedText &text, const PlainTextSources &sources);

// The rich text a record stores: the package form, else the older RTF, else none.
std::optional<AttributedText> recordRichText(const NoteRecord &record);
