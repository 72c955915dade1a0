#pragma once

#include <QtCore/QList>

class PreferencesWindow;
class QWidget;

// Logs where a tab's controls sit in the preferences window, by their accessible names, each
// time the tab shows and after every tab change, so scripts driving the program find them.
namespace TabRowPlaces {

void logWhenShown(PreferencesWindow &window, QWidget &page, QList<QWidget *> controls);

} // namespace TabRowPlaces
