#pragma once

#include <QtCore/QStringView>

// Whether a note's plain text still holds a line of a list kind: a checkbox line (checked or
// not) or a bullet line. Numbered lines count for neither. Lines end at any Unicode line break.
bool textHasChecklistRow(QStringView text);
bool textHasBulletRow(QStringView text);
