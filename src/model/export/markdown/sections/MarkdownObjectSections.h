#pragma once

struct MarkdownBodyState;
struct NoteRecord;

// The Markdown of a note's code blocks and floating objects, written after the body text
// and the inline checklists: one section per kind in a fixed order (code and text blocks,
// floating blocks, checklists, tables, text boxes, images, media, files, shapes, linked
// notes, folder shortcuts, links, contacts, counters, Shortcuts launchers, countdowns,
// progress bars, mind maps, timers). A kind the note has none of writes nothing.
void appendMarkdownObjectSections(const NoteRecord &note, MarkdownBodyState &state);
