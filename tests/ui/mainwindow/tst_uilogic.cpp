// The small computations behind the windows: the compacted log and what is shown of it, the figures
// of the statistics row, the "Checked " time and the stored appearance.

#include "AppAppearance.h"
#include "CompactLog.h"
#include "StatusPresentation.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The functions under test take values and return values, so no window is opened and no event loop
// is awaited. Most cases are table rows, where a new edge case costs one line.
class TestUiLogic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void compactLogDropsBlankLines_data()
    {
        // A line is dropped when it holds nothing but white space. The lines that stay are joined
        // by single line feeds, with none before the first or after the last.
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("shown");
        QTest::newRow("blank and spaces-only lines") << u"A\n\n   \nB"_s << u"A\nB"_s;
        QTest::newRow("command entry") << u"$ fmsadmin STOP SERVER -y\n\n(no output)\n\n(exit code 0)"_s
                                       << u"$ fmsadmin STOP SERVER -y\n(no output)\n(exit code 0)"_s;
        // Blankness decides whether a line stays; a line that stays is not trimmed, so indentation
        // and trailing spaces survive.
        QTest::newRow("kept lines keep their white space")
            << u"  indented\t\n\n\tx "_s << u"  indented\t\n\tx "_s;
        // The middle line holds a tab, a space, a no-break space, an em space and an ideographic
        // space, and still counts as blank.
        QTest::newRow("tabs and unicode spaces are blank") << u"a\n\t \u00a0\u2003\u3000\nb"_s << u"a\nb"_s;
        // Split at line feeds this gives "a", a lone carriage return and "b", and the middle one
        // is kept. Qt's own isSpace() counts a carriage return as white space, so it cannot simply
        // decide here.
        QTest::newRow("a carriage return is not white space") << u"a\n\r\nb"_s << u"a\n\r\nb"_s;
        QTest::newRow("leading and trailing line feeds") << u"\n\nonly\n\n"_s << u"only"_s;
        // QCOMPARE treats a null and an empty QString as equal, so these rows do not fix which of
        // the two comes back.
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("all blank") << u"\n \n\t\n"_s << QString();
        QTest::newRow("Ready.") << u"Ready."_s << u"Ready."_s;
    }
    void compactLogDropsBlankLines()
    {
        QFETCH(QString, log);
        QFETCH(QString, shown);
        QCOMPARE(compactLog(log), shown);
        QCOMPARE(logExcerpt(log), shown); // short enough to be shown whole
    }

    void logExcerptCutsLongLines()
    {
        // Exactly at the limit: this length passes whole, and two more characters on the same text
        // are cut and counted. The blank line after the command goes too, so the excerpt is
        // compacted as well as cut.
        const QString line = QString(logLineLimit, u'x');
        QCOMPARE(logExcerpt(u"$ cmd\n\n"_s + line + u"\n"_s + line + u"yz\n(exit code 0)"_s),
                 u"$ cmd\n"_s + line + u'\n' + line + u"… (2 more characters on this line)\n(exit code 0)"_s);
        // 50,000,000 characters with 49,996,000 reported as left out means 4,000 are kept. A
        // single endless line is cut by the line rule, with no "lines left out" marker.
        const QString huge = logExcerpt(QString(50'000'000, u'x'));
        // The count reads as the locale writes numbers.
        QCOMPARE(huge,
                 line + u"… ("_s + QLocale().toString(49'996'000) + u" more characters on this line)"_s);
    }

    void logExcerptKeepsBothEndsOfALongLog_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("finalLineBreak");
        // 12,000 lines of this form come to about 205,000 characters, more than the two ends of
        // about 64 KiB together, so a middle part has to go.
        QTest::newRow("just too long") << 12'000 << false;
        QTest::newRow("a million lines") << 1'000'000 << true;
    }
    void logExcerptKeepsBothEndsOfALongLog()
    {
        QFETCH(int, lines);
        QFETCH(bool, finalLineBreak);
        QStringList all;
        // Numbering makes the lines differ, so a line lost, doubled or shifted at a cut shows in
        // the comparisons below.
        for (int i = 1; i <= lines; ++i)
            all.append(u"output line "_s + QString::number(i));
        // The final break has no entry of its own in the list, so it must not appear as an empty
        // last line or be counted as left out.
        const QString log = all.join(u'\n') + (finalLineBreak ? u"\n"_s : QString());
        // Guards the test itself: a log that fits within both ends would not be cut, and there
        // would be no marker to find.
        QVERIFY(log.size() > 2 * logExcerptLength);

        const QStringList shown = logExcerpt(log).split(u'\n');
        const auto marker = std::find_if(shown.cbegin(), shown.cend(), [](const QString& line) {
            return line.endsWith(u" lines left out …"_s);
        });
        // Checked before the list is divided, because marker + 1 is not a valid position when the
        // marker was not found.
        QVERIFY(marker != shown.cend());
        const QStringList head(shown.cbegin(), marker);
        const QStringList tail(marker + 1, shown.cend());
        // Whole lines from each end, about 64 KiB of each, and the count of those in between.
        QCOMPARE(head, all.mid(0, head.size()));
        // Taken from the end by the tail's own length, so this holds only if the tail runs without
        // a gap to the last line.
        QCOMPARE(tail, all.mid(all.size() - tail.size()));
        for (const QStringList& part : {head, tail}) {
            const qsizetype length = part.join(u'\n').size();
            QVERIFY2(length >= logExcerptLength - 100 && length <= logExcerptLength + 100,
                     qPrintable(QString::number(length)));
        }
        // The blank-free log has one entry per line, so what is in neither end is exactly what the
        // marker must report.
        const qsizetype leftOut = all.size() - head.size() - tail.size();
        QCOMPARE(*marker, u"… "_s + QLocale().toString(leftOut) + u" lines left out …"_s);
    }

    void figureText_data()
    {
        QTest::addColumn<std::optional<int>>("count");
        QTest::addColumn<QString>("noun");
        QTest::addColumn<QString>("text");
        // No value means no answer yet and is told apart from a count of 0, which is a real
        // figure.
        QTest::newRow("none yet") << std::optional<int>() << u"connected client"_s << u"Checking…"_s;
        QTest::newRow("zero") << std::optional<int>(0) << u"connected client"_s << u"0 connected clients"_s;
        QTest::newRow("one") << std::optional<int>(1) << u"connected client"_s << u"1 connected client"_s;
        QTest::newRow("three") << std::optional<int>(3) << u"hosted database"_s << u"3 hosted databases"_s;
        // The singular belongs to exactly 1; a test on the absolute value would give "-1 hosted
        // database".
        QTest::newRow("negative one is not one")
            << std::optional<int>(-1) << u"hosted database"_s << u"-1 hosted databases"_s;
        // The figure is written without a thousands separator, unlike the counts in the log
        // excerpt.
        QTest::newRow("large") << std::optional<int>(12345) << u"connected client"_s
                               << u"12345 connected clients"_s;
    }
    void figureText()
    {
        QFETCH(std::optional<int>, count);
        QFETCH(QString, noun);
        QFETCH(QString, text);
        // The noun is passed in the singular, and the plural form comes from the installed
        // translation.
        QCOMPARE(statFigureText(count, noun), text);
    }

    void checkedTextShowsTheTimeWithSeconds_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan);
    }
    void checkedTextShowsTheTimeWithSeconds()
    {
        QFETCH(QLocale, locale);
        // Minute 7 and second 9 have one digit, so the search for "07" and "09" also shows that
        // both are padded.
        const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
        const QString text = checkedText(when, locale);
        QVERIFY2(text.startsWith(u"Checked "_s), qPrintable(text));
        // 8 is the length of "Checked " with its space.
        const QString time = text.mid(8);
        // The hour is left out of the check, since a twelve-hour locale writes 2 where another
        // writes 14.
        QVERIFY2(time.contains(u"07"_s) && time.contains(u"09"_s), qPrintable(text));
        QVERIFY2(!time.contains(u"2024"_s), qPrintable(text)); // no date part
        // Taking the zone out of a format can leave a space at an end or two in a row.
        QVERIFY2(time == time.trimmed() && !time.contains(u"  "_s), qPrintable(text));
        // No time zone: the text stays the same wherever the machine is.
        QVERIFY2(!time.contains(u"UTC"_s) && !time.contains(u"GMT"_s) && !time.contains(u"CE"_s),
                 qPrintable(text));
    }

    void timeFormatLosesItsZone_data()
    {
        // The zone is a "t" outside quotes. It goes together with the brackets around it or the
        // comma before it, and with the space that set it apart.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("withoutZone");
        // Formats of real locales, and how they read without the zone.
        QTest::newRow("plain") << u"HH:mm:ss t"_s << u"HH:mm:ss"_s;
        QTest::newRow("brackets, eu_ES") << u"HH:mm:ss (t)"_s << u"HH:mm:ss"_s;
        QTest::newRow("square brackets, yue_HK") << u"APh:mm:ss [t]"_s << u"APh:mm:ss"_s;
        QTest::newRow("comma, be_BY") << u"HH:mm:ss, t"_s << u"HH:mm:ss"_s;
        QTest::newRow("comma after AM/PM, sq_AL") << u"h:mm:ss AP, t"_s << u"h:mm:ss AP"_s;
        QTest::newRow("zone first, my_MM") << u"t HH:mm:ss"_s << u"HH:mm:ss"_s;
        QTest::newRow("zone first, zh_HK") << u"t APh:mm:ss"_s << u"APh:mm:ss"_s;
        // The full stop belongs to the abbreviation before it, so it stays where a comma would go.
        QTest::newRow("abbreviation dot stays, bg_BG") << u"H:mm:ss 'ч'. t"_s << u"H:mm:ss 'ч'."_s;
        QTest::newRow("quoted t stays, nds_DE") << u"'Klock' H.mm:ss (t)"_s << u"'Klock' H.mm:ss"_s;
        QTest::newRow("units, fr_CA") << u"HH 'h' mm 'min' ss 's' t"_s << u"HH 'h' mm 'min' ss 's'"_s;
        // A doubled quote inside quoted text stands for one quote. The literal has to come through
        // unchanged, and only the bare "t" after it goes.
        QTest::newRow("escaped quote") << u"HH 'o''clock' t"_s << u"HH 'o''clock'"_s;
        // Of the two spaces around the zone one must remain, or the fields on either side would
        // run together.
        QTest::newRow("zone between fields") << u"HH:mm t ss"_s << u"HH:mm ss"_s;
        QTest::newRow("no zone") << u"HH:mm:ss"_s << u"HH:mm:ss"_s;
    }
    void timeFormatLosesItsZone()
    {
        QFETCH(QString, format);
        QFETCH(QString, withoutZone);
        QCOMPARE(timeFormatWithoutZone(format), withoutZone);
    }

    void checkedTextHasNoStrayPunctuationInAnyLocale()
    {
        const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
        const QList<QLocale> locales =
            QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        // With an empty or very short list the loop would pass without having tested anything.
        QVERIFY(locales.size() > 100);
        for (const QLocale& locale : locales) {
            const QString text = checkedText(when, locale);
            const QString time = text.mid(8);
            // One loop covers all the locales, with no data row to name the culprit, so the
            // message carries the locale, the result and the format it came from.
            const QString why = locale.name() + u": \""_s + text + u"\" from \""_s +
                                locale.timeFormat(QLocale::LongFormat) + u'"';
            QVERIFY2(text.startsWith(u"Checked "_s) && !time.isEmpty(), qPrintable(why));
            // The 9 is written in the locale's own digits, as some locales do not use 0 to 9. A
            // padded form still contains it.
            QVERIFY2(time.contains(locale.toString(9)), qPrintable(why)); // the seconds
            for (const QString& empty : {u"()"_s, u"[]"_s, u"\uff08\uff09"_s})
                QVERIFY2(!time.contains(empty), qPrintable(why));
            QVERIFY2(time == time.trimmed() && !time.contains(u"  "_s), qPrintable(why));
            // Punctuation that belongs to a word may end it ("ч.", Dzongkha's "ཕྱི་ཆ་"); what joins fields or
            // opens a bracket may not, nor what joins or closes begin it.
            const QString joiners = u",;:\u060c\u3001\uff0c-"_s;
            // back() and front() need a text that is not empty, which the first check in this loop
            // has made sure of.
            QVERIFY2(!QString(joiners + u"([\uff08"_s).contains(time.back()), qPrintable(why));
            QVERIFY2(!QString(joiners + u")]\uff09"_s).contains(time.front()), qPrintable(why));
        }
    }

    // A null time stands for "no check yet" and gives no text at all, not the bare word "Checked".
    void checkedTextIsEmptyBeforeTheFirstCheck() { QVERIFY(checkedText(QDateTime()).isEmpty()); }

    void appearanceFromRawValue_data()
    {
        // The stored word must match exactly, in letter case and without padding. Anything else
        // gives no value, which leaves the choice of a fallback to the caller.
        QTest::addColumn<QString>("raw");
        QTest::addColumn<std::optional<AppAppearance>>("appearance");
        QTest::newRow("light") << u"light"_s << std::optional(AppAppearance::light);
        QTest::newRow("dark") << u"dark"_s << std::optional(AppAppearance::dark);
        QTest::newRow("system") << u"system"_s << std::optional(AppAppearance::system);
        QTest::newRow("capital D") << u"Dark"_s << std::optional<AppAppearance>();
        QTest::newRow("empty") << QString() << std::optional<AppAppearance>();
        QTest::newRow("padded") << u" light"_s << std::optional<AppAppearance>();
        // Display names are for people and are not accepted back: "System" is one, "system" is the
        // stored word.
        QTest::newRow("display name") << u"System"_s << std::optional<AppAppearance>();
    }
    void appearanceFromRawValue()
    {
        QFETCH(QString, raw);
        QFETCH(std::optional<AppAppearance>, appearance);
        QCOMPARE(appAppearanceFromRawValue(raw), appearance);
    }

    void appearanceCasesInOrder()
    {
        QCOMPARE(allAppAppearances(),
                 (QList{AppAppearance::light, AppAppearance::dark, AppAppearance::system}));
        QStringList raw, names;
        for (const AppAppearance appearance : allAppAppearances()) {
            raw << rawValue(appearance);
            names << displayName(appearance);
            // What is written must be readable again; a case whose raw value did not read back
            // would be lost at the next start.
            QCOMPARE(appAppearanceFromRawValue(rawValue(appearance)), appearance);
        }
        QCOMPARE(raw, (QStringList{u"light"_s, u"dark"_s, u"system"_s}));
        QCOMPARE(names, (QStringList{u"Light"_s, u"Dark"_s, u"System"_s}));
    }

    void figureTextSaysWhenItCannotBeHad_data()
    {
        QTest::addColumn<std::optional<int>>("count");
        QTest::addColumn<std::optional<QString>>("error");
        QTest::addColumn<QString>("text");
        // Without a count, the presence of an error decides between "Unavailable" and "Checking…";
        // the error's own wording does not appear in the figure.
        QTest::newRow("failed") << std::optional<int>() << std::optional(u"No answer in 60 s"_s)
                                << u"Unavailable"_s;
        QTest::newRow("not yet") << std::optional<int>() << std::optional<QString>() << u"Checking…"_s;
        // A known count is shown even beside an error, so one failed refresh does not wipe out the
        // last figure.
        QTest::newRow("a count wins")
            << std::optional(2) << std::optional(u"stale"_s) << u"2 hosted databases"_s;
    }
    void figureTextSaysWhenItCannotBeHad()
    {
        QFETCH(std::optional<int>, count);
        QFETCH(std::optional<QString>, error);
        QFETCH(QString, text);
        QCOMPARE(statFigureText(count, u"hosted database"_s, error), text);
    }

    void elapsedTextCountsMinutesAndHours_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << qint64(0) << u"0:00"_s;
        QTest::newRow("seconds") << qint64(42) << u"0:42"_s;
        // 725 seconds are 12 times 60 plus 5. Seconds are padded to two digits, the leading
        // minutes are not.
        QTest::newRow("minutes") << qint64(725) << u"12:05"_s;
        // 3723 is 3600 + 2 × 60 + 3. Once there is an hour in front, the minutes are padded too.
        QTest::newRow("an hour") << qint64(3723) << u"1:02:03"_s;
        // A start time later than now gives a negative span, which reads as zero and not as a
        // minus sign.
        QTest::newRow("a clock set back") << qint64(-5) << u"0:00"_s;
    }
    void elapsedTextCountsMinutesAndHours()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(elapsedText(seconds), text);
    }
};

// An application, so that the English plural forms ("1 connected client") are installed.
QTEST_GUILESS_MAIN(TestUiLogic)
#include "tst_uilogic.moc"
