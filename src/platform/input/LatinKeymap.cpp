/*
 * Compiles an xkb keymap from rule names and reads characters off its keys. fromNames creates the
 * context and the keymap and hands both to the object, whose constructor looks once for the first
 * layout that types all of a to z; character() reads on that layout. keyLayoutCharacter works
 * through a temporary keyboard state so that Shift counts, while keyCapCharacter looks at the bare
 * symbol and can therefore show dead keys too.
 */
#include "platform/input/LatinKeymap.h"

#include <bitset>
#include <xkbcommon/xkbcommon.h>

namespace {

constexpr int latinLetterCount = 26;

// The key's symbol without modifiers on a layout; keys with fewer layouts wrap round, as
// xkbcommon itself does.
std::optional<xkb_keysym_t> unmodifiedSymbol(xkb_keymap *keymap, xkb_keycode_t key,
                                             xkb_layout_index_t layout)
{
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap, key);
    // Must come before the modulo below, which would divide by zero for a key without layouts.
    if (layouts == 0)
        return std::nullopt;
    const xkb_keysym_t *symbols = nullptr;
    // Layout 3 on a key with two layouts reads layout 3 % 2 = 1. Level 0 is the one without
    // modifiers, and the symbols belong to the keymap, so they are not freed here.
    if (xkb_keymap_key_get_syms_by_level(keymap, key, layout % layouts, 0, &symbols) < 1)
        return std::nullopt;
    return symbols[0];
}

std::optional<char32_t> unmodifiedCharacter(xkb_keymap *keymap, xkb_keycode_t key,
                                            xkb_layout_index_t layout)
{
    const std::optional<xkb_keysym_t> symbol = unmodifiedSymbol(keymap, key, layout);
    // xkbcommon answers 0 for a symbol that stands for no character, such as an arrow or a dead
    // key.
    const char32_t character = symbol ? xkb_keysym_to_utf32(*symbol) : 0;
    return character ? std::optional(character) : std::nullopt;
}

// A dead key types nothing by itself: its cap shows the accent standing alone.
char32_t spacingAccentOf(xkb_keysym_t symbol)
{
    switch (symbol) {
    case XKB_KEY_dead_grave: return U'`';
    case XKB_KEY_dead_acute: return U'\u00B4';
    case XKB_KEY_dead_circumflex: return U'^';
    case XKB_KEY_dead_tilde: return U'~';
    case XKB_KEY_dead_macron: return U'\u00AF';
    case XKB_KEY_dead_breve: return U'\u02D8';
    case XKB_KEY_dead_abovedot: return U'\u02D9';
    case XKB_KEY_dead_diaeresis: return U'\u00A8';
    case XKB_KEY_dead_abovering: return U'\u02DA';
    case XKB_KEY_dead_doubleacute: return U'\u02DD';
    case XKB_KEY_dead_caron: return U'\u02C7';
    case XKB_KEY_dead_cedilla: return U'\u00B8';
    case XKB_KEY_dead_ogonek: return U'\u02DB';
    default: return 0;
    }
}

} // namespace

std::unique_ptr<LatinKeymap> LatinKeymap::fromNames(const Names &names)
{
    xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!context)
        return nullptr;
    // These arrays must live until the keymap is compiled, since `rmlvo` only points into them.
    const QByteArray rules = names.rules.toUtf8();
    const QByteArray model = names.model.toUtf8();
    const QByteArray layout = names.layout.toUtf8();
    const QByteArray variant = names.variant.toUtf8();
    const QByteArray options = names.options.toUtf8();
    // An empty name takes the library's default.
    const auto orDefault = [](const QByteArray &name) {
        return name.isEmpty() ? nullptr : name.constData();
    };
    const xkb_rule_names rmlvo{orDefault(rules), orDefault(model), orDefault(layout),
                               orDefault(variant), orDefault(options)};
    xkb_keymap *keymap = xkb_keymap_new_from_names(context, &rmlvo, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap) {
        // No object exists yet to own the context, so it is released here; after success the
        // destructor does it.
        xkb_context_unref(context);
        return nullptr;
    }
    return std::unique_ptr<LatinKeymap>(new LatinKeymap(context, keymap));
}

