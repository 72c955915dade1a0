#pragma once

class QUuid;
class TableHosting;

// What a table's view asks of its hosting beyond its place, as TableHosting's members of the
// same names answer. Out of the class, so the view's sources need not include it (the
// definitions are in TableHosting.cpp).
void insertFootnoteForFloatingTable(TableHosting &hosting, const QUuid &id);
void removeFootnoteFromFloatingTable(TableHosting &hosting, const QUuid &id);
bool deleteTable(TableHosting &hosting, const QUuid &id);
