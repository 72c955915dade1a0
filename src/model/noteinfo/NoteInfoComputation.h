#pragma once

#include "model/noteinfo/AttachmentFileInfo.h"
#include "model/noteinfo/NoteInfoData.h"

struct NoteRecord;

// Builds what the Note Info face shows of a note. Rows come kind by kind in the note's own
// order: images, videos and audio, files, code and text blocks, tables, link previews, contact
// cards; nothing else takes a row. Images, videos and files are measured by their file on disk
// (an image's inline bytes win), blocks by their text, tables and link previews by their JSON.
// Reads file sizes through `lookup`, writes nothing.
NoteInfoData computeNoteInfo(const NoteRecord &record, const AttachmentFileLookup &lookup);

// A cheap hash of what the snapshot is built from, to tell when it is stale; reads no files and
// encodes nothing. Seeded per process: compare values within one run only.
size_t noteContentSignature(const NoteRecord &record);
