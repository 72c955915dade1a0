/*
 * Holds the fixed phrase tables of reminder detection, one function for each kind of phrase. A
 * per-language function keeps its table in a local static hash and hands it with the language code
 * to lookUp, which answers with a reference into that hash or to one shared empty list. Nothing
 * changes a table once it is built, so callers may keep the references while the program runs.
 */
#include "model/reminders/suggest/ReminderSuggestWords.h"

#include <QtCore/QHash>

namespace ReminderSuggestWords {

namespace {

using Table = QHash<QString, QStringList>;

// The match is exact and case-sensitive: "en" finds a list, while "EN" or "en_US" gets the empty
// one. The result refers into the table, so a caller must pass one that outlives the call.
const QStringList &lookUp(const Table &table, const QString &code)
{
    // Static because a reference to it is returned; an ordinary local would be gone by then.
    static const QStringList none;
    // constFind points into the table itself; value() would make a temporary copy and the returned
    // reference would dangle.
    const auto found = table.constFind(code);
    return found == table.cend() ? none : *found;
}

} // namespace

// Entries here and in the other tables are lower case with straight apostrophes, so text compares
// equal only once it has that form.
const QStringList &politePhrases(const QString &languageCode)
{
    static const Table table{
        {"en", {"please", "can you", "could you", "would you"}},
        {"de", {"bitte", "kannst du", "könntest du"}},
        {"es", {"por favor"}},
        {"fr", {"s'il te plaît", "s'il vous plaît"}},
        {"it", {"per favore"}},
        {"nl", {"alsjeblieft", "alstublieft"}},
        {"pl", {"proszę"}},
        {"pt", {"por favor"}},
    };
    return lookUp(table, languageCode);
}

// Entries can contain a negation of the same language: "don't forget" holds "don't" and "nicht
// vergessen" holds "nicht". Matching has to tell the two lists apart, or a request to remember
// reads as a negation.
const QStringList &dontForgetPhrases(const QString &languageCode)
{
    static const Table table{
        {"en", {"don't forget", "do not forget"}},
        {"de", {"nicht vergessen"}},
        {"es", {"no olvides", "no olvidar"}},
        {"fr", {"n'oublie pas", "n'oubliez pas", "ne pas oublier"}},
        {"it", {"non dimenticare"}},
        {"nl", {"niet vergeten"}},
        {"pl", {"nie zapomnij"}},
        {"pt", {"não esqueça", "não se esqueça", "não esquecer"}},
    };
    return lookUp(table, languageCode);
}

// Short entries such as "no" and "ne" also occur inside longer words ("no" in "note"), which a
// plain substring search would hit. "nao" stands beside "não" because the two are different
// strings.
const QStringList &negationPhrases(const QString &languageCode)
{
    static const Table table{
        {"en", {"don't", "do not", "never", "no need to", "cancel", "stop reminding"}},
        {"de", {"nicht", "kein", "keine", "erinnere mich bitte nicht"}},
        {"es", {"no", "nunca"}},
        {"fr", {"ne"}},
        {"it", {"non"}},
        {"nl", {"niet", "geen", "herinner me alsjeblieft niet"}},
        {"pl", {"nie"}},
        {"pt", {"não", "nao"}},
    };
    return lookUp(table, languageCode);
}

// Present forms such as "reminds" and "erinnert" are here too, since they also report reminding.
// Some entries begin a request in singleWordIntents ("ricorda" in "ricordami", "rappelle" in
// "rappelle-moi"), so a prefix match would take the request for a report.
const QStringList &pastReminderForms(const QString &languageCode)
{
    static const Table table{
        {"en", {"reminded", "reminds", "reminding"}},
        {"de", {"erinnerte", "erinnert", "erinnerten"}},
        {"es", {"recordó", "recordaba", "recuerda", "recordaron"}},
        {"fr", {"rappelé", "rappelée", "rappelait", "rappelle"}},
        {"it", {"ricordato", "ricordata", "ricordava", "ricorda"}},
        {"nl", {"herinnerde", "herinnerden", "herinnert"}},
        {"pl", {"przypomniał", "przypomniała", "przypominali", "przypomina"}},
        {"pt", {"lembrou", "lembrava", "lembra", "lembraram"}},
    };
    return lookUp(table, languageCode);
}

// These words mark a number like 5:30 as a length, a score, a verse or a ratio. Some entries are
// several words long ("código de tiempo"), so comparing single words alone would miss them.
const QStringList &nonTimeContextWords(const QString &languageCode)
{
    static const Table table{
        {"en", {"video", "audio", "clip", "episode", "movie", "runtime", "duration", "timestamp",
                "timecode", "long", "score", "result", "chapter", "verse", "psalm", "scripture",
                "ratio", "proportion"}},
        {"de", {"video", "audio", "clip", "folge", "film", "laufzeit", "dauer", "zeitstempel",
                "zeitcode", "lang", "endstand", "ergebnis", "kapitel", "vers", "psalm", "bibel",
                "verhältnis", "proportion"}},
        {"es", {"video", "vídeo", "audio", "clip", "episodio", "película", "duración", "dura",
                "marca", "código de tiempo", "marcador", "resultado", "capítulo", "versículo",
                "salmo", "biblia", "proporción"}},
        {"fr", {"vidéo", "audio", "clip", "épisode", "film", "durée", "dure", "minutage",
                "code temporel", "score", "résultat", "chapitre", "verset", "psaume", "bible",
                "rapport", "proportion"}},
        {"it", {"video", "audio", "clip", "episodio", "film", "durata", "dura", "minuto",
                "codice temporale", "punteggio", "risultato", "capitolo", "versetto", "salmo",
                "bibbia", "rapporto", "proporzione"}},
        {"nl", {"video", "audio", "clip", "aflevering", "film", "speelduur", "duurt",
                "tijdstempel", "tijdcode", "eindstand", "score", "resultaat", "hoofdstuk", "vers",
                "psalm", "bijbel", "verhouding", "proportie"}},
        {"pl", {"film", "wideo", "audio", "klip", "odcinek", "czas trwania", "trwa", "znacznik",
                "znacznika", "kod czasowy", "wynik", "rozdział", "werset", "psalm", "biblia",
                "proporcja", "proporcję"}},
        {"pt", {"vídeo", "video", "áudio", "audio", "clipe", "episódio", "filme", "duração",
                "dura", "tempo", "código de tempo", "placar", "resultado", "capítulo",
                "versículo", "salmo", "bíblia", "proporção"}},
    };
    return lookUp(table, languageCode);
}

// Takes no language code: Spanish, French, Italian and Portuguese requests share one list,
// whatever the locale.
const QStringList &singleWordIntents()
{
    static const QStringList words{"recuérdame", "recuerdame", "recordarme", "rappelle-moi",
                                   "ricordami",  "lembre-me",  "lembrar-me"};
    return words;
}

} // namespace ReminderSuggestWords
