#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

struct CloudRecord;
struct NoteFontChoice;

// Values that several record kinds store the same way.
namespace CloudFieldValues {

// A font choice as its compact JSON form.
QByteArray fontChoiceBytes(const NoteFontChoice &choice);
// The font choice held as JSON bytes under `key`; nothing when missing, not bytes or not one.
std::optional<NoteFontChoice> fontChoice(const CloudRecord &record, const QString &key);

} // namespace CloudFieldValues
