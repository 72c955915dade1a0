#pragma once

// The kinds of list row the text view's list commands make; a header of its own so callers
// can name a kind without the whole view.
enum class ListPrefixType { Checklist, Bullet, Numbered };
