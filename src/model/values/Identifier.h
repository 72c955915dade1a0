#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// Identifiers are random UUIDs, stored as upper-case 8-4-4-4-12 text without braces.
namespace Identifier {

QUuid make();
QString text(const QUuid &id);
// Accepts exactly 36 characters in the 8-4-4-4-12 form, either case; braces, short forms
// and anything else are refused.
std::optional<QUuid> parse(QStringView text);
// Orders by the upper-case text, as every listing of identifiers does.
bool lessByText(const QUuid &a, const QUuid &b);

} // namespace Identifier
