#pragma once

// What assistive technologies see of the list header: one child per column title, in order.
// The four sort titles are buttons that read as selected, with their direction as the value,
// while they sort the list; the Folder title is plain text.
namespace LibraryListHeaderAccessible {

void install();

} // namespace LibraryListHeaderAccessible
