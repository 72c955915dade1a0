#pragma once

#include <QtCore/QString>
#include <optional>

class LibrarySection;

// What an empty library section says: the symbol name, the message and the optional hint. An
// active search speaks for every section alike.
struct LibraryEmptyStateTexts
{
    QString symbolName;
    QString message;
    std::optional<QString> hint;

    static LibraryEmptyStateTexts forSection(const LibrarySection &section, bool isSearching);

    bool operator==(const LibraryEmptyStateTexts &) const = default;
};
