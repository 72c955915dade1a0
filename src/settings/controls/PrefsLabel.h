#pragma once

#include <QtGui/QFont>

class QLabel;
class QString;

// A label of the preferences in the system font at `points`; a secondary one in the
// placeholder colour.
QLabel *prefsLabel(const QString &text, double points, QFont::Weight weight, bool secondary);
// The same, wrapping its words.
QLabel *wrappingPrefsLabel(const QString &text, double points, QFont::Weight weight,
                           bool secondary = false);
