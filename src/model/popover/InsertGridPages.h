#pragma once

#include <QtCore/QtGlobal>

// The insert grid of the context popover shows its buttons in pages of eight.
namespace InsertGridPages {

inline constexpr int buttonsPerPage = 8;

// Pages for the effective insert order's buttons; an empty order still has one page.
int insertGridPageCount(qsizetype buttonCount);

} // namespace InsertGridPages
