#pragma once

class FloatingObjectHost;
class QUuid;
class TableHosting;

// What a table's view asks of its hosting beyond its place, and what code beyond the tables
// asks of the tables' hosting on a note, as TableHosting's members answer. Out of the class, so
// those sources need not include it (the definitions are in TableHosting.cpp).
void insertFootnoteForFloatingTable(TableHosting &hosting, const QUuid &id);
void removeFootnoteFromFloatingTable(TableHosting &hosting, const QUuid &id);
bool deleteTable(TableHosting &hosting, const QUuid &id);

// Each finds the hosting as TableHosting::of does; nothing happens without it.
// Tables, checklists, contact cards and link previews take the note's font and colours again.
void refreshFloatingObjectAppearance(const FloatingObjectHost &host);
// Every table's open cell and caption editors stored and closed, when one holds what its
// record does not store yet.
void commitTableEditing(const FloatingObjectHost &host);
