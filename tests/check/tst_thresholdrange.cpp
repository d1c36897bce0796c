// The Monitoring Plugins range syntax: which texts are ranges, and which values each one alerts on.

#include "ThresholdRange.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Each accepted text is parsed once and tried on a list of values; the refused texts only have to
// yield an empty optional.
class ThresholdRangeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void alerts_data()
    {
        QTest::addColumn<QString>("range");
        // Values, and the ones among them that alert.
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<double>>("alerting");

        // Values on, between and beyond the bounds 0, 10 and 20, so a bound wrongly included or
        // left out changes the result.
        const QList<double> values{-1, 0, 9, 10, 11, 15, 20, 21};
        // A lone number is the end, with 0 as the start: -1 alerts as well as 11, while 0, 9 and
        // 10 stay silent.
        QTest::newRow("end only: outside 0..end") << u"10"_s << values << QList<double>{-1, 11, 15, 20, 21};
        QTest::newRow("start only: below start") << u"10:"_s << values << QList<double>{-1, 0, 9};
        // "~" removes the lower bound, so -1 is silent here, unlike in the row for "10".
        QTest::newRow("minus infinity: above end") << u"~:10"_s << values << QList<double>{11, 15, 20, 21};
        QTest::newRow("both ends: outside") << u"10:20"_s << values << QList<double>{-1, 0, 9, 21};
        // The exact complement of the row above: together the two rows list each of the eight
        // values once.
        QTest::newRow("at: inside, ends included") << u"@10:20"_s << values << QList<double>{10, 11, 15, 20};
        QTest::newRow("at with end only: inside 0..end") << u"@10"_s << values << QList<double>{0, 9, 10};
        QTest::newRow("empty start is zero") << u":10"_s << values << QList<double>{-1, 11, 15, 20, 21};
        QTest::newRow("zero") << u"0"_s << values << QList<double>{-1, 9, 10, 11, 15, 20, 21};
        QTest::newRow("negative start") << u"-5:5"_s << QList<double>{-6, -5, 5, 6} << QList<double>{-6, 6};
        QTest::newRow("decimals") << u"0.5:1.5"_s << QList<double>{0, 0.5, 1.5, 2} << QList<double>{0, 2};
        QTest::newRow("single point") << u"10:10"_s << values << QList<double>{-1, 0, 9, 11, 15, 20, 21};
    }

    void alerts()
    {
        QFETCH(QString, range);
        QFETCH(QList<double>, values);
        QFETCH(QList<double>, alerting);
        const std::optional<ThresholdRange> parsed = ThresholdRange::parse(range);
        QVERIFY(parsed);
        // The text is kept exactly as given.
        QCOMPARE(parsed->text, range);
        // Filled in the order of the values, so the expected lists must keep that order too.
        QList<double> alerted;
        for (const double value : values) {
            if (parsed->alerts(value))
                alerted << value;
        }
        QCOMPARE(alerted, alerting);
    }

    void refusesWhatIsNoRange_data()
    {
        QTest::addColumn<QString>("range");
        // Near misses of valid forms: "~:10" is a range but "~:" has no bound at all, and "10:5"
        // starts above its end. Texts such as "1e3", "inf", "nan", "0x10" and " 10" would pass
        // strtod, so they guard against a lenient number parser.
        for (const char* text :
             {"",    "@",   ":",   "~",      "~:",     "@:",  "abc",  "10:5", "1e3",  "inf",
              "nan", " 10", "10 ", "10::20", "10:20:", "~10", "10:~", "@@10", "0x10", "1,5"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }

    void refusesWhatIsNoRange()
    {
        QFETCH(QString, range);
        QVERIFY(!ThresholdRange::parse(range));
    }
};

QTEST_GUILESS_MAIN(ThresholdRangeTest)

#include "tst_thresholdrange.moc"
