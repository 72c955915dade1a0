#pragma once

class InlineObjectHandler;
class MirvoTextView;

// The handler of the star ratings of the view's document, each record found in the view's
// rating controller; an unknown id shows five empty stars.
InlineObjectHandler *makeRatingObjectHandler(MirvoTextView &view);
