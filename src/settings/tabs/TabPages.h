#pragma once

#include "model/preferences/PrefsTab.h"

class PreferencesServices;
class PreferencesWindow;
class QWidget;

// The page of each tab: Note Design side by side in a scroll area, the others in the standard
// tab page. Every page reports its content height to the window.
namespace TabPages {

QWidget *make(PrefsTab tab, PreferencesServices &services, PreferencesWindow &window);

} // namespace TabPages
