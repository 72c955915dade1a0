/*
 * Supplies the word lists and the comment and string marks for each highlighted language.
 * forLanguage() picks one entry by enumerator and returns it by value, with words() turning the
 * literal lists into sets. The sets are built anew on each call, so a caller that needs one
 * repeatedly does better to keep the result.
 */
#include "model/codeblocks/SyntaxHighlighter.h"

namespace {

// Reads the literals as Latin-1, which is enough for these ASCII words. A word listed twice is
// stored once. Lookups in the set respect case, so a word must be listed exactly as it is to be
// matched.
QSet<QString> words(std::initializer_list<const char *> list)
{
    QSet<QString> set;
    set.reserve(qsizetype(list.size()));
    for (const char *word : list)
        set.insert(QString::fromLatin1(word));
    return set;
}

// Built during static initialization, so forLanguage() must not be called from a static
// initializer in another source file, where this string may not exist yet.
const std::u32string doubleQuote = U"\"";

} // namespace

// Each entry is filled by position: words, line comment mark, optional pair of block comment
// marks, quote characters, list of string delimiters, and a flag. The order must follow the fields
// of LanguageVocab.
LanguageVocab LanguageVocab::forLanguage(HighlightLanguage language)
{
    const std::pair<std::u32string, std::u32string> slashStar{U"/*", U"*/"};
    // Shared by Swift, JavaScript, TypeScript and SQL; the other languages pass std::nullopt in
    // its place.
    const QSet<QString> javascript = words(
        {"function", "var",    "let",       "const",      "if",     "else",   "for",
         "while",    "do",     "return",    "break",      "continue", "switch", "case",
         "default",  "try",    "catch",     "finally",    "throw",  "class",  "extends",
         "super",    "new",    "this",      "typeof",     "instanceof", "in", "of",
         "delete",   "void",   "true",      "false",      "null",   "undefined", "async",
         "await",    "yield",  "import",    "export",     "from",   "as",     "static",
         "get",      "set"});
    switch (language) {
    case HighlightLanguage::swift:
        // Both "self" and "Self", and "any" and "Any", are listed because they are different words
        // to the set.
        return {words({"func", "var", "let", "if", "else", "for", "while", "in", "return",
                       "struct", "class", "enum", "protocol", "extension", "switch", "case",
                       "default", "break", "continue", "guard", "defer", "do", "catch", "try",
                       "throws", "throw", "init", "deinit", "self", "Self", "super", "true",
                       "false", "nil", "public", "private", "internal", "fileprivate", "open",
                       "static", "final", "lazy", "weak", "unowned", "mutating", "override",
                       "async", "await", "where", "as", "is", "typealias", "import",
                       "associatedtype", "indirect", "repeat", "fallthrough", "inout",
                       "rethrows", "dynamic", "convenience", "required", "optional", "infix",
                       "prefix", "postfix", "didSet", "willSet", "get", "set", "Any",
                       "AnyObject", "some", "any", "actor", "isolated", "nonisolated"}),
                U"//", slashStar, doubleQuote, {U"\"\"\""}, true};
    case HighlightLanguage::javascript:
        // The backtick appears twice, among the quote characters and in the delimiter list; the
        // shell entry does the same.
        return {javascript, U"//", slashStar, U"\"'`", {U"`"}, true};
    case HighlightLanguage::typescript:
        // The union of both sets, so a word added to the JavaScript list also counts for
        // TypeScript, while "interface" or "readonly" stays out of JavaScript.
        return {javascript + words({"interface", "type", "implements", "namespace", "module",
                                    "declare", "abstract", "public", "private", "protected",
                                    "readonly", "enum", "any", "unknown", "never", "boolean",
                                    "string", "number", "bigint", "symbol", "object", "Record",
                                    "Partial", "Required", "Pick", "Omit"}),
                U"//", slashStar, U"\"'`", {U"`"}, true};
    case HighlightLanguage::python:
        return {words({"def", "class", "if", "elif", "else", "for", "while", "in", "return",
                       "break", "continue", "try", "except", "finally", "raise", "with", "as",
                       "import", "from", "pass", "lambda", "global", "nonlocal", "async",
                       "await", "True", "False", "None", "and", "or", "not", "is", "yield",
                       "del", "assert", "self"}),
                U"#", std::nullopt, U"\"'", {U"\"\"\"", U"'''"}, true};
    case HighlightLanguage::json:
        // JSON has no comments, so it gets neither a line mark nor a block pair, and its only
        // quote character is the double quote.
        return {words({"true", "false", "null"}), {}, std::nullopt, doubleQuote, {}, false};
    case HighlightLanguage::shell:
        return {words({"if", "then", "else", "elif", "fi", "for", "do", "done", "while", "until",
                       "case", "esac", "function", "in", "return", "break", "continue", "exit",
                       "export", "local", "readonly", "declare", "source", "alias", "unset",
                       "shift", "trap", "wait", "true", "false"}),
                U"#", std::nullopt, U"\"'`", {U"`"}, false};
    case HighlightLanguage::sql:
        // All in lower case: "SELECT" is found only if the caller lower-cases the word before
        // looking it up.
        return {words({"select", "from", "where", "and", "or", "not", "in", "is", "null", "as",
                       "join", "left", "right", "inner", "outer", "full", "on", "group", "by",
                       "order", "having", "limit", "offset", "union", "intersect", "except",
                       "distinct", "all", "case", "when", "then", "else", "end", "insert",
                       "into", "values", "update", "set", "delete", "create", "table", "drop",
                       "alter", "add", "column", "index", "view", "primary", "key", "foreign",
                       "references", "default", "unique", "check", "constraint", "if",
                       "exists", "begin", "commit", "rollback", "transaction", "true",
                       "false"}),
                U"--", slashStar, U"'\"", {}, false};
    }
    // Reached only for a value outside the enumeration, as every language has a case above.
    return {};
}
