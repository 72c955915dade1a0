#pragma once

class QRectF;
struct WelcomePaint;
class WelcomePickerState;

// The first page's three tiles, Light, Dark and System, each a small picture of the theme
// under a ring that marks the one chosen; ring, border and label follow the choice's spring.
namespace WelcomeAppearancePage {

void paint(WelcomePaint &paint, const QRectF &area, WelcomePickerState &state);

} // namespace WelcomeAppearancePage
