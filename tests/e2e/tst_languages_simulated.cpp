// The program in the language of its environment (LANG, set by the test's registration) against
// the simulated FileMaker Server, loading its translations the way it does at launch: the status,
// the figures in their plural forms, an alert, a command's log line, the tray's tooltip and the
// notifications read as the shipped .ts file says, not as this test would spell them.

#include "AppDelegate.h"
#include "ContentView.h"
#include "OwnCommand.h"
#include "ServerController.h"
#include "Simulation.h"
#include "StatusAnnouncer.h"
#include "StatusPresentation.h"
#include "SymbolWidgets.h"
#include "TestSupport.h"
#include "Translations.h"
#include "TrayTexts.h"
#include "UpdateChecker.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// The shipped translations of one language, read from its .ts file.
class TsFile {
public:
    // A file that can't be opened leaves the table empty, which isEmpty() reports. Otherwise one
    // pass goes through the elements, keeping the last context and source it met, so each
    // translation is filed under the two that precede it.
    explicit TsFile(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString context, source;
        QStringList forms;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"source")
                source = xml.readElementText();
            else if (xml.name() == u"translation" && xml.attributes().value(u"type"_s).isEmpty()) {
                forms.clear();
                // Either the text itself or its plural forms.
                while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"translation") {
                    // The line breaks between numerusform elements are text too; without the
                    // whitespace test they would replace the forms gathered so far.
                    if (xml.isCharacters() && !xml.isWhitespace())
                        forms = {xml.text().toString()};
                    else if (xml.isStartElement() && xml.name() == u"numerusform")
                        forms << xml.readElementText();
                }
                // The context is part of the key because the same source occurs in more than one:
                // %n connected clients is looked up both in StatusPresentation and in TrayTexts.
                m_texts.insert({context, source}, forms);
            }
        }
    }

    bool isEmpty() const { return m_texts.isEmpty(); }
    QString text(const QString& context, const QString& source) const
    {
        // Gives the first form, or a marker naming the source, so a comparison with a text that
        // has no translation fails and shows which one.
        return m_texts.value({context, source}).value(0, u"<no translation of %1>"_s.arg(source));
    }
    // The plural form for `n`, by the rules of German, French and Japanese.
    QString plural(const QString& language, const QString& context, const QString& source, int n) const
    {
        const QStringList forms = m_texts.value({context, source});
        // With two forms, n = 0 takes the second in German but the first in French; n = 1 takes
        // the first in both, n = 2 the second. Japanese has a single form, so the size test picks
        // it whatever n is. An absent entry has no forms and ends in the marker.
        const bool one = language == u"fr"_s ? (n == 0 || n == 1) : n == 1;
        const qsizetype form = forms.size() == 1 || one ? 0 : 1;
        return forms.value(form, u"<no translation of %1>"_s.arg(source))
            .replace(u"%n"_s, QString::number(n));
    }

private:
    QHash<std::pair<QString, QString>, QStringList> m_texts;
};

int settle()
{
    return TestSupport::scaledTimeout(15000);
}

} // namespace

// Holds one long test whose steps build on each other: connect, count the clients down to none,
// then stop the server. initTestCase() has to settle the language and install the translations
// before it.
class TestLanguagesSimulated : public QObject {
    Q_OBJECT

private:
    QString m_language;

private Q_SLOTS:
    void initTestCase()
    {
        m_language = QLocale::system().name().section(u'_', 0, 0);
        if (!QStringList{u"de"_s, u"fr"_s, u"ja"_s}.contains(m_language))
            QSKIP("run with LANG set to a shipped language (de_DE.UTF-8, fr_FR.UTF-8, ja_JP.UTF-8)");
        // Texts are translated when they are built, so the translations go in before the window
        // exists. The result is compared with the language worked out separately above.
        QCOMPARE(Translations::install(*QCoreApplication::instance(), Translations::chosenLocale()),
                 m_language);
    }

