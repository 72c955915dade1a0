#pragma once

class MirvoTextView;
class QWidget;

// The note text a widget sits in: the nearest MirvoTextView among its ancestors; none for a
// widget outside a note's text.
MirvoTextView *enclosingTextView(const QWidget &widget);
