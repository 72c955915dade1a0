#pragma once

#include <QtCore/QList>

class Date;
enum class StickyColor : quint8;
struct NotePreview;

// The blank cards the onboarding tour deals around the user's own note in the Full Picture, so
// the overview shows a full hand even with one note. A demo card has no record behind it: its
// id is new, its paper is its colour's, and it carries nothing else.
namespace OnboardingDemoCards {

// The demo colours in the order the cards are dealt.
QList<StickyColor> colors();
NotePreview card(StickyColor color, const Date &date);

} // namespace OnboardingDemoCards
