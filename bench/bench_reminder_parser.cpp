// The reminder text parser as the jot bar runs it on every key: the first parse of a language
// (its lexicon, alternations and patterns built), then warm parses of a 40-phrase corpus.
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/ReminderTextParser.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <benchmark/benchmark.h>

namespace {

struct BenchLanguage
{
    const char *locale;
    std::initializer_list<const char *> phrases;
};

const BenchLanguage benchLanguages[] = {
    {"en_US",
     {"tomorrow at 9", "every monday and thursday at 9am", "in 20 minutes", "next friday 5pm",
      "on the 15th", "May 5th, 2027", "tonight at 8", "every other week", "quarter to 8", "eod"}},
    {"de_DE",
     {"morgen um 14.30", "jeden Montag um 9", "in 2 Stunden", "am 3. März 2027 um 14:30",
      "übermorgen", "halb sechs", "von 14 bis 16 Uhr", "nächste Woche", "heute Abend",
      "täglich um 7 Uhr"}},
    {"es_ES",
     {"mañana a las 5", "cada lunes", "en 10 minutos", "el 5 de mayo de 2027", "pasado mañana",
      "a las 5 y media", "de las 5 a las 7", "la próxima semana", "esta noche", "todos los días"}},
    {"fr_FR",
     {"demain à 9h", "tous les jours à 8h", "dans 20 minutes", "le 1er juin 2027", "après-demain",
      "à 7 heures et quart", "vendredi prochain", "la semaine prochaine", "ce soir", "14h30"}},
    {"it_IT",
     {"domani alle 15", "ogni giorno", "tra 3 giorni", "dopodomani", "alle 10 e mezza",
      "dalle 9 alle 11", "la prossima settimana", "stasera", "ogni lunedì", "alle 17.30"}},
    {"nl_NL",
     {"morgen om 9 uur", "elke dag om 8 uur", "over 2 uur", "overmorgen", "half negen",
      "kwart voor 9", "volgende week", "vanavond", "elke maandag", "morgenochtend"}},
    {"pl_PL",
     {"jutro o 8", "codziennie o 8", "za 2 godziny", "pojutrze", "wpół do ósmej",
      "w przyszłym tygodniu", "dziś wieczorem", "co tydzień", "w poniedziałek", "o 17:30"}},
    {"pt_BR",
     {"amanhã às 9", "todos os dias às 8", "daqui a 5 minutos", "depois de amanhã", "às 5 e meia",
      "das 9 às 11", "próxima semana", "esta noite", "toda segunda", "14h30"}},
};

QStringList corpus(const BenchLanguage &language)
{
    const char *leads[] = {"", "call Anna ", "remind me ", "Buy milk "};
    QStringList phrases;
    for (const char *lead : leads) {
        for (const char *phrase : language.phrases)
            phrases.append(QString::fromUtf8(lead) + QString::fromUtf8(phrase));
    }
    return phrases;
}

const ReminderCalendar &benchCalendar()
{
    static const ReminderCalendar calendar("en_US", QTimeZone::systemTimeZoneId());
    return calendar;
}

const Date benchReference = Date::fromIso8601(u"2027-01-06T10:00:00Z").value();

void parseCorpus(benchmark::State &state, const BenchLanguage &language, const QStringList &phrases)
{
    const QLocale locale(QString::fromLatin1(language.locale));
    for (const QString &phrase : phrases)
        benchmark::DoNotOptimize(
            ReminderTextParser::parse(phrase, benchReference, benchCalendar(), locale));
    state.SetLabel(language.locale);
}

// One parse of each language's first phrase in a fresh process: the language's lexicon, its
// alternations and the patterns are built.
void BM_ReminderParserFirstParse(benchmark::State &state)
{
    const BenchLanguage &language = benchLanguages[state.range(0)];
    const QStringList phrases = corpus(language);
    for (auto _ : state)
        parseCorpus(state, language, phrases.mid(0, 1));
}
BENCHMARK(BM_ReminderParserFirstParse)
    ->DenseRange(0, 7)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The 40 phrases of a language, warm.
void BM_ReminderParserWarmCorpus(benchmark::State &state)
{
    const BenchLanguage &language = benchLanguages[state.range(0)];
    const QStringList phrases = corpus(language);
    parseCorpus(state, language, phrases);
    for (auto _ : state)
        parseCorpus(state, language, phrases);
    // Seconds per phrase.
    state.counters["per_phrase"] =
        benchmark::Counter(double(phrases.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReminderParserWarmCorpus)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

} // namespace
