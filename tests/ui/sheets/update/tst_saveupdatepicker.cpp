// The real destination dialog for a downloaded update, on the offscreen platform.
#include "SaveUpdatePicker.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace Qt::StringLiterals;

class TestSaveUpdatePicker : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The dialog remembers its last folder in the settings: keep the user's own out of reach.
    void initTestCase() { TestSupport::useTemporarySettings(m_settings); }
    void init() { m_answer.reset(); }
    void cleanup();
    void offersTheSuggestedNameWithoutBlocking();
    void answers_data();
    void answers();

private:
    QPointer<QFileDialog> open(const QString& folder);

    QTemporaryDir m_settings;
    std::optional<QString> m_answer;
    QPointer<QFileDialog> m_dialog;
};

QPointer<QFileDialog> TestSaveUpdatePicker::open(const QString& folder)
{
    m_dialog = SaveUpdatePicker::ask(u"Save Update"_s, u"Vantorel-1.4.0.dmg"_s, folder,
                                     [this](const QString& path) { m_answer = path; });
    return m_dialog;
}

void TestSaveUpdatePicker::cleanup()
{
    if (m_dialog)
        m_dialog->close();
    QTRY_VERIFY(!m_dialog); // it deletes itself once closed
}

void TestSaveUpdatePicker::offersTheSuggestedNameWithoutBlocking()
{
    QTemporaryDir folder;
    const QPointer<QFileDialog> dialog = open(folder.path());
    // ask() has returned: the dialog is up, free-standing and not modal.
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowModality(), Qt::NonModal);
    QVERIFY(!dialog->parentWidget());
    QCOMPARE(dialog->windowTitle(), u"Save Update"_s);
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QVERIFY(!dialog->testOption(QFileDialog::ReadOnly)); // new folders may be created
    QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
    const auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    QVERIFY(name);
    QCOMPARE(name->text(), u"Vantorel-1.4.0.dmg"_s);
    QVERIFY(!m_answer);
}

void TestSaveUpdatePicker::answers_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("saved") << true;
    QTest::newRow("cancelled") << false;
}

void TestSaveUpdatePicker::answers()
{
    QFETCH(bool, accept);
    QTemporaryDir folder;
    const QPointer<QFileDialog> dialog = open(folder.path());
    QVERIFY(dialog);
    // What the user does: Return on the proposed name, or Escape.
    auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    QVERIFY(name);
    QTest::keyClick(name, accept ? Qt::Key_Return : Qt::Key_Escape);
    QTRY_VERIFY(m_answer);
    QCOMPARE(*m_answer, accept ? QDir(folder.path()).filePath(u"Vantorel-1.4.0.dmg"_s) : QString());
}

QTEST_MAIN(TestSaveUpdatePicker)
#include "tst_saveupdatepicker.moc"
