#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <functional>

class QWidget;

// Opening many notes from the keyword views at once: more than 20 open only after the user
// confirms "Open N notes?" in a modal alert.
namespace KeywordGraphOpenNotes {

inline constexpr qsizetype largestUnasked = 20;

bool asksFirst(qsizetype count);
void confirmOpenNotes(QWidget *parent, const QList<QUuid> &noteIDs,
                      const std::function<void(const QList<QUuid> &)> &open);

} // namespace KeywordGraphOpenNotes
