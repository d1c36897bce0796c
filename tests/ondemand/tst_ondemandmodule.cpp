/*
 * Runs a probe program once per faulty placement of the on-demand module and reads its standard
 * output. Each data row pairs a probe with the reason its messages must give. The credential,
 * certificate and update lines must each carry the common message, that reason and the advice to
 * reinstall.
 */
#include "TestSupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

class OnDemandModuleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each user of the module reports what is wrong with it, in its own place, and the program goes on.
    void everyUserSaysWhatIsMissing_data()
    {
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no module") << u"ondemandprobe_missing"_s << u"libvantorel-ondemand.so is missing"_s;
        // The folder is part of the expected text, so the message must name the file that was
        // actually found.
        QTest::newRow("another build's module")
            << u"ondemandprobe_foreign"_s
            << u"foreign/libvantorel-ondemand.so belongs to another version of Vantorel"_s;
    }

    void everyUserSaysWhatIsMissing()
    {
        QFETCH(QString, probe);
        QFETCH(QString, reason);
        QProcess process;
        process.start(QCoreApplication::applicationDirPath() + u'/' + probe, {});
        QVERIFY(process.waitForFinished(TestSupport::scaledTimeout(20000)));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // The probe exits with 1 if its answers are not all in after five seconds, so 0 also means
        // that none was left out.
        QCOMPARE(process.exitCode(), 0);

        const QStringList lines =
            QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        const QString message =
            u"The part of Vantorel that reaches the keyring and the network could not be loaded"_s;
        // Looked up by prefix, not by position, because the credential and update answers arrive
        // through callbacks and may come in either order.
        for (const QString& user : {u"credential unreadable "_s, u"certificate "_s, u"update "_s}) {
            const auto line = std::find_if(lines.begin(), lines.end(),
                                           [&](const QString& text) { return text.startsWith(user); });
            QVERIFY2(line != lines.end(), qPrintable(user + u"missing from: "_s + lines.join(u" | "_s)));
            QVERIFY2(line->contains(message) && line->contains(reason) &&
                         line->endsWith(u"Reinstall Vantorel."_s),
                     qPrintable(*line));
        }
    }
};

QTEST_GUILESS_MAIN(OnDemandModuleTest)
#include "tst_ondemandmodule.moc"
