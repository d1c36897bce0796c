// Every fmsadmin command line the program runs, and how the log hides the password on it.

#include "FmsadminCommands.h"

#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

using Builder = std::function<FmsadminCommand(const FmsadminCredentials&)>;
// Test data columns store and fetch their values through Qt's meta-type system; these two
// declarations make Builder and FmsadminCommand known to it by name.
Q_DECLARE_METATYPE(Builder)
Q_DECLARE_METATYPE(FmsadminCommand)

class TestFmsadminCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with the slot of the same name plus "_data": the data slot fills the
    // table first, then the test slot runs once for each row. Rename both of a pair together.
    void commandLines_data();
    void commandLines();
    void passwordIsHiddenByPosition_data();
    void passwordIsHiddenByPosition();
    void echoReadsBack_data();
    void echoReadsBack();
};

void TestFmsadminCommands::commandLines_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<QString>("username");
    QTest::addColumn<QStringList>("expected");

    // The Builder parameter turns each lambda into the std::function the column was declared with.
    // A lambda streamed straight into the row would have a type of its own and not fit the column.
    const auto row = [](const char* name, Builder build, const QString& user, const QStringList& expected) {
        QTest::newRow(name) << build << user << expected;
    };
    // "pw" has to be the password commandLines() passes in. That test also takes an "pw" element
    // in the expected list as the sign that a command carries credentials, so no other argument of
    // a row may be "pw".
    const QString u = u"-u"_s, p = u"-p"_s, y = u"-y"_s, pw = u"pw"_s;

    using namespace FmsadminCommands;
    row("start server", [](auto& c) { return server(u"START"_s, false, c); }, u"admin"_s,
        {u"START"_s, u"SERVER"_s, y, u, u"admin"_s, p, pw});
    // The "-f" comes after the credentials, so the password is not the last element here: it has
    // index 6 of 0 to 7.
    row("forced stop", [](auto& c) { return server(u"STOP"_s, true, c); }, u"admin"_s,
        {u"STOP"_s, u"SERVER"_s, y, u, u"admin"_s, p, pw, u"-f"_s});
    // Without a user name this command drops both "-u" and "-p", although commandLines() still
    // supplies a password.
    row("restart without a user", [](auto& c) { return server(u"RESTART"_s, false, c); }, QString(),
        {u"RESTART"_s, u"SERVER"_s, y});
    row("forced stop without a user", [](auto& c) { return server(u"STOP"_s, true, c); }, QString(),
        {u"STOP"_s, u"SERVER"_s, y, u"-f"_s});
    row("list clients", [](auto& c) { return listClients(c); }, u"admin"_s,
        {u"LIST"_s, u"CLIENTS"_s, u, u"admin"_s, p, pw, y});
    row("list files", [](auto& c) { return listFiles(c); }, u"admin"_s,
        {u"LIST"_s, u"FILES"_s, u, u"admin"_s, p, pw, y});
    // The message is trimmed at both ends but keeps its inner line break: "  Bye\nnow \n" becomes
    // "Bye\nnow".
    row("disconnect with a message", [](auto& c) { return disconnectClient(u"7"_s, u"  Bye\nnow \n"_s, c); },
        u"admin"_s, {u"DISCONNECT"_s, u"CLIENT"_s, u"7"_s, u, u"admin"_s, p, pw, y, u"-m"_s, u"Bye\nnow"_s});
    // Nothing is left of this message after trimming, so "-m" goes as well and is not left without
    // a value.
    row("disconnect, blank message", [](auto& c) { return disconnectClient(u"7"_s, u" \n"_s, c); },
        u"admin"_s, {u"DISCONNECT"_s, u"CLIENT"_s, u"7"_s, u, u"admin"_s, p, pw, y});
    // Unlike the server commands, this one keeps its credentials when the user name is empty: "-u"
    // is followed by an empty element, then "-p" and the password.
    row("disconnect without a user", [](auto& c) { return disconnectClient(u"7"_s, QString(), c); },
        QString(), {u"DISCONNECT"_s, u"CLIENT"_s, u"7"_s, u, QString(), p, pw, y});
    row("component stop", [](auto& c) { return component(u"STOP"_s, u"FMSE"_s, c); }, u"admin"_s,
        {u"STOP"_s, u"FMSE"_s, y, u, u"admin"_s, p, pw});
    row("component restart without a user", [](auto& c) { return component(u"RESTART"_s, u"WPE"_s, c); },
        QString(), {u"RESTART"_s, u"WPE"_s, y});
    row("read auto-restart", [](auto& c) { return readAutoRestart(u"ADMINSERVER"_s, c); }, u"admin"_s,
        {u"AUTORESTART"_s, u"ADMINSERVER"_s, y, u, u"admin"_s, p, pw});
    row("auto-restart on", [](auto& c) { return setAutoRestart(u"XDBC"_s, true, c); }, u"admin"_s,
        {u"AUTORESTART"_s, u"XDBC"_s, u"ON"_s, y, u, u"admin"_s, p, pw});
    row("auto-restart off without a user", [](auto& c) { return setAutoRestart(u"XDBC"_s, false, c); },
        QString(), {u"AUTORESTART"_s, u"XDBC"_s, u"OFF"_s, y});
    row("list files with their state", [](auto& c) { return listFilesDetailed(c); }, u"admin"_s,
        {u"LIST"_s, u"FILES"_s, u"-s"_s, u, u"admin"_s, p, pw, y});
    row("open by ID", [](auto& c) { return openDatabase(u"3"_s, c); }, u"admin"_s,
        {u"OPEN"_s, u"3"_s, y, u, u"admin"_s, p, pw});
    row("pause by file name", [](auto& c) { return pauseDatabase(u"Sales Report 2024.fmp12"_s, c); },
        u"admin"_s, {u"PAUSE"_s, u"Sales Report 2024.fmp12"_s, y, u, u"admin"_s, p, pw});
    row("resume without a user", [](auto& c) { return resumeDatabase(u"2"_s, c); }, QString(),
        {u"RESUME"_s, u"2"_s, y, u, QString(), p, pw});
    // Closing passes the message on untrimmed, unlike disconnecting: the space after "IT" has to
    // survive, and so do the quotes, which are not escaped in an argument list.
    row("close with message and delay",
        [](auto& c) { return closeDatabase(u"4"_s, u"Back at \"noon\"\n -- IT "_s, 120, c); }, u"admin"_s,
        {u"CLOSE"_s, u"4"_s, y, u, u"admin"_s, p, pw, u"-m"_s, u"Back at \"noon\"\n -- IT "_s, u"-t"_s,
         u"120"_s});
    // The message is a single element, "-p now". It is not equal to "-p", so the search for the
    // option in commandLines() passes over it.
    row("close, message starting with a dash",
        [](auto& c) { return closeDatabase(u"4"_s, u"-p now"_s, 0, c); }, u"admin"_s,
        {u"CLOSE"_s, u"4"_s, y, u, u"admin"_s, p, pw, u"-m"_s, u"-p now"_s, u"-t"_s, u"0"_s});
    // A blank message takes "-m" away, but a delay of 0 is still written out as "-t 0".
    row("close, blank message", [](auto& c) { return closeDatabase(u"4"_s, u" \n"_s, 0, c); }, u"admin"_s,
        {u"CLOSE"_s, u"4"_s, y, u, u"admin"_s, p, pw, u"-t"_s, u"0"_s});
    row("list schedules", [](auto& c) { return listSchedules(c); }, u"admin"_s,
        {u"LIST"_s, u"SCHEDULES"_s, u"-s"_s, u, u"admin"_s, p, pw, y});
    row("run schedule", [](auto& c) { return runSchedule(u"2"_s, c); }, u"admin"_s,
        {u"RUN"_s, u"SCHEDULE"_s, u"2"_s, y, u, u"admin"_s, p, pw});
    row("enable schedule", [](auto& c) { return enableSchedule(u"3"_s, c); }, u"admin"_s,
        {u"ENABLE"_s, u"SCHEDULE"_s, u"3"_s, y, u, u"admin"_s, p, pw});
    row("disable schedule without a user", [](auto& c) { return disableSchedule(u"3"_s, c); }, QString(),
        {u"DISABLE"_s, u"SCHEDULE"_s, u"3"_s, y, u, QString(), p, pw});
    row("send to everyone", [](auto& c) { return sendMessage(std::nullopt, u"Coffee's ready"_s, c); },
        u"admin"_s, {u"SEND"_s, u"-m"_s, u"Coffee's ready"_s, u, u"admin"_s, p, pw});
    // The message starts with "-u" but is not equal to it, so the search in commandLines() still
    // finds the real option at index 5, behind the message at index 4.
    row("send to one client", [](auto& c) { return sendMessage(u"12"_s, u"-u\nsecond line"_s, c); },
        u"admin"_s, {u"SEND"_s, u"-c"_s, u"12"_s, u"-m"_s, u"-u\nsecond line"_s, u, u"admin"_s, p, pw});
}

