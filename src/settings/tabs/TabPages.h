#pragma once

#include "model/preferences/PrefsTab.h"

class PreferencesServices;
class PreferencesWindow;
class QWidget;

// The page of each tab: Note Design side by side in a scroll area; General, Fan & Spring,
// Shortcuts, Advanced and About in the standard tab page; the tabs not built yet as a short notice. Every page
// reports its content height to the window.
namespace TabPages {

QWidget *make(PrefsTab tab, PreferencesServices &services, PreferencesWindow &window);

} // namespace TabPages
