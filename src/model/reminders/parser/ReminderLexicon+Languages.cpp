/*
 * Fills a lexicon with the words, spoken numbers and flags of one language. build() picks a
 * function by language code; each starts from base(), which supplies the unit words shared by all
 * languages, one past word and empty weekday aliases, and then sets what its language needs. An
 * assignment replaces the list from base(), which is why pastWords repeats "yesterday" each time.
 * The phrases are in lower case, to be compared with lowered text. English has no function here,
 * as its other words are added where the alternations are built.
 */
#include "model/reminders/parser/ReminderLexicon.h"

#include "model/reminders/parser/ReminderLexicon+Languages.h"

// The word lists of the seven languages beside English. Order matters: alternations keep the
// order of phrases of equal length, and the first tomorrow word has a role of its own.
namespace ReminderLexiconLanguages {

namespace {

using Words = QStringList;
using Numbers = QList<std::pair<QString, int>>;

// Pairs an expression for each spoken half hour with the hour that is named, not the time that is
// meant: "halb drei" carries 3 and means 2:30, "halb eins" carries 1 and means 12:30. Whoever
// reads the hour has to go back half an hour and mind the step from 1 to 12. `lead` goes in as
// expression source, so it may hold "\s+"; the words are escaped.
QList<ReminderLexicon::SpokenHalf>
spokenHalves(const QString &lead, const QList<std::pair<QString, int>> &words, bool withDigits)
{
    QList<ReminderLexicon::SpokenHalf> halves;
    for (const auto &[word, hour] : words)
        halves.append(
            {QStringLiteral("\\b") + lead + escapedPattern(word) + QStringLiteral("\\b"), hour});
    if (withDigits) {
        // The closing word boundary keeps the numbers apart: the entry for 1 does not match in
        // "halb 12", because there is no boundary between the two digits.
        for (int hour = 1; hour <= 12; ++hour)
            halves.append(
                {QStringLiteral("\\b") + lead + QString::number(hour) + QStringLiteral("\\b"),
                 hour});
    }
    return halves;
}

// One empty list per weekday, Sunday first as in the Polish and Portuguese aliases, so that an
// index from 0 to 6 is valid in a language without aliases too.
QList<QStringList> noAliases()
{
    return QList<QStringList>(7);
}

// The unit words of all languages share one set of lists, so an English "minutes" is also known in
// a German text. Plurals and inflected forms are entries of their own, because nothing here
// derives them.
void fillUnitWords(ReminderLexicon &lexicon)
{
    lexicon.minuteWords = Words{"min",     "mins",  "minute", "minutes", "minuten", "minuto",
                                "minutos", "minut", "minuty", "minutę",  "minuti",  "minuut"};
    lexicon.hourWords =
        Words{"hr",     "hrs", "hour", "hours", "stunde",  "stunden", "hora",   "horas",  "heure",
              "heures", "ora", "ore",  "uur",   "godzina", "godziny", "godzin", "godzinę"};
    lexicon.dayWords =
        Words{"day",  "days",  "tag",    "tage",   "tagen", "día",   "días",  "dia", "dias",
              "jour", "jours", "giorno", "giorni", "dag",   "dagen", "dzień", "dni"};
    lexicon.weekWords =
        Words{"week",    "weeks",    "weken",     "woche",     "wochen",  "semana",   "semanas",
              "semaine", "semaines", "settimana", "settimane", "tydzień", "tygodnie", "tygodni"};
    lexicon.monthWords =
        Words{"month", "months", "monat", "monate", "monaten", "mes",     "meses",    "mês",
              "mois",  "mese",   "mesi",  "maand",  "maanden", "miesiąc", "miesiące", "miesięcy"};
    // The French "an" is spelled like the English article and, the list being shared, is a year
    // word in each lexicon. A year needs more evidence than this word alone.
    lexicon.yearWords = Words{"year", "years", "jahr",  "jahre", "jahren", "año",    "años",
                              "ano",  "anos",  "an",    "ans",   "année",  "années", "anno",
                              "anni", "jaar",  "jaren", "rok",   "roku",   "lata",   "lat"};
}

ReminderLexicon base()
{
    ReminderLexicon lexicon;
    lexicon.weekdayAliases = noAliases();
    lexicon.pastWords = Words{"yesterday"};
    fillUnitWords(lexicon);
    return lexicon;
}

ReminderLexicon german()
{
    ReminderLexicon l = base();
    // "morgen" is both tomorrow and morning. Alone it is listed as tomorrow; the forms that point
    // to the morning, such as "morgens" and "am morgen", are in the lists for that.
    l.tomorrow = {"morgen"};
    l.dayAfterTomorrow = {"übermorgen", "uebermorgen", "ubermorgen"};
    l.today = {"heute"};
    // "heute abend" is repeated in thisEvening and "heute nacht" is not, which is how the evening
    // can be told from the night although both are in this list.
    l.tonight = {"heute abend", "heute nacht"};
    l.thisEvening = {"heute abend"};
    l.nextWeek = {"nächste woche", "nächsten woche", "kommende woche"};
    l.nextMonth = {"nächsten monat", "nächste monat", "kommenden monat"};
    l.weekend = {"wochenende"};
    l.endOfDay = {"feierabend"};
    l.morning = {"morgens", "am morgen", "vormittag", "jeden morgen", "morgen früh", "heute früh"};
    l.afternoon = {"nachmittag", "nachmittags"};
    l.evening = {"abend", "abends"};
    l.night = {"nacht", "nachts"};
    l.noon = {"mittag", "mittags"};
    l.midnight = {"mitternacht"};
    l.every = {"jeden", "jede", "jedes", "alle"};
    // "jeden morgen" is also a morning phrase: it says both that the reminder repeats and at what
    // part of the day.
    l.daily = {"täglich", "jeden tag", "jeden morgen"};
    l.weekly = {"wöchentlich", "jede woche"};
    l.hourly = {"stündlich", "jede stunde"};
    l.weekdaysWord = {"werktags", "wochentags", "unter der woche"};
    l.weekendsWord = {"am wochenende", "jedes wochenende"};
    l.unsupportedRecurrenceWords = {"monatlich", "jährlich", "jaehrlich"};
    l.atCues = {"um"};
    l.inCues = {"in", "innerhalb von", "innerhalb"};
    l.fromNowWords = {"ab jetzt", "von jetzt an"};
    l.laterWords = {"später", "spaeter"};
    // The values are minutes. The forms with "einer" are the ones used after "in" ("in einer
    // halben stunde"), and those without an article catch the phrase after other words.
    l.spokenDurations = {{"einer halben stunde", 30}, {"eine halbe stunde", 30},
                         {"halben stunde", 30},       {"halbe stunde", 30},
                         {"einer viertelstunde", 15}, {"eine viertelstunde", 15},
                         {"viertelstunde", 15},       {"einer dreiviertelstunde", 45},
                         {"dreiviertelstunde", 45},   {"anderthalb stunden", 90},
                         {"eineinhalb stunden", 90}};
    l.temporalCues = {"um",         "jeden", "jede",   "alle",  "täglich", "morgen",
                      "übermorgen", "heute", "abends", "abend", "nächste", "gestern"};
    // Besides durations these words serve spoken clock times: clockNumberWords() takes the single
    // words worth 1 to 12. A new entry in that range can therefore become an hour as well, as
    // "acht" does, while "fünfzehn" stays a count. Spellings without the umlaut are listed
    // separately.
    l.durationNumberWords =
        Numbers{{"ein", 1},   {"eine", 1},     {"einer", 1},  {"einem", 1}, {"einen", 1},
                {"zwei", 2},  {"ein paar", 2}, {"drei", 3},   {"vier", 4},  {"fünf", 5},
                {"funf", 5},  {"sechs", 6},    {"sieben", 7}, {"acht", 8},  {"neun", 9},
                {"zehn", 10}, {"elf", 11},     {"zwölf", 12}, {"zwolf", 12}, {"fünfzehn", 15},
                {"funfzehn", 15}, {"zwanzig", 20}, {"dreißig", 30}, {"dreissig", 30}};
    l.weekdayCues = {"am", "nächsten", "diesen", "jeden", "kommenden"};
    l.dateCues = {"am", "bis", "vom", "ab", "zum"};
    l.nextWeekdayPrefixes = {"nächsten", "kommenden"};
    l.pastWords = {"yesterday", "gestern", "vorgestern"};
    // Some phrases stand in morning too, but "vormittags" and the greeting "guten morgen" are only
    // here. Both dayAnchorAlternation and morningAlternation add this list.
    l.morningAmbiguous = {"am morgen", "morgens", "vormittag", "vormittags", "guten morgen"};
    l.capitalizesNouns = true;
    l.usesDottedTime = true;
    l.writesTwentyFourHourClock = true;
    l.spokenHalf = spokenHalves(QStringLiteral("halb\\s+"),
                                {{"eins", 1},
                                 {"zwei", 2},
                                 {"drei", 3},
                                 {"vier", 4},
                                 {"fünf", 5},
                                 {"funf", 5},
                                 {"sechs", 6},
                                 {"sieben", 7},
                                 {"acht", 8},
                                 {"neun", 9},
                                 {"zehn", 10},
                                 {"elf", 11},
                                 {"zwölf", 12},
                                 {"zwolf", 12}},
                                true);
    l.quarterPast = {"viertel nach"};
    l.quarterTo = {"viertel vor"};
    l.aroundCues = {"gegen"};
    l.looseRangePairs = {{"von", "bis"}};
    l.listJoiners = {"und"};
    // "montag morgen" means Monday morning, not Monday and tomorrow, so after a weekday "morgen"
    // has to be read as the part of the day.
    l.tomorrowWordAfterWeekdayIsMorning = true;
    // "nachts" has neither a space nor an apostrophe, so nightOfDay() would accept it only after a
    // day. This list lets it stand alone, like "at night" in English.
    l.atNightWords = {"nachts"};
    return l;
}

ReminderLexicon spanish()
{
    ReminderLexicon l = base();
    l.tomorrow = {"mañana"};
    // These phrases contain "mañana". The longer phrase has to win over the shorter one, or the
    // reminder would come a day too early.
    l.dayAfterTomorrow = {"pasado mañana", "pasado manana"};
    l.today = {"hoy"};
    l.tonight = {"esta noche"};
    l.thisEvening = {"esta tarde"};
    l.nextWeek = {"la próxima semana", "la semana que viene", "próxima semana"};
    l.nextMonth = {"el próximo mes", "próximo mes", "el mes que viene"};
    l.weekend = {"fin de semana"};
    l.endOfDay = {"fin del día", "final del día"};
    l.morning = {"por la mañana", "de la mañana", "cada mañana", "todas las mañanas"};
    l.afternoon = {"por la tarde", "de la tarde", "tarde"};
    // "las 8 de la noche" is 20:00, so the phrases that follow an hour are listed as evening and
    // just the bare noun as night.
    l.evening = {"por la noche", "de la noche"};
    l.night = {"noche"};
    l.noon = {"mediodía"};
    l.midnight = {"medianoche"};
    l.every = {"cada", "todos los", "todas las"};
    l.daily = {"diariamente", "cada día",    "todos los días",
               "a diario",    "cada mañana", "todas las mañanas"};
    l.weekly = {"semanalmente", "cada semana"};
    l.hourly = {"cada hora"};
    l.weekdaysWord = {"días laborables", "entre semana"};
    l.weekendsWord = {"cada fin de semana", "los fines de semana"};
    l.unsupportedRecurrenceWords = {"mensualmente", "mensual", "anualmente", "anual"};
    l.atCues = {"a las", "a la", "al"};
    l.inCues = {"en", "dentro de"};
    l.fromNowWords = {"a partir de ahora", "desde ahora"};
    l.laterWords = {"después", "despues", "más tarde", "mas tarde"};
    l.spokenDurations = {{"media hora", 30},         {"un cuarto de hora", 15},
                         {"cuarto de hora", 15},     {"tres cuartos de hora", 45},
                         {"hora y media", 90}};
    l.temporalCues = {"a las", "a la",    "cada",    "mañana", "hoy",   "todos",
                      "todas", "próxima", "próximo", "ayer",   "pasado"};
    l.durationNumberWords =
        Numbers{{"un", 1},   {"una", 1},    {"uno", 1},   {"dos", 2},   {"un par de", 2},
                {"tres", 3}, {"cuatro", 4}, {"cinco", 5}, {"seis", 6},  {"siete", 7},
                {"ocho", 8}, {"nueve", 9},  {"diez", 10}, {"once", 11}, {"doce", 12},
                {"quince", 15}, {"veinte", 20}, {"treinta", 30}};
    l.weekdayCues = {"el", "este", "próximo", "cada", "todos los"};
    l.dateCues = {"el", "del", "hasta el", "para el"};
    l.nextWeekdayPrefixes = {"próximo", "próxima"};
    // The word for "next" may stand on either side of the weekday: "próximo lunes" or "lunes que
    // viene". The suffixes cover the second order.
    l.nextWeekdaySuffixes = {"próximo", "próxima", "que viene"};
    l.pastWords = {"yesterday", "ayer", "anteayer"};
    l.morningAmbiguous = {"por la mañana", "de la mañana", "en la mañana"};
    l.writesTwentyFourHourClock = true;
    // "al" is also the plain "to the", so it is no evidence of a clock time. It leaves both clock
    // cue alternations but stays in connectorAlternation, which takes atCues whole.
    l.weakAtCues = {"al"};
    l.aroundCues = {"sobre las", "hacia las", "a eso de las"};
    // Minutes to add to the hour before the tail; a negative value goes back into the previous
    // hour, so "las 3 menos cuarto" is 2:45.
    l.spokenClockTails = {{"y media", 30}, {"y cuarto", 15}, {"menos cuarto", -15}};
    l.oclockWords = {"horas"};
    // The same words as in the clock tails, but here they lengthen a duration: "2 horas y media"
    // is 150 minutes, not half past two.
    l.halfHourTails = {"y media"};
    // The article follows the hour: "la" goes with one o'clock and "las" with the later ones, as
    // in "de la 1 a las 3". That is why the mixed pairs are needed.
    l.clockRangePairs = {{"de las", "a las"},
                         {"de la", "a las"},
                         {"de la", "a la"},
                         {"desde las", "hasta las"},
                         {"desde la", "hasta las"}};
    // "e" replaces "y" before a word that begins with an i sound.
    l.listJoiners = {"y", "e"};
    return l;
}

ReminderLexicon french()
{
    ReminderLexicon l = base();
    l.tomorrow = {"demain"};
    // Accent and hyphen are often left out in typing, so each combination is listed. The forms
    // with a space contain "demain" as a separate word and must win over it.
    l.dayAfterTomorrow = {"après-demain", "apres-demain", "après demain", "apres demain"};
    l.today = {"aujourd'hui", "aujourd hui", "aujourdhui"};
    l.tonight = {"ce soir", "cette nuit"};
    l.thisEvening = {"ce soir"};
    l.nextWeek = {"la semaine prochaine", "semaine prochaine"};
    l.nextMonth = {"le mois prochain", "mois prochain"};
    l.weekend = {"week-end", "weekend", "fin de semaine"};
    l.endOfDay = {"fin de journée", "fin de la journée"};
    l.morning = {"le matin", "du matin", "matin"};
    l.afternoon = {"de l'après-midi", "après-midi", "l'après-midi"};
    l.evening = {"le soir", "du soir", "soir"};
    l.night = {"de la nuit", "la nuit", "nuit"};
    l.noon = {"midi"};
    l.midnight = {"minuit"};
    l.every = {"chaque", "tous les", "toutes les"};
    l.daily = {"quotidiennement", "tous les jours", "chaque jour"};
    l.weekly = {"hebdomadaire", "chaque semaine", "toutes les semaines"};
    l.hourly = {"toutes les heures", "chaque heure"};
    l.weekdaysWord = {"en semaine", "jours ouvrés", "jours de semaine"};
    l.weekendsWord = {"chaque week-end", "tous les week-ends"};
    l.unsupportedRecurrenceWords = {"mensuellement", "mensuel", "mensuelle",
                                    "annuellement",  "annuel",  "annuelle"};
    l.atCues = {"à", "a"};
    l.inCues = {"dans", "d'ici"};
    l.fromNowWords = {"à partir de maintenant", "a partir de maintenant"};
    l.laterWords = {"plus tard"};
    l.spokenDurations = {{"une demi-heure", 30},   {"une demi heure", 30},
                         {"demi-heure", 30},       {"un quart d'heure", 15},
                         {"quart d'heure", 15},    {"trois quarts d'heure", 45}};
    l.temporalCues = {"à",           "chaque", "tous les",     "toutes les", "demain",
                      "aujourd'hui", "hier",   "après-demain", "prochaine"};
    // "quelques" is given the value 3 so that a vague duration still yields a time.
    // clockNumberWords() removes it by name, as it must not name an hour.
    l.durationNumberWords =
        Numbers{{"un", 1},     {"une", 1},  {"deux", 2},  {"trois", 3}, {"quelques", 3},
                {"quatre", 4}, {"cinq", 5}, {"six", 6},   {"sept", 7},  {"huit", 8},
                {"neuf", 9},   {"dix", 10}, {"onze", 11}, {"douze", 12}, {"quinze", 15},
                {"vingt", 20}, {"trente", 30}};
    l.weekdayCues = {"ce", "cette", "chaque", "prochain", "le"};
    l.dateCues = {"le", "du", "au", "jusqu'au", "pour le"};
    l.nextWeekdayPrefixes = {"prochain", "prochaine"};
    l.nextWeekdaySuffixes = {"prochain", "prochaine"};
    l.pastWords = {"yesterday", "hier", "avant-hier"};
    l.usesHmarker = true;
    l.writesTwentyFourHourClock = true;
    l.weakAtCues = {"a"};
    // With "a" weak and "à" set here, spelledClockCueAlternation has no French cue left, only the
    // English "at". clockCueAlternation still keeps "à", so "à 5" can be read as a time.
    l.articleLikeAtCues = {"à"};
    l.aroundCues = {"vers"};
    l.spokenClockTails = {
        {"et demie", 30}, {"et demi", 30}, {"et quart", 15}, {"moins le quart", -15}};
    l.oclockWords = {"heures", "heure"};
    // Just the feminine form, to agree with "heure": "une heure et demie" is 90 minutes. The clock
    // tails accept "et demi" as well.
    l.halfHourTails = {"et demie"};
    l.looseRangePairs = {{"de", "à"}};
    l.listJoiners = {"et"};
    return l;
}

ReminderLexicon italian()
{
    ReminderLexicon l = base();
    l.tomorrow = {"domani"};
    l.dayAfterTomorrow = {"dopodomani", "dopo domani"};
    l.today = {"oggi"};
    // "stasera" is also in thisEvening, "stanotte" is not, so the second remains the one for the
    // night.
    l.tonight = {"stasera", "stanotte"};
    l.thisEvening = {"stasera"};
    l.nextWeek = {"la prossima settimana", "prossima settimana", "settimana prossima"};
    l.nextMonth = {"il prossimo mese", "prossimo mese", "mese prossimo"};
    l.weekend = {"fine settimana", "weekend"};
    l.endOfDay = {"fine giornata", "fine della giornata"};
    l.morning = {"di mattina", "la mattina", "mattina", "mattino"};
    l.afternoon = {"di pomeriggio", "il pomeriggio", "pomeriggio"};
    l.evening = {"di sera", "la sera", "sera"};
    l.night = {"di notte", "la notte", "notte"};
    l.noon = {"mezzogiorno"};
    l.midnight = {"mezzanotte"};
    l.every = {"ogni"};
    l.daily = {"quotidianamente", "ogni giorno", "tutti i giorni"};
    l.weekly = {"settimanalmente", "ogni settimana"};
    l.hourly = {"ogni ora"};
    l.weekdaysWord = {"giorni feriali", "durante la settimana"};
    l.weekendsWord = {"ogni fine settimana", "ogni weekend"};
    l.unsupportedRecurrenceWords = {"mensilmente", "mensile", "annualmente", "annuale"};
    // "all'" is the elided form and is written without a space before the hour, as in "all'una".
    l.atCues = {"alle", "all'", "alla", "a"};
    l.inCues = {"tra", "fra", "in", "entro"};
    l.fromNowWords = {"da adesso", "da ora"};
    l.laterWords = {"dopo", "più tardi", "piu tardi"};
    // "un'ora" needs an entry of its own, because the elided article is joined to the unit and no
    // separate number word stands before it. It is also the beginning of "un'ora e mezza", so the
    // longer phrase has to be tried first, or 90 minutes would be cut to 60.
    l.spokenDurations = {{"mezz'ora", 30},       {"mezzora", 30},       {"mezza ora", 30},
                         {"un quarto d'ora", 15}, {"quarto d'ora", 15},  {"tre quarti d'ora", 45},
                         {"un'ora e mezza", 90},  {"un'ora e mezzo", 90}, {"un'ora", 60}};
    l.temporalCues = {"alle", "ogni",       "domani",   "oggi",
                      "ieri", "dopodomani", "prossima", "prossimo"};
    l.durationNumberWords =
        Numbers{{"un", 1},   {"uno", 1},     {"una", 1},    {"due", 2},     {"un paio di", 2},
                {"tre", 3},  {"quattro", 4}, {"cinque", 5}, {"sei", 6},     {"sette", 7},
                {"otto", 8}, {"nove", 9},    {"dieci", 10}, {"undici", 11}, {"dodici", 12},
                {"quindici", 15}, {"venti", 20}, {"trenta", 30}};
    l.weekdayCues = {"questo", "questa", "ogni", "prossimo", "il", "di"};
    l.dateCues = {"il", "del", "dal", "entro il", "per il"};
    l.nextWeekdayPrefixes = {"prossimo", "prossima"};
    l.nextWeekdaySuffixes = {"prossimo", "prossima"};
    l.pastWords = {"yesterday", "ieri", "l'altro ieri"};
    l.usesDottedTime = true;
    l.writesTwentyFourHourClock = true;
    l.weakAtCues = {"a"};
    l.aroundCues = {"verso le", "intorno alle"};
    l.spokenClockTails = {
        {"e mezza", 30}, {"e mezzo", 30}, {"e un quarto", 15}, {"meno un quarto", -15}};
    l.halfHourTails = {"e mezza", "e mezzo"};
    l.clockRangePairs = {{"dalle", "alle"}};
    l.listJoiners = {"e", "ed"};
    return l;
}

ReminderLexicon dutch()
{
    ReminderLexicon l = base();
    // "morgen" has to stay first, as the first tomorrow word has its special role. The compounds
    // name a day and a part of it in one word, so they are repeated under morning, afternoon and
    // evening; a compound missing from either side would lose half its meaning.
    l.tomorrow = {"morgen", "morgenochtend", "morgenmiddag", "morgenavond"};
    l.dayAfterTomorrow = {"overmorgen"};
    l.today = {"vandaag"};
    l.tonight = {"vanavond", "vannacht"};
    l.thisEvening = {"vanavond"};
    l.nextWeek = {"volgende week"};
    l.nextMonth = {"volgende maand"};
    l.weekend = {"weekend"};
    l.endOfDay = {"einde van de dag", "eind van de dag"};
    l.morning = {"'s ochtends",   "s ochtends", "ochtend",   "'s morgens",  "s morgens",
                 "morgenochtend", "vanochtend", "vanmorgen", "elke morgen", "iedere morgen"};
    l.afternoon = {"'s middags", "s middags", "middag", "morgenmiddag", "vanmiddag"};
    l.evening = {"'s avonds", "s avonds", "avond", "morgenavond"};
    // The forms with "s" contain a space, so nightOfDay() lets them stand without a day and Dutch
    // needs no atNightWords. "nacht" alone still needs a day before it.
    l.night = {"'s nachts", "s nachts", "nacht"};
    // "middag" is in the afternoon list too, so the word alone does not tell noon from afternoon.
    l.noon = {"middag"};
    l.midnight = {"middernacht"};
    l.every = {"elke", "iedere", "elk", "ieder"};
    l.daily = {"dagelijks", "elke dag", "iedere dag", "elke morgen", "iedere morgen"};
    l.weekly = {"wekelijks", "elke week"};
    l.hourly = {"elk uur", "ieder uur"};
    l.weekdaysWord = {"doordeweeks", "op werkdagen"};
    l.weekendsWord = {"elk weekend", "ieder weekend"};
    l.unsupportedRecurrenceWords = {"maandelijks", "jaarlijks"};
    l.atCues = {"om"};
    l.inCues = {"over", "binnen"};
    l.fromNowWords = {"vanaf nu", "van nu af"};
    l.laterWords = {"later"};
    // "kwartier" (15) is part of "drie kwartier" (45) and stands before it in this list. Whoever
    // searches these phrases has to prefer the longer one and not the first entry; otherwise three
    // quarters of an hour would shrink to one.
    l.spokenDurations = {{"een half uur", 30}, {"half uur", 30},     {"een kwartier", 15},
                         {"kwartier", 15},     {"drie kwartier", 45}, {"anderhalf uur", 90}};
    l.temporalCues = {"om",      "elke",     "iedere",     "morgen",
                      "vandaag", "gisteren", "overmorgen", "volgende"};
    l.durationNumberWords =
        Numbers{{"een", 1},   {"twee", 2}, {"een paar", 2}, {"drie", 3}, {"vier", 4},
                {"vijf", 5},  {"zes", 6},  {"zeven", 7},    {"acht", 8}, {"negen", 9},
                {"tien", 10}, {"elf", 11}, {"twaalf", 12}, {"vijftien", 15}, {"twintig", 20},
                {"dertig", 30}};
    l.weekdayCues = {"deze", "volgende", "elke", "iedere", "komende"};
    l.dateCues = {"op", "tot", "vanaf", "per"};
    l.nextWeekdayPrefixes = {"volgende", "komende"};
    l.pastWords = {"yesterday", "gisteren", "eergisteren"};
    l.morningAmbiguous = {"goede morgen"};
    // As in German, the named hour is the one to come: "half drie" carries 3 and means 2:30. "half
    // uur" yields nothing here, since "uur" is not a number.
    l.spokenHalf = spokenHalves(QStringLiteral("half\\s+"),
                                {{"een", 1},
                                 {"twee", 2},
                                 {"drie", 3},
                                 {"vier", 4},
                                 {"vijf", 5},
                                 {"zes", 6},
                                 {"zeven", 7},
                                 {"acht", 8},
                                 {"negen", 9},
                                 {"tien", 10},
                                 {"elf", 11},
                                 {"twaalf", 12}},
                                true);
    l.writesTwentyFourHourClock = true;
    l.quarterPast = {"kwart over"};
    l.quarterTo = {"kwart voor"};
    l.aroundCues = {"rond", "tegen"};
    // "uur" is also an hour unit, so only the words around it tell a time from a duration: "om 5
    // uur" is five o'clock, "over 5 uur" is five hours away.
    l.oclockWords = {"uur"};
    l.looseRangePairs = {{"van", "tot"}};
    l.listJoiners = {"en"};
    l.tomorrowWordAfterWeekdayIsMorning = true;
    return l;
}

ReminderLexicon polish()
{
    ReminderLexicon l = base();
    l.tomorrow = {"jutro"};
    l.dayAfterTomorrow = {"pojutrze"};
    l.today = {"dziś", "dzisiaj"};
    l.tonight = {"dziś wieczorem", "dzisiaj wieczorem", "tej nocy"};
    l.thisEvening = {"dziś wieczorem", "dzisiaj wieczorem"};
    l.nextWeek = {"w przyszłym tygodniu", "przyszły tydzień"};
    l.nextMonth = {"w przyszłym miesiącu", "przyszły miesiąc"};
    l.weekend = {"weekend", "w weekend"};
    l.endOfDay = {"koniec dnia", "pod koniec dnia"};
    l.morning = {"rano", "z rana"};
    l.afternoon = {"po południu", "popołudniu"};
    l.evening = {"wieczorem", "wieczór"};
    l.night = {"w nocy", "noc"};
    l.noon = {"w południe", "południe"};
    l.midnight = {"północ", "o północy"};
    l.every = {"co", "każdy", "każdą", "każde", "każdego"};
    l.daily = {"codziennie", "co dzień", "każdego dnia"};
    l.weekly = {"co tydzień", "cotygodniowo", "każdego tygodnia"};
    l.hourly = {"co godzinę", "co godzine"};
    l.weekdaysWord = {"w dni robocze", "w tygodniu"};
    l.weekendsWord = {"w każdy weekend", "co weekend"};
    l.unsupportedRecurrenceWords = {"comiesięcznie", "miesięcznie", "corocznie", "rocznie"};
    l.atCues = {"o"};
    l.inCues = {"za", "w ciągu", "w ciagu"};
    l.fromNowWords = {"od teraz"};
    l.laterWords = {"później", "pozniej"};
    l.spokenDurations = {{"pół godziny", 30},      {"pol godziny", 30},
                         {"kwadrans", 15},         {"trzy kwadranse", 45},
                         {"półtorej godziny", 90}, {"poltorej godziny", 90}};
    // Polish can leave out the number for a single unit: "za godzinę" is in one hour, although no
    // count is written.
    l.bareUnitCountsOne = true;
    l.temporalCues = {"o", "co", "jutro", "dziś", "dzisiaj", "wczoraj", "pojutrze", "przyszłym"};
    // The forms of "one" and "two" vary with gender and case, and the spellings without Polish
    // letters are for text typed on other keyboards. Both kinds need the same value as the main
    // form.
    l.durationNumberWords =
        Numbers{{"jeden", 1},       {"jedna", 1},      {"jedną", 1},     {"jedno", 1},
                {"dwa", 2},         {"dwie", 2},       {"trzy", 3},      {"kilka", 3},
                {"cztery", 4},      {"pięć", 5},       {"piec", 5},      {"sześć", 6},
                {"szesc", 6},       {"siedem", 7},     {"osiem", 8},     {"dziewięć", 9},
                {"dziewiec", 9},    {"dziesięć", 10},  {"dziesiec", 10}, {"jedenaście", 11},
                {"jedenascie", 11}, {"dwanaście", 12}, {"dwanascie", 12}, {"parę", 2},
                {"pare", 2},        {"piętnaście", 15}, {"pietnascie", 15}, {"dwadzieścia", 20},
                {"dwadziescia", 20}, {"trzydzieści", 30}, {"trzydziesci", 30}};
    l.weekdayCues = {"w", "co", "każdy", "w przyszły", "przyszły"};
    l.dateCues = {"w dniu", "dnia", "do", "na"};
    l.nextWeekdayPrefixes = {"w przyszły", "w przyszłą", "przyszły", "przyszłą"};
    // The index is the weekday, from Sunday at 0 to Saturday at 6. Only Sunday, Wednesday and
    // Saturday change their form after "w" ("w środę"); the other names stay the same, so their
    // lists are empty but must remain to keep the positions.
    l.weekdayAliases = {{"niedzielę"}, {}, {}, {"środę"}, {}, {}, {"sobotę"}};
    l.recentWeekdayForms = {"niedzielę", "środę", "sobotę"};
    l.pastWords = {"yesterday", "wczoraj", "przedwczoraj"};
    // After "wpół do" the hour is an ordinal, not one of the number words above: "wpół do
    // trzeciej" is half way to the third hour, 2:30, and carries 3.
    const QList<std::pair<QString, int>> ordinals{
        {"pierwszej", 1},   {"drugiej", 2},    {"trzeciej", 3},    {"czwartej", 4},
        {"piątej", 5},      {"piatej", 5},     {"szóstej", 6},     {"szostej", 6},
        {"siódmej", 7},     {"siodmej", 7},    {"ósmej", 8},       {"osmej", 8},
        {"dziewiątej", 9},  {"dziewiatej", 9}, {"dziesiątej", 10}, {"dziesiatej", 10},
        {"jedenastej", 11}, {"dwunastej", 12}};
    // The lead is tried with and without Polish letters, and each list holds both spellings of the
    // ordinals, so mixed spellings match too. Digits are switched off, so "wpół do 3" has no
    // entry.
    l.spokenHalf = spokenHalves(QStringLiteral("wpół\\s+do\\s+"), ordinals, false) +
                   spokenHalves(QStringLiteral("wpol\\s+do\\s+"), ordinals, false);
    l.writesTwentyFourHourClock = true;
    l.aroundCues = {"około", "koło"};
    l.looseRangePairs = {{"od", "do"}};
    l.listJoiners = {"i", "oraz"};
    return l;
}

ReminderLexicon portuguese()
{
    ReminderLexicon l = base();
    l.tomorrow = {"amanhã", "amanha"};
    // Both phrases end in a tomorrow word, so the longer match has to win, or the reminder would
    // come a day early.
    l.dayAfterTomorrow = {"depois de amanhã", "depois de amanha"};
    l.today = {"hoje"};
    l.tonight = {"esta noite", "hoje à noite", "hoje a noite"};
    l.thisEvening = {"esta noite", "hoje à noite"};
    l.nextWeek = {"na próxima semana", "próxima semana", "semana que vem"};
    l.nextMonth = {"no próximo mês", "próximo mês", "mês que vem"};
    l.weekend = {"fim de semana", "final de semana"};
    l.endOfDay = {"fim do dia", "final do dia"};
    l.morning = {"de manhã", "pela manhã", "da manhã", "da manha", "manhã"};
    l.afternoon = {"à tarde", "de tarde", "da tarde", "tarde"};
    l.evening = {"à noite", "de noite", "da noite"};
    l.night = {"noite"};
    l.noon = {"meio-dia", "meio dia"};
    l.midnight = {"meia-noite", "meia noite"};
    l.every = {"cada", "todo", "toda", "todos os", "todas as"};
    l.daily = {"diariamente", "todo dia", "todos os dias", "cada dia"};
    l.weekly = {"semanalmente", "toda semana", "cada semana"};
    l.hourly = {"a cada hora", "toda hora"};
    l.weekdaysWord = {"dias úteis", "durante a semana"};
    l.weekendsWord = {"todo fim de semana", "cada fim de semana"};
    l.unsupportedRecurrenceWords = {"mensalmente", "mensal", "anualmente", "anual"};
    l.atCues = {"às", "as", "à", "ao"};
    l.inCues = {"em", "daqui a", "dentro de"};
    l.fromNowWords = {"a partir de agora"};
    l.laterWords = {"depois", "mais tarde"};
    l.spokenDurations = {{"meia hora", 30},        {"meia-hora", 30},
                         {"um quarto de hora", 15}, {"quarto de hora", 15},
                         {"três quartos de hora", 45}, {"hora e meia", 90}};
    l.temporalCues = {
        "às",      "as",     "cada", "toda", "todo", "amanhã", "hoje", "ontem", "depois de amanhã",
        "próxima", "próximo"};
    l.durationNumberWords = Numbers{
        {"um", 1},   {"uma", 1},    {"dois", 2},    {"duas", 2},   {"um par de", 2}, {"três", 3},
        {"tres", 3}, {"alguns", 3}, {"algumas", 3}, {"quatro", 4}, {"cinco", 5},     {"seis", 6},
        {"sete", 7}, {"oito", 8},   {"nove", 9},    {"dez", 10},   {"onze", 11},     {"doze", 12},
        {"quinze", 15}, {"vinte", 20}, {"trinta", 30}};
    l.weekdayCues = {"na", "no", "toda", "todo", "próxima", "próximo", "cada"};
    l.dateCues = {"em", "no", "dia", "até", "ate"};
    l.nextWeekdayPrefixes = {"próximo", "próxima"};
    l.nextWeekdaySuffixes = {"que vem", "próximo", "próxima"};
    // Sunday first, as in the other alias lists. People often drop "-feira", so the short forms
    // are needed, yet most of them are ordinals as well: "segunda" is also "second".
    l.weekdayAliases = {{"domingo"},
                        {"segunda", "segunda-feira"},
                        {"terça", "terca", "terça-feira"},
                        {"quarta", "quarta-feira"},
                        {"quinta", "quinta-feira"},
                        {"sexta", "sexta-feira"},
                        {"sábado", "sabado"}};
    l.pastWords = {"yesterday", "ontem", "anteontem"};
    l.usesHmarker = true;
    l.writesTwentyFourHourClock = true;
    l.weakAtCues = {"ao"};
    // "as" is "às" typed without its accent, but also the article: "as duas" can be "the two". It
    // therefore stays in clockCueAlternation and is dropped from spelledClockCueAlternation.
    l.articleLikeAtCues = {"as"};
    l.aroundCues = {"por volta das", "pelas"};
    l.spokenClockTails = {{"e meia", 30}, {"e um quarto", 15}};
    l.oclockWords = {"horas", "hora"};
    l.halfHourTails = {"e meia"};
    // The second pair covers the missing accent, so "das 9 as 11" is a range like "das 9 às 11".
    l.clockRangePairs = {{"das", "às"}, {"das", "as"}};
    l.listJoiners = {"e"};
    return l;
}

} // namespace

// Expects the bare language code in lower case, as it is compared exactly; a form such as "de_DE"
// would not select German.
ReminderLexicon build(const QString &code)
{
    if (code == u"de")
        return german();
    if (code == u"es")
        return spanish();
    if (code == u"fr")
        return french();
    if (code == u"it")
        return italian();
    if (code == u"nl")
        return dutch();
    if (code == u"pl")
        return polish();
    if (code == u"pt")
        return portuguese();
    // English ends here, and so does a code without a function of its own. An unknown language is
    // thus no error: it gets the unit words and leaves the rest to the English words in the
    // alternations.
    return base();
}

} // namespace ReminderLexiconLanguages
