// The reminder text parser as the typing path runs it on every key: a language's build, on the
// typing thread as the first parse once made it and on a thread of its own as the launch now
// starts it, with the first keystrokes after it; and warm parses of a corpus of everyday phrases
// and of the forms people write dates, offsets and times in, with the slowest phrase.
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/ReminderTextParser.h"
#include "model/reminders/suggest/ReminderParserWarmUp.h"
#include "model/reminders/suggest/ReminderSuggest.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <algorithm>
#include <ctime>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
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
      "on the 15th", "May 5th, 2027", "tonight at 8", "every other week", "quarter to 8", "eod",
      "Friday, 3 March 2028 at 10", "on 5 June 2019 at 10", "31 March, 2030", "12/24/27",
      "in 1 hour 30 minutes", "in 2 hours and 15 minutes", "in half an hour", "in 1.5 hours",
      "in a couple of days", "the day after tomorrow", "9:00 - 10:00", "3-5 May",
      "8 in the evening", "11 tonight", "10:12:59 pm", "at 10 May 5", "within 10 minutes",
      "an hour later", "in a year"}},
    {"de_DE",
     {"morgen um 14.30", "jeden Montag um 9", "in 2 Stunden", "am 3. März 2027 um 14:30",
      "übermorgen", "halb sechs", "von 14 bis 16 Uhr", "nächste Woche", "heute Abend",
      "täglich um 7 Uhr", "Freitag, 3. März 2028 um 10 Uhr", "am 24.12. um 10", "24.12.27",
      "in 1 Stunde und 30 Minuten", "in einer halben Stunde", "in 1,5 Stunden", "uebermorgen",
      "9:00 - 10:00 Uhr", "vom 3. bis 5. Mai", "um 8 abends", "morgen um 6:30",
      "innerhalb von 10 Minuten", "eine Stunde später", "in einem Jahr"}},
    {"es_ES",
     {"mañana a las 5", "cada lunes", "en 10 minutos", "el 5 de mayo de 2027", "pasado mañana",
      "a las 5 y media", "de las 5 a las 7", "la próxima semana", "esta noche", "todos los días",
      "viernes 3 de marzo a las 10", "el 24/12 a las 10", "24/12/27", "en 1 hora y 30 minutos",
      "en media hora", "en 1,5 horas", "pasado manana", "del 3 al 5 de mayo",
      "8 de la tarde", "mañana a las 6:30", "dentro de 10 minutos", "una hora después"}},
    {"fr_FR",
     {"demain à 9h", "tous les jours à 8h", "dans 20 minutes", "le 1er juin 2027", "après-demain",
      "à 7 heures et quart", "vendredi prochain", "la semaine prochaine", "ce soir", "14h30",
      "vendredi 3 mars à 10h", "le 24/12 à 10h", "24/12/27", "dans 1 heure et 30 minutes",
      "dans une demi-heure", "dans 1,5 heure", "apres-demain", "demain après-midi",
      "9:00 - 10h00", "du 3 au 5 mai", "8 heures du soir", "d'ici 10 minutes",
      "une heure plus tard"}},
    {"it_IT",
     {"domani alle 15", "ogni giorno", "tra 3 giorni", "dopodomani", "alle 10 e mezza",
      "dalle 9 alle 11", "la prossima settimana", "stasera", "ogni lunedì", "alle 17.30",
      "venerdì 3 marzo alle 10", "il 24/12 alle 10", "24/12/27", "tra 1 ora e 30 minuti",
      "tra mezz'ora", "tra 1,5 ore", "dopo domani", "dal 3 al 5 maggio", "8 di sera",
      "domani alle 6:30", "entro 10 minuti", "un'ora dopo"}},
    {"nl_NL",
     {"morgen om 9 uur", "elke dag om 8 uur", "over 2 uur", "overmorgen", "half negen",
      "kwart voor 9", "volgende week", "vanavond", "elke maandag", "morgenochtend",
      "vrijdag 3 maart om 10 uur", "op 24-12 om 10 uur", "24-12-27", "over 1 uur en 30 minuten",
      "over een half uur", "over 1,5 uur", "van 3 tot 5 mei", "8 uur 's avonds",
      "morgen om 6:30", "binnen 5 minuten", "over een uur", "10 minuten vanaf nu",
      "een uur later"}},
    {"pl_PL",
     {"jutro o 8", "codziennie o 8", "za 2 godziny", "pojutrze", "wpół do ósmej",
      "w przyszłym tygodniu", "dziś wieczorem", "co tydzień", "w poniedziałek", "o 17:30",
      "piątek 3 marca o 10", "24.12. o 10", "24.12.27", "za 1 godzinę i 30 minut",
      "za pół godziny", "za 1,5 godziny", "od 3 do 5 maja", "8 wieczorem", "jutro o 6:30",
      "w ciągu 10 minut", "godzinę później", "za godzinę"}},
    {"pt_BR",
     {"amanhã às 9", "todos os dias às 8", "daqui a 5 minutos", "depois de amanhã", "às 5 e meia",
      "das 9 às 11", "próxima semana", "esta noite", "toda segunda", "14h30",
      "sexta-feira, 3 de março às 10", "dia 24/12 às 10", "24/12/27", "em 1 hora e 30 minutos",
      "em meia hora", "em 1,5 horas", "depois de amanha", "de 3 a 5 de maio", "8 da noite",
      "amanhã às 6:30", "dentro de 10 minutos", "uma hora depois"}},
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