    void speaksTheLanguageOfItsEnvironment()
    {
        const TsFile ts(QStringLiteral(VANTOREL_TS_DIR) + u"/vantorel_"_s + m_language + u".ts"_s);
        QVERIFY(!ts.isEmpty());
        Simulation simulation;
        QVERIFY2(simulation.isStarted(), qPrintable(simulation.startRun().errorOutput));
        // Set just for the call of forThisSystem(), which is to find the simulation's tools, and
        // removed at once so that later code doesn't inherit it.
        qputenv("VANTOREL_TOOLS_DIR", simulation.folder().toLocal8Bit());
        PlatformTools platform = PlatformTools::forThisSystem();
        qunsetenv("VANTOREL_TOOLS_DIR");
        platform.credentialService = u"com.brindlewick.vantorel.tests.languages"_s;
        UpdateConnection connection = UpdateConnection::forThisRelease();
        connection.versionURL = QUrl(u"https://127.0.0.1:9/software/vantorel/version.json"_s);

        AppDelegate delegate(platform, connection);
        ServerController& controller = delegate.controller();
        controller.setUsername(simulation.user());
        controller.setPassword(simulation.password());
        ContentView view(controller, delegate.updateChecker(), delegate.shell());
        view.show();
        const auto label = [&view](const QString& name) { return view.findChild<QLabel*>(name)->text(); };
        StatusAnnouncer announcer;

        // The status, and the figures with their plural forms.
        QTRY_COMPARE_WITH_TIMEOUT(controller.status(), ServerStatus::running, settle());
        // The first status the announcer sees is only a starting point and yields no text; the
        // stop at the end of the test needs it to count as a change.
        QVERIFY(!announcer.statusChecked(ServerStatus::running, QDateTime::currentDateTime()));
        const QString running = ts.text(u"StatusPresentation"_s, u"Running"_s);
        QCOMPARE(label(u"statusLabel"_s), running);
        const QJsonArray clients = simulation.state().value(u"clients"_s).toArray();
        const int databases = int(simulation.state().value(u"databases"_s).toArray().size());
        const QString databasesText =
            ts.plural(m_language, u"StatusPresentation"_s, u"%n hosted databases"_s, databases);
        QTRY_COMPARE_WITH_TIMEOUT(label(u"databasesFigure"_s), databasesText, settle());
        QTRY_COMPARE_WITH_TIMEOUT(
            label(u"clientsFigure"_s),
            ts.plural(m_language, u"StatusPresentation"_s, u"%n connected clients"_s, int(clients.size())),
            settle());
        // Clients leave until two, one and none are left.
        for (qsizetype left = clients.size() - 1; left >= 0; --left) {
            // left is both the index of the client to go and the number that remain: with five
            // clients the first round removes index 4 and leaves 4. The variant turns an id stored
            // as a number into text, where QJsonValue::toString() would give an empty one.
            const QString id = clients.at(left).toObject().value(u"id"_s).toVariant().toString();
            QCOMPARE(simulation
                         .fmsadmin(QStringList{u"DISCONNECT"_s, u"CLIENT"_s, id, u"-y"_s} +
                                   simulation.credentials())
                         .exitCode,
                     0);
            // Two, one and none cover the plural, the singular and zero, which French counts as
            // singular; larger numbers would repeat the plural.
            if (left > 2)
                continue;
            controller.refreshStatus();
            QTRY_COMPARE_WITH_TIMEOUT(
                label(u"clientsFigure"_s),
                ts.plural(m_language, u"StatusPresentation"_s, u"%n connected clients"_s, int(left)),
                settle());
            // The tray's tooltip says the same.
            QCOMPARE(trayToolTip(statusLabel(controller.status()), u"vm"_s, controller.clientCount(),
                                 controller.databaseCount()),
                     ts.text(u"TrayTexts"_s, u"%1 on %2"_s).arg(running, u"vm"_s) + u" · "_s +
                         ts.plural(m_language, u"TrayTexts"_s, u"%n connected clients"_s, int(left)) +
                         u" · "_s +
                         ts.plural(m_language, u"TrayTexts"_s, u"%n hosted databases"_s, databases));
        }

        // Stop asks first, in the language; its log line and its notifications follow.
        view.commandButton(ServerCommand::stop)->click();
        QMessageBox* alert = view.confirmationAlert();
        QVERIFY(alert);
        QCOMPARE(alert->text(), ts.text(u"PendingAction"_s, u"Stop FileMaker Server?"_s));
        QCOMPARE(alert->findChild<QPushButton*>(u"destructiveButton"_s)->text(),
                 ts.text(u"PendingAction"_s, u"Stop"_s));
        // Pressed after its texts are read, since the alert may be gone afterwards.
        alert->findChild<QPushButton*>(u"destructiveButton"_s)->click();
        QTRY_COMPARE_WITH_TIMEOUT(controller.status(), ServerStatus::stopped, settle());
        QCOMPARE(controller.logStatus(), LogStatus::success);
        // The command itself stays as typed in each language; only the exit code after it is
        // translated, here with 0 filled in and in parentheses.
        QVERIFY2(controller.log().startsWith(u"$ fmsadmin STOP SERVER"_s), qPrintable(controller.log()));
        QVERIFY2(controller.log().endsWith(u'(' + ts.text(u"CommandLine"_s, u"exit code %1"_s).arg(0) + u')'),
                 qPrintable(controller.log()));
        QCOMPARE(label(u"statusLabel"_s), ts.text(u"StatusPresentation"_s, u"Stopped"_s));
        // Two translations in one: the command's name, looked up on its own, fills %1 of the
        // sentence.
        QCOMPARE(commandOutcomeText(OwnCommand::stopServer, 0, {}),
                 ts.text(u"StatusAnnouncer"_s, u"%1: done."_s)
                     .arg(ts.text(u"OwnCommand"_s, u"Stop Database Server"_s)));
        // The same announcer saw the server running at the start, so stopped is now a change and
        // yields a text.
        QCOMPARE(announcer.statusChecked(ServerStatus::stopped, QDateTime::currentDateTime()),
                 std::optional(ts.text(u"StatusAnnouncer"_s, u"FileMaker Server stopped"_s)));

        controller.setPassword({}); // leave no item in the test keyring
        // Asks for the saving now instead of leaving it for later; the wait below lets it end
        // before the delegate is destroyed.
        controller.savePasswordNow();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isSavingPassword(), TestSupport::scaledTimeout(10000));
    }
};

// The order counts: the names and the temporary folder decide where QSettings writes, so both come
// before the first setting, and that setting is stored before the test builds the program.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"BrindlewickTests"_s);
    QCoreApplication::setApplicationName(u"VantorelLanguages"_s);
    QTemporaryDir settings;
    TestSupport::useTemporarySettings(settings);
    QSettings().setValue(u"autoCheckForUpdatesOnLaunch"_s, false);
    TestLanguagesSimulated test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages_simulated.moc"