// findLatinLayout reads m_keymap, so the class must declare m_keymap before m_latinLayout: members
// are initialised in the order of their declaration.
LatinKeymap::LatinKeymap(xkb_context *context, xkb_keymap *keymap)
    : m_context(context), m_keymap(keymap), m_latinLayout(findLatinLayout())
{}

LatinKeymap::~LatinKeymap()
{
    xkb_keymap_unref(m_keymap);
    xkb_context_unref(m_context);
}

// With the layouts "ru,us" the first types Cyrillic and is passed over, and the result is 1. Where
// the letters sit does not matter, only that each has a key that types it without modifiers.
std::optional<quint32> LatinKeymap::findLatinLayout() const
{
    const xkb_keycode_t first = xkb_keymap_min_keycode(m_keymap);
    const xkb_keycode_t last = xkb_keymap_max_keycode(m_keymap);
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts(m_keymap);
    for (xkb_layout_index_t layout = 0; layout < layouts; ++layout) {
        // One bit per letter, so a letter found on two keys counts once; 'c' sets bit 2.
        std::bitset<latinLetterCount> letters;
        for (xkb_keycode_t key = first; key <= last && !letters.all(); ++key) {
            const std::optional<char32_t> typed = unmodifiedCharacter(m_keymap, key, layout);
            if (typed && *typed >= U'a' && *typed <= U'z')
                letters.set(*typed - U'a');
        }
        if (letters.all())
            return layout;
    }
    return std::nullopt;
}

std::optional<QString> LatinKeymap::keyLayoutCharacter(quint32 keycode,
                                                       Qt::KeyboardModifiers modifiers,
                                                       quint32 layout) const
{
    // A new state for each call starts with no modifiers down, so nothing carries over from an
    // earlier question.
    xkb_state *state = xkb_state_new(m_keymap);
    if (!state)
        return std::nullopt;
    const xkb_mod_index_t shift = xkb_keymap_mod_get_index(m_keymap, XKB_MOD_NAME_SHIFT);
    // Shift is the only modifier passed on; Ctrl or Alt in `modifiers` changes nothing, so Ctrl
    // with the C key still reads as "c".
    const xkb_mod_mask_t depressed =
        modifiers.testFlag(Qt::ShiftModifier) && shift != XKB_MOD_INVALID ? 1u << shift : 0;
    // The layout as a locked group; xkbcommon wraps one beyond the key's layouts round.
    xkb_state_update_mask(state, depressed, 0, 0, 0, 0, layout);
    const xkb_keysym_t symbol = xkb_state_key_get_one_sym(state, keycode);
    xkb_state_unref(state);
    const char32_t typed = xkb_keysym_to_utf32(symbol);
    if (typed == 0)
        return std::nullopt;
    return QString::fromUcs4(&typed, 1);
}

std::optional<QString> LatinKeymap::keyCapCharacter(quint32 keycode, quint32 layout) const
{
    const std::optional<xkb_keysym_t> symbol = unmodifiedSymbol(m_keymap, keycode, layout);
    if (!symbol)
        return std::nullopt;
    char32_t shown = xkb_keysym_to_utf32(*symbol);
    // A dead acute has no character of its own and gets its accent here; a key such as Shift stays
    // at 0 and shows nothing.
    if (shown == 0)
        shown = spacingAccentOf(*symbol);
    if (shown == 0)
        return std::nullopt;
    return QString::fromUcs4(&shown, 1);
}

std::optional<QString> LatinKeymap::character(quint32 keycode,
                                              Qt::KeyboardModifiers modifiers) const
{
    // No layout types the whole alphabet, so there is none to read the key on.
    if (!m_latinLayout)
        return std::nullopt;
    return keyLayoutCharacter(keycode, modifiers, *m_latinLayout);
}