// Builds each row's command twice, with the password on the line and with the prompt. The second
// expected line is derived from the first, so a row only has to state the full one.
void TestFmsadminCommands::commandLines()
{
    QFETCH(Builder, build);
    QFETCH(QString, username);
    QFETCH(QStringList, expected);
    // With the password on the line, as the user may choose for a tool that does not prompt.
    const FmsadminCommand onLine = build({username, u"pw"_s, true});
    QCOMPARE(onLine.arguments, expected);
    QCOMPARE(onLine.promptAnswers.has_value(), false);
    // Wherever the credentials are, the password is the element they placed, and only that.
    if (expected.contains(u"pw"_s))
        QCOMPARE(onLine.arguments.value(onLine.passwordIndex), u"pw"_s);
    else
        QCOMPARE(onLine.passwordIndex, -1);

    // By default the same line without "-p" and the password (and without an empty "-u"): they
    // go to the prompt, and a command that carried none still carries none.
    QStringList prompted = expected;
    // The search for "-p" starts at "-u" so that it meets the credentials and not an earlier
    // argument. In a row without credentials the result means nothing, and it is not used.
    const qsizetype p = prompted.indexOf(u"-p"_s, prompted.indexOf(u"-u"_s));
    if (expected.contains(u"pw"_s)) {
        // Takes out "-p" and the password behind it. In the forced stop they are elements 5 and 6,
        // and "-f" moves up to index 5.
        prompted.remove(p, 2);
        // With an empty name, "-u" and its empty value stand right before the place "-p" had. For
        // the disconnect without a user p is 5: elements 5 and 6 go first, then 3 and 4, which
        // leaves DISCONNECT CLIENT 7 -y.
        if (username.isEmpty())
            prompted.remove(p - 2, 2);
    }
    // Leaving out the third field selects the prompt, which is the default.
    const FmsadminCommand byPrompt = build({username, u"pw"_s});
    QCOMPARE(byPrompt.arguments, prompted);
    QCOMPARE(byPrompt.passwordIndex, -1);
    // The password is given for every row, so answers may exist only where the command really
    // takes credentials; a restart without a user must not come with any.
    QCOMPARE(byPrompt.promptAnswers.has_value(), expected.contains(u"pw"_s));
    if (byPrompt.promptAnswers) {
        QCOMPARE(byPrompt.promptAnswers->username, username);
        QCOMPARE(byPrompt.promptAnswers->password, u"pw"_s);
    }
}

