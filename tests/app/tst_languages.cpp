// What goes to fmsadmin and what is read from it is the same in every shipped language: the
// command lines, their echo in the log, and what the parsers make of the tool's output. Only the
// texts around them are translated.

#include "AutoRestartParser.h"
#include "ClientTableParser.h"
#include "DatabaseTable.h"
#include "FmsadminCommands.h"
#include "PlatformTools.h"
#include "ServerProcess.h"
#include "TestSupport.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Collects strings twice in one process, first with the source texts and then with a translation
// loaded, and compares the two lists entry by entry. The collector builds command lines from
// constant arguments, feeds recorded tool outputs to the parsers and flattens each result into
// text, so a difference shows up as one readable line. Parsed tables are flattened with the header
// first and a bar between cells. The untranslated pass has to come first, because it is the
// reference for the other.
QString table(const ClientTable& parsed)
{
    QStringList lines{parsed.header.join(u'|')};
    for (const QStringList& row : parsed.rows)
        lines << row.join(u'|');
    return lines.join(u'\n');
}

// One line per command line or parser result, in a fixed order.
QStringList everythingTheToolSeesAndSays()
{
    const FmsadminCredentials credentials{u"admin"_s, u"secret"_s};
    // The arguments are constants, so between two calls only the language in use can change what
    // the builders return.
    const QList<FmsadminCommand> commands{
        FmsadminCommands::server(u"STOP"_s, true, credentials),
        FmsadminCommands::server(u"RESTART"_s, false, credentials),
        FmsadminCommands::listClients(credentials),
        FmsadminCommands::listFiles(credentials),
        FmsadminCommands::listFilesDetailed(credentials),
        FmsadminCommands::disconnectClient(u"14"_s, u"Bitte speichern"_s, credentials),
        FmsadminCommands::component(u"RESTART"_s, u"FMSE"_s, credentials),
        FmsadminCommands::readAutoRestart(u"ADMINSERVER"_s, credentials),
        FmsadminCommands::setAutoRestart(u"FMSE"_s, false, credentials),
        FmsadminCommands::openDatabase(u"Sales"_s, credentials),
        FmsadminCommands::pauseDatabase(u"3"_s, credentials),
        FmsadminCommands::resumeDatabase(u"3"_s, credentials),
        FmsadminCommands::closeDatabase(u"Sales"_s, u"Wartung"_s, 120, credentials),
        FmsadminCommands::sendMessage(std::nullopt, u"Neustart um 18 Uhr"_s, credentials),
    };
    QStringList seen;
    // The unit separator does not occur in the sample arguments, so text that moves from one
    // argument to the next changes the string. Joined with spaces, the two command lines would
    // look the same.
    for (const FmsadminCommand& command : commands)
        seen << command.arguments.join(u'\x1f') << command.echo();
    const PlatformTools platform = PlatformTools::forThisSystem();
    for (const QString& action : {u"start"_s, u"stop"_s})
        seen << platform.serviceCommand(action) << platform.elevatedArguments(action).join(u'\x1f');
    for (const ServerProcess& process : managedProcesses())
        seen << process.id + u'|' + process.name + u'|' + process.processNames.join(u',');

    for (const QString& name :
         {u"clients/list-clients.txt"_s, u"clients/accented.txt"_s, u"clients/crlf.txt"_s,
          u"clients/list-clients-none.txt"_s, u"clients/empty.txt"_s})
        seen << table(ClientTableParser::parseClientTable(QString::fromUtf8(TestSupport::testData(name))));
    for (const QString& name : {u"files/list-files-stats.txt"_s, u"files/list-files-paths.txt"_s}) {
        const QString output = QString::fromUtf8(TestSupport::testData(name));
        const ClientTable files = ClientTableParser::parseHeadedTable(output);
        seen << table(files) << QString::number(ClientTableParser::parseFileCount(output));
        // Each row is also read through the column lookups, which get the header along with the
        // row. The state goes in as its enum number, so no display text takes part in the
        // comparison.
        for (const QStringList& row : files.rows)
            seen << DatabaseTable::reference(files.header, row) + u'|' +
                        DatabaseTable::fileName(files.header, row) + u'|' +
                        QString::number(int(DatabaseTable::state(files.header, row)));
    }
    for (const QString& answer : {u"AUTORESTART = ON"_s, u"Auto restart: disabled"_s, u"nonsense"_s}) {
        const std::optional<bool> value = parseAutoRestart(answer);
        // An answer that cannot be read stays apart from "off", so a parser that took one for the
        // other under a translation would be noticed.
        seen << (value ? (*value ? u"on"_s : u"off"_s) : u"none"_s);
    }
    return seen;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void toolLinesAndReadingsAreTheSame_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : {u"de"_s, u"fr"_s, u"ja"_s})
            QTest::newRow(qPrintable(language)) << language;
    }
    void toolLinesAndReadingsAreTheSame()
    {
        QFETCH(QString, language);
        const QStringList english = everythingTheToolSeesAndSays();
        const TestSupport::Language texts(language);
        // If the translation failed to load, both passes would use the same texts and the
        // comparison would prove nothing.
        QVERIFY(texts.isLoaded());
        // The translation is really in use.
        QVERIFY(QCoreApplication::translate("OwnCommand", "Stop Database Server") !=
                u"Stop Database Server"_s);
        const QStringList translated = everythingTheToolSeesAndSays();
        // The sizes come first because the loop below indexes both lists by the length of the
        // English one. A shorter second list would be read past its end.
        QCOMPARE(translated.size(), english.size());
        for (qsizetype i = 0; i < english.size(); ++i)
            QCOMPARE(translated.at(i), english.at(i));
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