double millisecondsOf(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Processor time of this thread: what the work costs, without the time that other processes of
// a busy machine hold the core.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct BuildFigures
{
    double coldFirstParse = 0;     // the first phrase read on the typing thread, nothing built
    double background = 0;         // the build on its own thread, wall clock
    double slowestKeystroke = 0;   // the slowest first reading of a phrase after the build
    double slowestKeystrokeCpu = 0;
};

// Runs `measure` in a child process, whose caches are as cold as at launch.
BuildFigures inFreshProcess(const std::function<BuildFigures()> &measure)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    const pid_t child = fork();
    if (child < 0) {
        ::close(pipe[0]);
        ::close(pipe[1]);
        return {};
    }
    if (child == 0) {
        const BuildFigures figures = measure();
        const ssize_t written = ::write(pipe[1], &figures, sizeof figures);
        _exit(written == ssize_t(sizeof figures) ? 0 : 1);
    }
    ::close(pipe[1]);
    BuildFigures figures;
    const ssize_t read = ::read(pipe[0], &figures, sizeof figures);
    ::close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return read == ssize_t(sizeof figures) ? figures : BuildFigures{};
}

// In a fresh process each: the first phrase of a language read on the typing thread with nothing
// built, as before the launch built it; then the build on a thread of its own, as the launch
// starts it, and each phrase of the corpus read once on the typing thread as the first keystrokes
// read it, the slowest of them being what a keystroke may wait.
void BM_ReminderParserLanguageBuild(benchmark::State &state)
{
    const BenchLanguage &language = benchLanguages[state.range(0)];
    const QLocale locale(QString::fromLatin1(language.locale));
    const QStringList phrases = corpus(language);
    const auto keystroke = [&](const QString &phrase) {
        benchmark::DoNotOptimize(
            ReminderSuggest::detectReminder(phrase, benchReference, benchCalendar(), locale));
    };
    for (auto _ : state) {
        const BuildFigures cold = inFreshProcess([&] {
            QElapsedTimer timer;
            timer.start();
            keystroke(phrases.front());
            return BuildFigures{millisecondsOf(timer), 0, 0, 0};
        });
        const BuildFigures warmed = inFreshProcess([&] {
            BuildFigures figures;
            QElapsedTimer timer;
            timer.start();
            ReminderParserWarmUp::start(locale, benchCalendar())->wait();
            figures.background = millisecondsOf(timer);
            for (const QString &phrase : phrases) {
                timer.restart();
                const double cpu = threadMilliseconds();
                keystroke(phrase);
                figures.slowestKeystrokeCpu =
                    std::max(figures.slowestKeystrokeCpu, threadMilliseconds() - cpu);
                figures.slowestKeystroke = std::max(figures.slowestKeystroke, millisecondsOf(timer));
            }
            return figures;
        });
        state.counters["cold_first_parse_ms"] = cold.coldFirstParse;
        state.counters["background_build_ms"] = warmed.background;
        state.counters["first_keystroke_max_ms"] = warmed.slowestKeystroke;
        state.counters["first_keystroke_max_cpu_ms"] = warmed.slowestKeystrokeCpu;
    }
    state.SetLabel(language.locale);
}
BENCHMARK(BM_ReminderParserLanguageBuild)
    ->DenseRange(0, 7)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void parseCorpus(const QLocale &locale, const QStringList &phrases)
{
    for (const QString &phrase : phrases)
        benchmark::DoNotOptimize(
            ReminderTextParser::parse(phrase, benchReference, benchCalendar(), locale));
}

// The median processor time of one phrase over a few runs.
double medianMicroseconds(const QString &phrase, const QLocale &locale)
{
    std::vector<double> runs;
    for (int run = 0; run < 15; ++run) {
        const double cpu = threadMilliseconds();
        benchmark::DoNotOptimize(
            ReminderTextParser::parse(phrase, benchReference, benchCalendar(), locale));
        runs.push_back((threadMilliseconds() - cpu) * 1e3);
    }
    std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
    return runs[runs.size() / 2];
}

// The corpus of a language, warm, and its slowest phrase.
void BM_ReminderParserWarmCorpus(benchmark::State &state)
{
    const BenchLanguage &language = benchLanguages[state.range(0)];
    const QLocale locale(QString::fromLatin1(language.locale));
    const QStringList phrases = corpus(language);
    parseCorpus(locale, phrases);
    for (auto _ : state)
        parseCorpus(locale, phrases);
    // Seconds per phrase.
    state.counters["per_phrase"] =
        benchmark::Counter(double(phrases.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    double slowest = 0;
    for (const QString &phrase : phrases)
        slowest = std::max(slowest, medianMicroseconds(phrase, locale));
    state.counters["slowest_phrase_us"] = slowest;
    state.SetLabel(language.locale);
}
BENCHMARK(BM_ReminderParserWarmCorpus)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

} // namespace