// Every row is a forced stop, so that "-f" follows the password and shows that hiding it leaves
// the rest of the line alone.
void TestFmsadminCommands::passwordIsHiddenByPosition_data()
{
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("echo");

    // The mask has six bullets whatever the password, so the log does not show its length.
    const QString bullets = u"••••••"_s;
    QTest::newRow("plain") << u"admin"_s << u"Sup3rS3cret"_s
                           << u"fmsadmin STOP SERVER -y -u admin -p "_s + bullets + u" -f"_s;
    // The first "-p" in this line is the user name, and the element after it is the option. Hiding
    // whatever follows the first "-p" would leave the password readable.
    QTest::newRow("user name -p") << u"-p"_s << u"Sup3rS3cret"_s
                                  << u"fmsadmin STOP SERVER -y -u -p -p "_s + bullets + u" -f"_s;
    QTest::newRow("user name -u") << u"-u"_s << u"Sup3rS3cret"_s
                                  << u"fmsadmin STOP SERVER -y -u -u -p "_s + bullets + u" -f"_s;
    // Hiding by value would also replace the option itself, as both elements read "-p".
    QTest::newRow("password -p") << u"admin"_s << u"-p"_s
                                 << u"fmsadmin STOP SERVER -y -u admin -p "_s + bullets + u" -f"_s;
    QTest::newRow("password of bullets")
        << u"admin"_s << bullets << u"fmsadmin STOP SERVER -y -u admin -p "_s + bullets + u" -f"_s;
    // An empty password gets the same six bullets, so the line does not tell that it is empty.
    QTest::newRow("empty password") << u"admin"_s << QString()
                                    << u"fmsadmin STOP SERVER -y -u admin -p "_s + bullets + u" -f"_s;
    // The user name is quoted for its space. The password has spaces too, but its bullets stay
    // bare, so the echo does not hint at them.
    QTest::newRow("spaces") << u"the admin"_s << u"my secret pass"_s
                            << u"fmsadmin STOP SERVER -y -u \"the admin\" -p "_s + bullets + u" -f"_s;
    QTest::newRow("no user name") << QString() << u"Sup3rS3cret"_s << u"fmsadmin STOP SERVER -y -f"_s;
}

