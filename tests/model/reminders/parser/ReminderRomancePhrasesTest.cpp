/*
 * Reads one table of phrases in four Romance languages through expectPhraseReadings, which takes
 * for each row a locale, a reference time, the phrase and the expected reading as text. A null
 * reading means that the phrase must give no reminder. The rows are grouped by the rule they test,
 * and within a group they run Spanish, French, Italian, Portuguese, so that one rule can be
 * compared across the languages. The rows share one reference and do not depend on each other, so
 * a new phrase can be added to its group without touching the rest.
 */
#include "ReminderPhraseReadings.h"

#include <gtest/gtest.h>

// Spanish, French, Italian and Portuguese phrases for the dates, offsets and times people write,
// each reading worked out by hand from the calendar. "Wed 2027-01-06 10:00" is the reference.
TEST(ReminderRomancePhrasesTest, EveryFormReadsRight)
{
    // The expected readings are tied to this moment, so a change here means working them out
    // again. At 10:00 the morning hours have passed and the evening ones have not: "7 de la
    // mañana" falls on Thursday at 07:00, while "8 de la tarde" is still today at 20:00. In the
    // same way "9:00 - 10h00" starts on Thursday. A date without a year takes its next occurrence,
    // so "24/12" is in December 2027. The weekday name in the text must agree with the date, as 6
    // January 2027 is a Wednesday.
    const char *wed = "Wed 2027-01-06 10:00";
    // Two rules explain most of the clock times. A day named without an hour gets 09:00, so
    // "dopodomani" is Friday the 8th at 09:00. An offset counts on from the reference and keeps
    // its minutes: "en 3 días y 4 horas" goes from the 6th at 10:00 to the 9th at 14:00, and "tra
    // un paio di giorni" counts as two days. The null rows pair an impossible or past date with a
    // good clock time, to prove that the time is not used alone: "el 31 de abril a las 17" must
    // not become today at 17:00.
    expectPhraseReadings({
        // A date wins over the weekday beside it, which only confirms it (3 March 2027 is a
        // Wednesday, 5 March a Friday).
        {"es_ES", wed, "viernes, 3 de marzo de 2028", "Fri 2028-03-03 09:00"},
        {"es_ES", wed, "lunes 5 de marzo a las 10", "Fri 2027-03-05 10:00"},
        {"fr_FR", wed, "vendredi 3 mars 2028", "Fri 2028-03-03 09:00"},
        {"fr_FR", wed, "vendredi 3 mars", "Wed 2027-03-03 09:00"},
        {"fr_FR", wed, "vendredi 5 mars à 10h", "Fri 2027-03-05 10:00"},
        {"it_IT", wed, "venerdì 3 marzo 2028", "Fri 2028-03-03 09:00"},
        {"it_IT", wed, "lunedì 5 marzo alle 10", "Fri 2027-03-05 10:00"},
        {"pt_BR", wed, "sexta-feira, 3 de março de 2028", "Fri 2028-03-03 09:00"},
        {"pt_BR", wed, "segunda-feira, 5 de março às 10", "Fri 2027-03-05 10:00"},

        // A written date that gives no reminder leaves no other day to the clock time; a year
        // written is kept.
        {"es_ES", wed, "el 5 de junio de 2019 a las 10", nullptr},
        {"es_ES", wed, "el 31 de abril a las 17", nullptr},
        {"es_ES", wed, "24/12/19 a las 10", nullptr},
        {"es_ES", wed, "el 31 de marzo del 2030", "Sun 2030-03-31 09:00"},
        {"fr_FR", wed, "le 5 juin 2019 à 10h", nullptr},
        {"fr_FR", wed, "le 31 avril à 17h", nullptr},
        {"fr_FR", wed, "24/12/19 à 10h", nullptr},
        {"it_IT", wed, "il 5 giugno 2019 alle 10", nullptr},
        {"it_IT", wed, "il 31 aprile alle 17", nullptr},
        {"it_IT", wed, "24/12/19 alle 10", nullptr},
        {"pt_BR", wed, "em 5 de junho de 2019 às 10", nullptr},
        {"pt_BR", wed, "31 de abril às 17", nullptr},
        {"pt_BR", wed, "24/12/19 às 10", nullptr},

        // Days and months in digits, with and without a year.
        {"es_ES", wed, "el 24/12 a las 10", "Fri 2027-12-24 10:00"},
        {"es_ES", wed, "24/12/27", "Fri 2027-12-24 09:00"},
        {"es_ES", wed, "24-12-2027", "Fri 2027-12-24 09:00"},
        {"es_ES", wed, "2028-03-03", "Fri 2028-03-03 09:00"},
        {"fr_FR", wed, "le 24/12 à 10h", "Fri 2027-12-24 10:00"},
        {"fr_FR", wed, "24/12/27", "Fri 2027-12-24 09:00"},
        {"fr_FR", wed, "2028-03-03", "Fri 2028-03-03 09:00"},
        {"it_IT", wed, "il 24/12 alle 10", "Fri 2027-12-24 10:00"},
        {"it_IT", wed, "24/12/27", "Fri 2027-12-24 09:00"},
        {"it_IT", wed, "24.12.2027", "Fri 2027-12-24 09:00"},
        {"pt_BR", wed, "dia 24/12 às 10", "Fri 2027-12-24 10:00"},
        {"pt_BR", wed, "24/12/27", "Fri 2027-12-24 09:00"},
        {"pt_BR", wed, "2028-03-03", "Fri 2028-03-03 09:00"},

        // Offsets of several parts, halves, decimals and counting words.
        {"es_ES", wed, "en 1 hora y 30 minutos", "Wed 2027-01-06 11:30"},
        {"es_ES", wed, "en 3 días y 4 horas", "Sat 2027-01-09 14:00"},
        {"es_ES", wed, "en media hora", "Wed 2027-01-06 10:30"},
        {"es_ES", wed, "en una hora y media", "Wed 2027-01-06 11:30"},
        {"es_ES", wed, "en 1,5 horas", "Wed 2027-01-06 11:30"},
        {"es_ES", wed, "en un par de días", "Fri 2027-01-08 10:00"},
        {"es_ES", wed, "en un cuarto de hora", "Wed 2027-01-06 10:15"},
        {"fr_FR", wed, "dans 1 heure et 30 minutes", "Wed 2027-01-06 11:30"},
        {"fr_FR", wed, "dans 3 jours et 4 heures", "Sat 2027-01-09 14:00"},
        {"fr_FR", wed, "dans une demi-heure", "Wed 2027-01-06 10:30"},
        {"fr_FR", wed, "dans une heure et demie", "Wed 2027-01-06 11:30"},
        {"fr_FR", wed, "dans 1,5 heure", "Wed 2027-01-06 11:30"},
        {"fr_FR", wed, "dans deux jours", "Fri 2027-01-08 10:00"},
        {"fr_FR", wed, "dans un quart d'heure", "Wed 2027-01-06 10:15"},
        {"it_IT", wed, "tra 1 ora e 30 minuti", "Wed 2027-01-06 11:30"},
        {"it_IT", wed, "tra 3 giorni e 4 ore", "Sat 2027-01-09 14:00"},
        {"it_IT", wed, "tra mezz'ora", "Wed 2027-01-06 10:30"},
        {"it_IT", wed, "tra un'ora e mezza", "Wed 2027-01-06 11:30"},
        {"it_IT", wed, "tra 1,5 ore", "Wed 2027-01-06 11:30"},
        {"it_IT", wed, "tra un paio di giorni", "Fri 2027-01-08 10:00"},
        {"it_IT", wed, "tra un quarto d'ora", "Wed 2027-01-06 10:15"},
        {"pt_BR", wed, "em 1 hora e 30 minutos", "Wed 2027-01-06 11:30"},
        {"pt_BR", wed, "em 3 dias e 4 horas", "Sat 2027-01-09 14:00"},
        {"pt_BR", wed, "em meia hora", "Wed 2027-01-06 10:30"},
        {"pt_BR", wed, "em uma hora e meia", "Wed 2027-01-06 11:30"},
        {"pt_BR", wed, "em 1,5 horas", "Wed 2027-01-06 11:30"},
        {"pt_BR", wed, "daqui a um par de dias", "Fri 2027-01-08 10:00"},
        {"pt_BR", wed, "em um quarto de hora", "Wed 2027-01-06 10:15"},

        // The day after tomorrow, also without accents.
        {"es_ES", wed, "pasado mañana", "Fri 2027-01-08 09:00"},
        {"es_ES", wed, "pasado manana a las 17", "Fri 2027-01-08 17:00"},
        {"fr_FR", wed, "après-demain", "Fri 2027-01-08 09:00"},
        {"fr_FR", wed, "apres-demain", "Fri 2027-01-08 09:00"},
        {"fr_FR", wed, "après demain à 17h", "Fri 2027-01-08 17:00"},
        {"it_IT", wed, "dopodomani", "Fri 2027-01-08 09:00"},
        {"it_IT", wed, "dopo domani alle 17", "Fri 2027-01-08 17:00"},
        {"pt_BR", wed, "depois de amanhã", "Fri 2027-01-08 09:00"},
        {"pt_BR", wed, "depois de amanha às 17", "Fri 2027-01-08 17:00"},

        // The longest part of the day is the one read ("midi" is in "après-midi").
        {"es_ES", wed, "mañana por la tarde", "Thu 2027-01-07 15:00"},
        {"fr_FR", wed, "après-midi", "Wed 2027-01-06 15:00"},
        {"fr_FR", wed, "demain après-midi", "Thu 2027-01-07 15:00"},
        {"fr_FR", wed, "à 3h de l'après-midi", "Wed 2027-01-06 15:00"},
        {"fr_FR", wed, "à 3h de la nuit", "Thu 2027-01-07 03:00"},
        {"it_IT", wed, "domani pomeriggio", "Thu 2027-01-07 15:00"},
        {"pt_BR", wed, "amanhã à tarde", "Thu 2027-01-07 15:00"},

        // A range of hours or of days gives its start.
        {"es_ES", wed, "mañana de las 9:00 a las 10:00", "Thu 2027-01-07 09:00"},
        {"es_ES", wed, "mañana 9:00-10:00", "Thu 2027-01-07 09:00"},
        {"es_ES", wed, "del 3 al 5 de mayo", "Mon 2027-05-03 09:00"},
        {"fr_FR", wed, "9:00 - 10h00", "Thu 2027-01-07 09:00"},
        {"fr_FR", wed, "demain de 9h à 11h", "Thu 2027-01-07 09:00"},
        {"fr_FR", wed, "du 3 au 5 mai", "Mon 2027-05-03 09:00"},
        {"it_IT", wed, "domani 9:00-10:00", "Thu 2027-01-07 09:00"},
        {"it_IT", wed, "domani dalle 9:00 alle 10:00", "Thu 2027-01-07 09:00"},
        {"it_IT", wed, "dal 3 al 5 maggio", "Mon 2027-05-03 09:00"},
        {"pt_BR", wed, "amanhã das 9:00 às 10:00", "Thu 2027-01-07 09:00"},
        {"pt_BR", wed, "de 3 a 5 de maio", "Mon 2027-05-03 09:00"},

        // A bare hour before a part of the day.
        {"es_ES", wed, "8 de la tarde", "Wed 2027-01-06 20:00"},
        {"es_ES", wed, "11 de la noche", "Wed 2027-01-06 23:00"},
        {"es_ES", wed, "7 de la mañana", "Thu 2027-01-07 07:00"},
        {"fr_FR", wed, "8 heures du soir", "Wed 2027-01-06 20:00"},
        {"fr_FR", wed, "11 heures ce soir", "Wed 2027-01-06 23:00"},
        {"fr_FR", wed, "7 heures du matin", "Thu 2027-01-07 07:00"},
        {"it_IT", wed, "8 di sera", "Wed 2027-01-06 20:00"},
        {"it_IT", wed, "11 stasera", "Wed 2027-01-06 23:00"},
        {"it_IT", wed, "7 di mattina", "Thu 2027-01-07 07:00"},
        {"pt_BR", wed, "8 da noite", "Wed 2027-01-06 20:00"},
        {"pt_BR", wed, "6 da tarde", "Wed 2027-01-06 18:00"},
        {"pt_BR", wed, "7 da manhã", "Thu 2027-01-07 07:00"},

        // Minutes are read as written in the 24-hour clock; a bare hour leans to the afternoon.
        {"es_ES", wed, "mañana a las 6:30", "Thu 2027-01-07 06:30"},
        {"es_ES", wed, "mañana a las 6", "Thu 2027-01-07 18:00"},
        {"fr_FR", wed, "demain à 6:30", "Thu 2027-01-07 06:30"},
        {"it_IT", wed, "domani alle 6:30", "Thu 2027-01-07 06:30"},
        {"it_IT", wed, "domani alle 6.30", "Thu 2027-01-07 06:30"},
        {"pt_BR", wed, "amanhã às 6:30", "Thu 2027-01-07 06:30"},

        // Seconds are not minutes.
        {"es_ES", wed, "a las 14:30:15", "Wed 2027-01-06 14:30"},
        {"fr_FR", wed, "à 14:30:15", "Wed 2027-01-06 14:30"},
        {"it_IT", wed, "alle 14:30:15", "Wed 2027-01-06 14:30"},
        {"pt_BR", wed, "às 14:30:15", "Wed 2027-01-06 14:30"},

        // Short reminders.
        {"es_ES", wed, "dentro de 10 minutos", "Wed 2027-01-06 10:10"},
        {"es_ES", wed, "10 minutos a partir de ahora", "Wed 2027-01-06 10:10"},
        {"es_ES", wed, "una hora después", "Wed 2027-01-06 11:00"},
        {"es_ES", wed, "la próxima semana", "Wed 2027-01-13 09:00"},
        {"es_ES", wed, "el mes que viene", "Sat 2027-02-06 09:00"},
        {"es_ES", wed, "en un año", "Thu 2028-01-06 10:00"},
        {"fr_FR", wed, "d'ici 10 minutes", "Wed 2027-01-06 10:10"},
        {"fr_FR", wed, "10 minutes à partir de maintenant", "Wed 2027-01-06 10:10"},
        {"fr_FR", wed, "une heure plus tard", "Wed 2027-01-06 11:00"},
        {"fr_FR", wed, "la semaine prochaine", "Wed 2027-01-13 09:00"},
        {"fr_FR", wed, "le mois prochain", "Sat 2027-02-06 09:00"},
        {"fr_FR", wed, "dans un an", "Thu 2028-01-06 10:00"},
        {"it_IT", wed, "entro 10 minuti", "Wed 2027-01-06 10:10"},
        {"it_IT", wed, "10 minuti da adesso", "Wed 2027-01-06 10:10"},
        {"it_IT", wed, "un'ora dopo", "Wed 2027-01-06 11:00"},
        {"it_IT", wed, "la prossima settimana", "Wed 2027-01-13 09:00"},
        {"it_IT", wed, "il mese prossimo", "Sat 2027-02-06 09:00"},
        {"it_IT", wed, "tra un anno", "Thu 2028-01-06 10:00"},
        {"pt_BR", wed, "dentro de 10 minutos", "Wed 2027-01-06 10:10"},
        {"pt_BR", wed, "10 minutos a partir de agora", "Wed 2027-01-06 10:10"},
        {"pt_BR", wed, "uma hora depois", "Wed 2027-01-06 11:00"},
        {"pt_BR", wed, "na próxima semana", "Wed 2027-01-13 09:00"},
        {"pt_BR", wed, "mês que vem", "Sat 2027-02-06 09:00"},
        {"pt_BR", wed, "daqui a um ano", "Thu 2028-01-06 10:00"},
    });
}
