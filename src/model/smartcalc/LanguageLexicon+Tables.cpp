/*
 * Holds the vocabulary as literals and picks a table by language code. Each table function fills a
 * fresh LanguageLexicon and returns it by value, so nothing is cached at this level. buildLexicon
 * takes english() as the base and lays what additions() returns over it, so a language needs only
 * the words it adds. The normalised and collapsed total keywords stay empty here, because
 * buildLexicon derives them from totalKeywords after the merge.
 */
#include "model/smartcalc/LanguageLexicon+Tables.h"

namespace SmartCalc::LexiconTables {

using namespace Qt::StringLiterals;

namespace {

constexpr Operator add = Operator::add;
constexpr Operator subtract = Operator::subtract;
constexpr Operator multiply = Operator::multiply;
constexpr Operator divide = Operator::divide;

// Words missing here still work when English has them: "total" and "sixty" come from the base.
// "min" and "max" need no alias, because resolveFunctionAlias returns an unlisted word in its
// normalised form.
LanguageLexicon german()
{
    LanguageLexicon l;
    l.operators = {{u"plus"_s, add},        {u"minus"_s, subtract},  {u"mal"_s, multiply},
                   {u"geteilt"_s, divide},  {u"durch"_s, divide},    {u"multipliziert"_s, multiply}};
    // The follower belongs to the operator before it. "durch" also divides by itself, so without
    // this entry "10 geteilt durch 2" would hold two divide words in a row instead of one
    // operation giving 5.
    l.operatorFollowers = {{u"geteilt"_s, {u"durch"_s}}, {u"multipliziert"_s, {u"mit"_s}}};
    l.percentOfWords = {u"von"_s};
    l.numbers = {{u"null"_s, 0},   {u"eins"_s, 1},     {u"ein"_s, 1},      {u"zwei"_s, 2},
                 {u"drei"_s, 3},   {u"vier"_s, 4},     {u"fünf"_s, 5},     {u"sechs"_s, 6},
                 {u"sieben"_s, 7}, {u"acht"_s, 8},     {u"neun"_s, 9},     {u"zehn"_s, 10},
                 {u"elf"_s, 11},   {u"zwölf"_s, 12},   {u"zwanzig"_s, 20}, {u"dreißig"_s, 30},
                 {u"vierzig"_s, 40}, {u"fünfzig"_s, 50}};
    // The keys must already have the form normalize() gives, as buildLexicon copies them unchanged
    // and resolveFunctionAlias looks up the normalised word. Two words may lead to one function:
    // "durchschnitt" and "mittelwert" both give avg.
    l.functionAliases = {{u"wurzel"_s, u"sqrt"_s},      {u"betrag"_s, u"abs"_s},
                         {u"runden"_s, u"round"_s},     {u"abrunden"_s, u"floor"_s},
                         {u"aufrunden"_s, u"ceil"_s},   {u"summe"_s, u"sum"_s},
                         {u"durchschnitt"_s, u"avg"_s}, {u"mittelwert"_s, u"avg"_s},
                         {u"potenz"_s, u"pow"_s}};
    // Targets have to be "ans" or "last", the two names isPreviousResultReference accepts; an
    // alias to anything else would not count as a previous result.
    l.referenceAliases = {{u"ergebnis"_s, u"ans"_s}, {u"vorherige"_s, u"last"_s},
                          {u"letzte"_s, u"last"_s}};
    // Compounds need their own entries because isTotalLine matches whole words: " gesamtsumme "
    // does not contain " summe ". "summe" is also an alias of sum, but that is a separate table
    // with its own lookup.
    l.totalKeywords = {u"summe"_s, u"gesamt"_s, u"gesamtsumme"_s, u"zwischensumme"_s};
    return l;
}

LanguageLexicon spanish()
{
    LanguageLexicon l;
    // "más" and "mas" are listed separately because buildLexicon copies operator keys unchanged;
    // both add.
    l.operators = {{u"más"_s, add},          {u"mas"_s, add},          {u"menos"_s, subtract},
                   {u"por"_s, multiply},     {u"entre"_s, divide},     {u"dividido"_s, divide},
                   {u"multiplicado"_s, multiply}};
    // "por" multiplies on its own but only completes the phrase here: "6 por 2" is 12, while "6
    // dividido por 2" is 3. Dropping the entry would leave a divide word followed by a multiply
    // word.
    l.operatorFollowers = {{u"dividido"_s, {u"por"_s}}, {u"multiplicado"_s, {u"por"_s}}};
    l.percentOfWords = {u"de"_s};
    l.numbers = {{u"cero"_s, 0},   {u"uno"_s, 1},      {u"una"_s, 1},       {u"dos"_s, 2},
                 {u"tres"_s, 3},   {u"cuatro"_s, 4},   {u"cinco"_s, 5},     {u"seis"_s, 6},
                 {u"siete"_s, 7},  {u"ocho"_s, 8},     {u"nueve"_s, 9},     {u"diez"_s, 10},
                 {u"once"_s, 11},  {u"doce"_s, 12},    {u"veinte"_s, 20},   {u"treinta"_s, 30},
                 {u"cuarenta"_s, 40}, {u"cincuenta"_s, 50}};
    // "valor absoluto" is one key with a space in it, so resolveFunctionAlias finds it when it is
    // given the whole phrase, not its separate words.
    l.functionAliases = {{u"raíz"_s, u"sqrt"_s},   {u"raiz"_s, u"sqrt"_s},
                         {u"valor absoluto"_s, u"abs"_s}, {u"redondear"_s, u"round"_s},
                         {u"piso"_s, u"floor"_s},  {u"techo"_s, u"ceil"_s},
                         {u"mínimo"_s, u"min"_s},  {u"minimo"_s, u"min"_s},
                         {u"máximo"_s, u"max"_s},  {u"maximo"_s, u"max"_s},
                         {u"suma"_s, u"sum"_s},    {u"promedio"_s, u"avg"_s},
                         {u"media"_s, u"avg"_s},   {u"potencia"_s, u"pow"_s}};
    l.referenceAliases = {{u"resultado"_s, u"ans"_s}, {u"anterior"_s, u"last"_s},
                          {u"último"_s, u"last"_s}};
    l.totalKeywords = {u"total"_s, u"suma"_s, u"subtotal"_s};
    return l;
}

LanguageLexicon french()
{
    LanguageLexicon l;
    l.operators = {{u"plus"_s, add},        {u"moins"_s, subtract},   {u"fois"_s, multiply},
                   {u"sur"_s, divide},      {u"divisé"_s, divide},    {u"divise"_s, divide},
                   {u"multiplié"_s, multiply}, {u"multiplie"_s, multiply}};
    // The followers are keyed by the exact operator word, so both spellings need an entry: with
    // "divisé" alone listed, "divise" would have no "par".
    l.operatorFollowers = {{u"divisé"_s, {u"par"_s}},    {u"divise"_s, {u"par"_s}},
                           {u"multiplié"_s, {u"par"_s}}, {u"multiplie"_s, {u"par"_s}}};
    l.percentOfWords = {u"de"_s};
    // "zéro" and "zero" must keep the same value: if normalize() makes two keys equal, one entry
    // replaces the other, in no fixed order.
    l.numbers = {{u"zéro"_s, 0},    {u"zero"_s, 0},     {u"un"_s, 1},       {u"une"_s, 1},
                 {u"deux"_s, 2},    {u"trois"_s, 3},    {u"quatre"_s, 4},   {u"cinq"_s, 5},
                 {u"six"_s, 6},     {u"sept"_s, 7},     {u"huit"_s, 8},     {u"neuf"_s, 9},
                 {u"dix"_s, 10},    {u"onze"_s, 11},    {u"douze"_s, 12},   {u"vingt"_s, 20},
                 {u"trente"_s, 30}, {u"quarante"_s, 40}, {u"cinquante"_s, 50}};
    l.functionAliases = {{u"racine"_s, u"sqrt"_s},   {u"valeur absolue"_s, u"abs"_s},
                         {u"arrondir"_s, u"round"_s}, {u"plancher"_s, u"floor"_s},
                         {u"plafond"_s, u"ceil"_s},  {u"minimum"_s, u"min"_s},
                         {u"maximum"_s, u"max"_s},   {u"somme"_s, u"sum"_s},
                         {u"moyenne"_s, u"avg"_s},   {u"puissance"_s, u"pow"_s}};
    l.referenceAliases = {{u"résultat"_s, u"ans"_s}, {u"resultat"_s, u"ans"_s},
                          {u"précédent"_s, u"last"_s}};
    // buildLexicon turns the hyphen of "sous-total" into a space and isTotalLine does the same to
    // the line, so "sous-total" and "sous total" both match.
    l.totalKeywords = {u"total"_s, u"somme"_s, u"sous-total"_s};
    return l;
}

LanguageLexicon italian()
{
    LanguageLexicon l;
    l.operators = {{u"più"_s, add},     {u"piu"_s, add},        {u"meno"_s, subtract},
                   {u"per"_s, multiply}, {u"diviso"_s, divide}, {u"moltiplicato"_s, multiply}};
    // "per" is a multiply word as well as a follower: "8 per 2" gives 16, but in "8 diviso per 2"
    // it belongs to the division, giving 4.
    l.operatorFollowers = {{u"diviso"_s, {u"per"_s}}, {u"moltiplicato"_s, {u"per"_s}}};
    l.percentOfWords = {u"di"_s};
    l.numbers = {{u"zero"_s, 0},   {u"uno"_s, 1},      {u"una"_s, 1},      {u"due"_s, 2},
                 {u"tre"_s, 3},    {u"quattro"_s, 4},  {u"cinque"_s, 5},   {u"sei"_s, 6},
                 {u"sette"_s, 7},  {u"otto"_s, 8},     {u"nove"_s, 9},     {u"dieci"_s, 10},
                 {u"undici"_s, 11}, {u"dodici"_s, 12}, {u"venti"_s, 20},   {u"trenta"_s, 30},
                 {u"quaranta"_s, 40}, {u"cinquanta"_s, 50}};
    l.functionAliases = {{u"radice"_s, u"sqrt"_s},     {u"valore assoluto"_s, u"abs"_s},
                         {u"arrotonda"_s, u"round"_s}, {u"pavimento"_s, u"floor"_s},
                         {u"soffitto"_s, u"ceil"_s},   {u"minimo"_s, u"min"_s},
                         {u"massimo"_s, u"max"_s},     {u"somma"_s, u"sum"_s},
                         {u"media"_s, u"avg"_s},       {u"potenza"_s, u"pow"_s}};
    l.referenceAliases = {{u"risultato"_s, u"ans"_s}, {u"precedente"_s, u"last"_s},
                          {u"ultimo"_s, u"last"_s}};
    l.totalKeywords = {u"totale"_s, u"somma"_s, u"subtotale"_s};
    return l;
}

LanguageLexicon dutch()
{
    LanguageLexicon l;
    // "min" is the minus word here, so it shares its spelling with the function name min; the
    // alias below uses "minimum" for the function.
    l.operators = {{u"plus"_s, add},       {u"min"_s, subtract},  {u"keer"_s, multiply},
                   {u"gedeeld"_s, divide}, {u"door"_s, divide},   {u"vermenigvuldigd"_s, multiply}};
    l.operatorFollowers = {{u"gedeeld"_s, {u"door"_s}}, {u"vermenigvuldigd"_s, {u"met"_s}}};
    l.percentOfWords = {u"van"_s};
    l.numbers = {{u"nul"_s, 0},    {u"een"_s, 1},      {u"twee"_s, 2},     {u"drie"_s, 3},
                 {u"vier"_s, 4},   {u"vijf"_s, 5},     {u"zes"_s, 6},      {u"zeven"_s, 7},
                 {u"acht"_s, 8},   {u"negen"_s, 9},    {u"tien"_s, 10},    {u"elf"_s, 11},
                 {u"twaalf"_s, 12}, {u"twintig"_s, 20}, {u"dertig"_s, 30}, {u"veertig"_s, 40},
                 {u"vijftig"_s, 50}};
    l.functionAliases = {{u"wortel"_s, u"sqrt"_s},    {u"absolute waarde"_s, u"abs"_s},
                         {u"afronden"_s, u"round"_s}, {u"vloer"_s, u"floor"_s},
                         {u"plafond"_s, u"ceil"_s},   {u"minimum"_s, u"min"_s},
                         {u"maximum"_s, u"max"_s},    {u"som"_s, u"sum"_s},
                         {u"gemiddelde"_s, u"avg"_s}, {u"macht"_s, u"pow"_s}};
    l.referenceAliases = {{u"resultaat"_s, u"ans"_s}, {u"vorige"_s, u"last"_s},
                          {u"laatste"_s, u"last"_s}};
    l.totalKeywords = {u"totaal"_s, u"som"_s, u"subtotaal"_s};
    return l;
}

LanguageLexicon polish()
{
    LanguageLexicon l;
    l.operators = {{u"plus"_s, add},          {u"minus"_s, subtract}, {u"razy"_s, multiply},
                   {u"przez"_s, divide},      {u"podzielone"_s, divide},
                   {u"pomnożone"_s, multiply}};
    // "przez" divides when it stands alone, yet it also follows "pomnożone": "6 pomnożone przez 2"
    // is 12, not a multiplication followed by a division.
    l.operatorFollowers = {{u"podzielone"_s, {u"przez"_s}}, {u"pomnożone"_s, {u"przez"_s}}};
    l.percentOfWords = {u"z"_s};
    l.numbers = {{u"zero"_s, 0},        {u"jeden"_s, 1},         {u"jedna"_s, 1},
                 {u"dwa"_s, 2},         {u"trzy"_s, 3},          {u"cztery"_s, 4},
                 {u"pięć"_s, 5},        {u"sześć"_s, 6},         {u"siedem"_s, 7},
                 {u"osiem"_s, 8},       {u"dziewięć"_s, 9},      {u"dziesięć"_s, 10},
                 {u"jedenaście"_s, 11}, {u"dwanaście"_s, 12},    {u"dwadzieścia"_s, 20},
                 {u"trzydzieści"_s, 30}, {u"czterdzieści"_s, 40}, {u"pięćdziesiąt"_s, 50}};
    l.functionAliases = {{u"pierwiastek"_s, u"sqrt"_s}, {u"wartość bezwzględna"_s, u"abs"_s},
                         {u"zaokrąglij"_s, u"round"_s}, {u"podłoga"_s, u"floor"_s},
                         {u"sufit"_s, u"ceil"_s},       {u"minimum"_s, u"min"_s},
                         {u"maksimum"_s, u"max"_s},     {u"suma"_s, u"sum"_s},
                         {u"średnia"_s, u"avg"_s},      {u"potęga"_s, u"pow"_s}};
    l.referenceAliases = {{u"wynik"_s, u"ans"_s}, {u"poprzedni"_s, u"last"_s},
                          {u"ostatni"_s, u"last"_s}};
    l.totalKeywords = {u"suma"_s, u"razem"_s, u"podsuma"_s};
    return l;
}

LanguageLexicon portuguese()
{
    LanguageLexicon l;
    l.operators = {{u"mais"_s, add},         {u"menos"_s, subtract},   {u"vezes"_s, multiply},
                   {u"por"_s, multiply},     {u"dividido"_s, divide},  {u"multiplicado"_s, multiply}};
    l.operatorFollowers = {{u"dividido"_s, {u"por"_s}}, {u"multiplicado"_s, {u"por"_s}}};
    l.percentOfWords = {u"de"_s};
    // Gendered forms such as "um" and "uma" or "dois" and "duas" share a value, and 3 is listed
    // with and without its accent.
    l.numbers = {{u"zero"_s, 0},   {u"um"_s, 1},       {u"uma"_s, 1},      {u"dois"_s, 2},
                 {u"duas"_s, 2},   {u"três"_s, 3},     {u"tres"_s, 3},     {u"quatro"_s, 4},
                 {u"cinco"_s, 5},  {u"seis"_s, 6},     {u"sete"_s, 7},     {u"oito"_s, 8},
                 {u"nove"_s, 9},   {u"dez"_s, 10},     {u"onze"_s, 11},    {u"doze"_s, 12},
                 {u"vinte"_s, 20}, {u"trinta"_s, 30},  {u"quarenta"_s, 40}, {u"cinquenta"_s, 50}};
    l.functionAliases = {{u"raiz"_s, u"sqrt"_s},     {u"valor absoluto"_s, u"abs"_s},
                         {u"arredondar"_s, u"round"_s}, {u"piso"_s, u"floor"_s},
                         {u"teto"_s, u"ceil"_s},     {u"mínimo"_s, u"min"_s},
                         {u"minimo"_s, u"min"_s},    {u"máximo"_s, u"max"_s},
                         {u"maximo"_s, u"max"_s},    {u"soma"_s, u"sum"_s},
                         {u"média"_s, u"avg"_s},     {u"media"_s, u"avg"_s},
                         {u"potência"_s, u"pow"_s},  {u"potencia"_s, u"pow"_s}};
    l.referenceAliases = {{u"resultado"_s, u"ans"_s}, {u"anterior"_s, u"last"_s},
                          {u"último"_s, u"last"_s}};
    l.totalKeywords = {u"total"_s, u"soma"_s, u"subtotal"_s};
    return l;
}

} // namespace

// Declared in the header, unlike the other tables, because englishBase calls it directly. It
// leaves functionAliases empty, so in English resolveFunctionAlias returns the normalised word
// itself.
LanguageLexicon english()
{
    LanguageLexicon l;
    l.operators = {{u"plus"_s, add},       {u"minus"_s, subtract}, {u"times"_s, multiply},
                   {u"over"_s, divide},    {u"divided"_s, divide}, {u"multiplied"_s, multiply}};
    l.operatorFollowers = {{u"divided"_s, {u"by"_s}}, {u"multiplied"_s, {u"by"_s}}};
    l.percentOfWords = {u"of"_s};
    // This table reaches further than the additions, which stop at 50. Since it is the base of the
    // merge, "seventy" or "million" is known in every lexicon.
    l.numbers = {{u"zero"_s, 0},       {u"one"_s, 1},        {u"two"_s, 2},
                 {u"three"_s, 3},      {u"four"_s, 4},       {u"five"_s, 5},
                 {u"six"_s, 6},        {u"seven"_s, 7},      {u"eight"_s, 8},
                 {u"nine"_s, 9},       {u"ten"_s, 10},       {u"eleven"_s, 11},
                 {u"twelve"_s, 12},    {u"thirteen"_s, 13},  {u"fourteen"_s, 14},
                 {u"fifteen"_s, 15},   {u"sixteen"_s, 16},   {u"seventeen"_s, 17},
                 {u"eighteen"_s, 18},  {u"nineteen"_s, 19},  {u"twenty"_s, 20},
                 {u"thirty"_s, 30},    {u"forty"_s, 40},     {u"fifty"_s, 50},
                 {u"sixty"_s, 60},     {u"seventy"_s, 70},   {u"eighty"_s, 80},
                 {u"ninety"_s, 90},    {u"hundred"_s, 100},  {u"thousand"_s, 1000},
                 {u"million"_s, 1000000}};
    l.referenceAliases = {{u"answer"_s, u"ans"_s}, {u"result"_s, u"ans"_s},
                          {u"previous"_s, u"last"_s}};
    // "subtotal" needs an entry of its own, as " subtotal " does not contain " total ". The
    // two-word keyword also yields "grandtotal" in the collapsed set.
    l.totalKeywords = {u"total"_s, u"sum"_s, u"subtotal"_s, u"grand total"_s};
    return l;
}

// Expects the bare language code that languageCode gives, such as "de" for de_CH; a full locale
// name would match nothing. A new language needs both a table above and a branch here.
LanguageLexicon additions(const QString &languageCode)
{
    if (languageCode == u"de")
        return german();
    if (languageCode == u"es")
        return spanish();
    if (languageCode == u"fr")
        return french();
    if (languageCode == u"it")
        return italian();
    if (languageCode == u"nl")
        return dutch();
    if (languageCode == u"pl")
        return polish();
    if (languageCode == u"pt")
        return portuguese();
    // "en" and codes without a table end here; merging empty tables leaves the English words as
    // they are.
    return {};
}

} // namespace SmartCalc::LexiconTables
