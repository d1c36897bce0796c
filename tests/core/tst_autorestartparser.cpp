// Reading the on/off state out of fmsadmin AUTORESTART output.

#include "AutoRestartParser.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks that whole words decide the state: on or enabled gives true, off or disabled gives false,
// in any letter case, and both kinds together or neither give an empty optional. Qt Test runs the
// checking slot once per row of the _data slot of the same name.
class TestAutoRestartParser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parseAutoRestart_data();
    void parseAutoRestart();
};

void TestAutoRestartParser::parseAutoRestart_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<std::optional<bool>>("expected");

    // Typed as the column is: a bare std::nullopt has a type of its own, which the row would not
    // accept for std::optional<bool>.
    const std::optional<bool> none;

    QTest::newRow("enabled, mixed case")
        << u"Auto restart is EnAbLeD for this process."_s << std::optional(true);
    QTest::newRow("disabled in capitals") << u"AUTO RESTART IS DISABLED"_s << std::optional(false);
    QTest::newRow("on after a colon, before a full stop") << u"AutoRestart:on."_s << std::optional(true);
    QTest::newRow("off at the start of a line") << u"ADMINSERVER\nOFF\n"_s << std::optional(false);
    QTest::newRow("digits separate words") << u"1on2"_s << std::optional(true);
    QTest::newRow("hyphen separates words") << u"switched-off"_s << std::optional(false);
    QTest::newRow("both kinds") << u"Auto restart: on (was off)"_s << none;
    QTest::newRow("enabled and disabled") << u"enabled/disabled"_s << none;
    QTest::newRow("neither") << u"Error: 9 (Access denied)"_s << none;
    QTest::newRow("empty") << QString() << none;
    QTest::newRow("online and offline are other words") << u"Server online; helper offline"_s << none;
    QTest::newRow("longer words") << u"onward offset enabledness"_s << none;
    QTest::newRow("accented letter joins the word") << u"\u00e9on off\u00e9"_s << none;
    // A letter outside the Basic Multilingual Plane is one letter, not two separators.
    QTest::newRow("astral letter joins the word") << u"\U0001D400on"_s << none;
}

void TestAutoRestartParser::parseAutoRestart()
{
    QFETCH(QString, output);
    QFETCH(std::optional<bool>, expected);
    // The leading :: reaches the free function under test; inside the class the bare name means
    // this slot, which takes no arguments.
    QCOMPARE(::parseAutoRestart(output), expected);
}

QTEST_GUILESS_MAIN(TestAutoRestartParser)
#include "tst_autorestartparser.moc"
