#include "library/notecard/LibraryCardChipRow.h"

#include "library/notecard/LibraryCardSlotHost.h"

LibraryCardChipRow::LibraryCardChipRow(LibraryCardSlotHost &host, QWidget *parent) : QWidget(parent), m_host(host) {}

LibraryCardChipRow::~LibraryCardChipRow() = default;

void LibraryCardChipRow::render() {}

double LibraryCardChipRow::rowWidth(qsizetype) { return 0; }