void TestFmsadminCommands::passwordIsHiddenByPosition()
{
    QFETCH(QString, username);
    QFETCH(QString, password);
    QFETCH(QString, echo);
    const FmsadminCommand command = FmsadminCommands::server(u"STOP"_s, true, {username, password, true});
    QCOMPARE(command.echo(), echo);
    // Three passwords cannot be tested this way: an empty string is contained in every string, the
    // bullets are the mask itself, and "-p" is in the line as the option.
    if (!password.isEmpty() && password != u"••••••"_s && password != u"-p"_s)
        QVERIFY(!command.echo().contains(password));
    // Answered at the prompt, the password has no element to hide at all.
    const FmsadminCommand prompted = FmsadminCommands::server(u"STOP"_s, true, {username, password});
    // With the user name "-p" the line has two of them, but only the option is followed by
    // bullets, so the name stays. The copy is needed because remove() changes the string it is
    // called on.
    QCOMPARE(prompted.echo(), QString(echo).remove(u" -p ••••••"_s));
}

void TestFmsadminCommands::echoReadsBack_data()
{
    QTest::addColumn<FmsadminCommand>("command");
    QTest::addColumn<QString>("echo");

    using namespace FmsadminCommands;
    const FmsadminCredentials admin{u"admin"_s, u"pw"_s};
    // The password goes to the tool's prompt: the line names only the user.
    const QString credentials = u" -u admin"_s;
    QTest::newRow("message that looks like an option")
        << sendMessage(std::nullopt, u"-p now"_s, admin) << u"fmsadmin SEND -m \"-p now\""_s + credentials;
    // There is no space in "-f", yet it is quoted because of its dash, so the reader can tell a
    // message from an option.
    QTest::newRow("dash message without spaces")
        << sendMessage(u"3"_s, u"-f"_s, admin) << u"fmsadmin SEND -c 3 -m \"-f\""_s + credentials;
    // The breaks and the tab are written as backslash escapes, so one command stays one line of
    // the log.
    QTest::newRow("line breaks and tabs stay on one line")
        << sendMessage(std::nullopt, u"Back soon\nthanks\r\n\tIT"_s, admin)
        << u"fmsadmin SEND -m \"Back soon\\nthanks\\r\\n\\tIT\""_s + credentials;
    QTest::newRow("quotes, backslash, dollar")
        << sendMessage(std::nullopt, u"Say \"hi\" to C:\\ for $5 `now`"_s, admin)
        << u"fmsadmin SEND -m \"Say \\\"hi\\\" to C:\\\\ for \\$5 \\`now\\`\""_s + credentials;
    // An apostrophe calls for the quotes, but needs no backslash inside them.
    QTest::newRow("single quote") << sendMessage(std::nullopt, u"Coffee's ready"_s, admin)
                                  << u"fmsadmin SEND -m \"Coffee's ready\""_s + credentials;
    QTest::newRow("plain words stay bare")
        << sendMessage(std::nullopt, u"Bye"_s, admin) << u"fmsadmin SEND -m Bye"_s + credentials;
    QTest::newRow("file name with spaces")
        << pauseDatabase(u"Sales Report 2024.fmp12"_s, admin)
        << u"fmsadmin PAUSE \"Sales Report 2024.fmp12\" -y"_s + credentials;
    // The empty name is shown as a pair of quotes; without them "-p" would read as the value of
    // "-u".
    QTest::newRow("empty user name, on the command line")
        << listClients({QString(), u"pw"_s, true}) << u"fmsadmin LIST CLIENTS -u \"\" -p •••••• -y"_s;
    QTest::newRow("password with spaces on the command line is only bullets")
        << listFiles({u"admin"_s, u"my secret"_s, true}) << u"fmsadmin LIST FILES -u admin -p •••••• -y"_s;
}

void TestFmsadminCommands::echoReadsBack()
{
    QFETCH(FmsadminCommand, command);
    QFETCH(QString, echo);
    QCOMPARE(command.echo(), echo);
}

// A main function with a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestFmsadminCommands)
#include "tst_fmsadmincommands.moc"
