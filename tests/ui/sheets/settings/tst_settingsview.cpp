// The settings sheet driven for real: every edit reaches the owning object and its store at once,
// the default path, the password field and its store, and where the focus rests.

#include "AppDelegate.h"
#include "Appearance.h"
#include "KeychainHelper.h"
#include "PasswordField.h"
#include "ServerController.h"
#include "SettingsView.h"
#include "TestSupport.h"
#include "UiStandIns.h"
#include "UpdateChecker.h"
#include "UpdateConnection.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Types `text` as key presses; unlike QTest::keyClicks, letters outside ASCII work too.
void type(QWidget* field, const QString& text)
{
    // The character travels as the text of the event while the key code stays unknown, so no
    // mapping from character to key is needed. The loop takes one UTF-16 unit at a time, so the
    // text should consist of characters such as "ë" that fit in one.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Why `widget` shows less than all of its text, or "" when it shows it whole: its own size is
// enough for its text, and no parent up to `sheet` cuts it off.
QString cutOff(QWidget* widget, QWidget* sheet)
{
    // A label that wraps needs its longest word on one line and all its lines.
    const auto* label = qobject_cast<QLabel*>(widget);
    const QSize needed = label && label->wordWrap()
                             ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
                             : widget->sizeHint();
    // Either dimension being short counts as cut off, and the returned text gives the needed size
    // before the actual one, so a failed check shows how much is missing.
    if (needed.width() > widget->width() || needed.height() > widget->height())
        return u"needs %1×%2, has %3×%4"_s.arg(needed.width())
            .arg(needed.height())
            .arg(widget->width())
            .arg(widget->height());
    // `area` is kept in the coordinates of the parent being tested. geometry() already is relative
    // to the first parent, and moving by the parent's position leads to the next: a widget at (10,
    // 5) in a parent at (20, 30) lies at (30, 35) one level up.
    QRect area = widget->geometry();
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (!parent->rect().contains(area))
            return u"outside "_s + QLatin1StringView(parent->metaObject()->className()) + u' ' +
                   parent->objectName();
        // Leaves only after the sheet's own rectangle has been tested. The position of the sheet
        // on the screen plays no part.
        if (parent == sheet)
            break;
        area.translate(parent->pos());
    }
    return {};
}

// A new QSettings object sees at once what other objects in the process have set, so tests can
// compare directly after an edit. A key that is missing gives an invalid QVariant, which reads as
// an empty string or as false.
QVariant stored(const QString& key)
{
    return QSettings().value(key);
}

// The sheet over a window, on stand-in tools; `fmsadminCandidates` replaces the places where
// fmsadmin is looked for when no path is stored.
struct Sheet {
    // Has to be declared before `delegate`, which is built from it in the initialiser list;
    // `controller` in turn refers to an object that the delegate owns.
    UiStandIns standIns;
    std::unique_ptr<AppDelegate> delegate;
    ServerController& controller;
    QWidget window;
    SettingsView* view = nullptr;

    explicit Sheet(const QStringList& fmsadminCandidates = {})
        : delegate(delegateOn(standIns, fmsadminCandidates))
        , controller(delegate->controller())
    {
        window.resize(480, 600);
        window.show();
        open();
    }

    // Static because it runs in the initialiser list, before the other members exist. Without
    // candidates the usual delegate will do; otherwise the tools are copied and changed before the
    // delegate is built, as it takes them when constructed.
    static std::unique_ptr<AppDelegate> delegateOn(const UiStandIns& standIns, const QStringList& candidates)
    {
        if (candidates.isEmpty())
            return standIns.makeDelegate();
        PlatformTools tools = standIns.platform();
        tools.fmsadminCandidates = candidates;
        UpdateConnection connection = UpdateConnection::forThisRelease();
        // Keeps the update check on the local machine.
        connection.versionURL = QUrl(u"https://127.0.0.1:9/software/vantorel/version.json"_s);
        return std::make_unique<AppDelegate>(tools, connection);
    }

    // Builds a new sheet on each call and lets `view` point to it. A test can close the sheet and
    // call this again to see which state survives; pointers found in the earlier sheet should not
    // be used after that.
    void open()
    {
        view = new SettingsView(controller, delegate->updateChecker(), delegate->shell(), &window);
        view->open();
    }

    // Ends the program when no child has that name and type, so callers can use the result without
    // a null check.
    template <typename T> T* find(const QString& name) const
    {
        T* widget = view->findChild<T*>(name);
        if (!widget)
            qFatal("no %s", qPrintable(name));
        return widget;
    }

    // Clicks the tab as a user would instead of setting the current index, so the focus moves as
    // it does in real use. The indexes are 0 General, 1 Server, 2 Options and 3 Health.
    void showTab(int index) const
    {
        QTabBar* bar = view->tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    // Types `text` one key at a time, checking after each key that `check` holds for what has been
    // typed so far.
    template <typename Check>
    static void typeCheckingEachKey(QWidget* field, const QString& text, Check check)
    {
        // Typing "pw" runs the check twice, with "p" and then with "pw". The whole typed text is
        // compared, so the field has to be empty before the first key.
        for (int i = 0; i < text.size(); ++i) {
            type(field, text.mid(i, 1));
            check(text.left(i + 1));
        }
    }
};

} // namespace

class TestSettingsView : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;

private Q_SLOTS:
    void initTestCase() { useTestApplicationSettings(m_settingsDir); }
    void init() { resetTestSettings(); }

    void showsTheFourTabs()
    {
        Sheet sheet;
        QVERIFY(sheet.view->width() >= 480 && sheet.view->height() >= 380);
        // Equal minimum and maximum sizes are how a fixed size shows in Qt.
        QCOMPARE(sheet.view->minimumSize(), sheet.view->maximumSize()); // not resizable by hand
        QTabWidget* tabs = sheet.view->tabs();
        QCOMPARE(tabs->count(), 4);
        QCOMPARE((QStringList{tabs->tabText(0), tabs->tabText(1), tabs->tabText(2), tabs->tabText(3)}),
                 (QStringList{u"General"_s, u"Server"_s, u"Options"_s, u"Health"_s}));
        QCOMPARE(tabs->currentIndex(), 0);
        QComboBox* appearance = sheet.find<QComboBox>(u"appearanceMenu"_s);
        QCOMPARE((QStringList{appearance->itemText(0), appearance->itemText(1), appearance->itemText(2)}),
                 (QStringList{u"Light"_s, u"Dark"_s, u"System"_s}));
        QCOMPARE(sheet.find<QCheckBox>(u"forceDisconnectBox"_s)->text(),
                 u"Force disconnect clients immediately when stopping or restarting"_s);

        // The store named is the one that really holds the password.
        const QString notice = sheet.find<QLabel>(u"storeNotice"_s)->text();
        QCOMPARE(notice, u"Stored securely in the "_s + KeychainHelper::storeName() + u'.');
#ifdef Q_OS_MACOS
        QCOMPARE(notice, u"Stored securely in the macOS Keychain."_s);
#else
        QVERIFY(!notice.contains(u"macOS"_s));
#endif
    }

    void writesEachKeystrokeThrough()
    {
        Sheet sheet;
        sheet.showTab(1);
        QLineEdit* path = sheet.find<QLineEdit>(u"pathField"_s);
        // The field starts out with a path in it. It is emptied first, so that its content equals
        // the typed text after each key.
        path->clear();
        Sheet::typeCheckingEachKey(path, u"/opt/fms"_s, [&](const QString& typed) {
            QCOMPARE(sheet.controller.fmsadminPath(), typed);
            QCOMPARE(stored(u"fmsadminPath"_s).toString(), typed);
        });
        // The "ë" shows that text outside ASCII survives the way into the settings.
        Sheet::typeCheckingEachKey(
            sheet.find<QLineEdit>(u"usernameField"_s), u"zoë"_s,
            [&](const QString& typed) { QCOMPARE(stored(u"fmsadminUsername"_s).toString(), typed); });
        // The password is compared with the controller's value only. Its store is written later,
        // and the tests with a Secret Service cover that.
        Sheet::typeCheckingEachKey(
            sheet.find<QLineEdit>(u"passwordField"_s), u"pw"_s,
            [&](const QString& typed) { QCOMPARE(sheet.controller.password(), typed); });
        QVERIFY(!QSettings().allKeys().join(u' ').contains(u"pw"_s)); // never in the settings file

        sheet.showTab(2);
        QCheckBox* force = sheet.find<QCheckBox>(u"forceDisconnectBox"_s);
        // The box starts unticked after the settings were reset, so one click has to store true.
        force->click();
        QCOMPARE(stored(u"forceDisconnect"_s).toBool(), true);
        QPlainTextEdit* message = sheet.find<QPlainTextEdit>(u"disconnectMessageEditor"_s);
        Sheet::typeCheckingEachKey(message, u"Back at 9"_s, [&](const QString& typed) {
            QCOMPARE(stored(u"disconnectMessage"_s).toString(), typed);
        });

        // Changes made elsewhere show in the open sheet.
        sheet.controller.setUsername(u"admin"_s);
        QCOMPARE(sheet.find<QLineEdit>(u"usernameField"_s)->text(), u"admin"_s);
        sheet.controller.setDisconnectMessage(u"Bye"_s);
        // The editor takes over the new text without writing back something else: the next line
        // finds the same text in the settings.
        QCOMPARE(message->toPlainText(), u"Bye"_s);
        QCOMPARE(stored(u"disconnectMessage"_s).toString(), u"Bye"_s);
    }

    void useAlwaysAssignsTheDefaultPath()
    {
        Sheet sheet;
        sheet.showTab(1);
        const QString defaultPath = sheet.controller.tools().defaultFmsadminPath();
        QCOMPARE(sheet.find<QLabel>(u"defaultPathLabel"_s)->text(), u"Default: "_s + defaultPath);
        // Sets a different path first, so that the click on Use has something to change.
        sheet.controller.setFmsadminPath(u"/elsewhere/fmsadmin"_s);
        QPushButton* use = sheet.find<QPushButton>(u"useDefaultButton"_s);
        QCOMPARE(use->text(), u"Use"_s);
        use->click();
        QCOMPARE(sheet.find<QLineEdit>(u"pathField"_s)->text(), defaultPath);
        QCOMPARE(stored(u"fmsadminPath"_s).toString(), defaultPath);

        // Already the default: it is assigned and stored all the same.
        QSettings().remove(u"fmsadminPath"_s);
        // The stored value was just removed and the controller's path already is the default. Only
        // a real assignment can emit the signal and bring the key back, so this fails if an
        // unchanged path is skipped.
        QSignalSpy assigned(&sheet.controller, &ServerController::fmsadminPathChanged);
        use->click();
        QCOMPARE(assigned.size(), 1);
        QCOMPARE(stored(u"fmsadminPath"_s).toString(), defaultPath);
    }

    void eyeButtonShowsThePasswordUntilTheSheetCloses()
    {
        Sheet sheet;
        // Set through the controller and not typed, so the field has to pick it up from there.
        sheet.controller.setPassword(u"s3cret"_s);
        sheet.showTab(1);
        auto* field = sheet.find<PasswordField>(u"passwordField"_s);
        QCOMPARE(field->text(), u"s3cret"_s);
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        // The button is found by the action it triggers, because the field may contain more than
        // one tool button.
        QToolButton* eye = nullptr;
        for (QToolButton* button : field->findChildren<QToolButton*>()) {
            if (button->defaultAction() == field->visibilityAction())
                eye = button;
        }
        QVERIFY(eye);
        QCOMPARE(field->visibilityAction()->text(), u"Show password"_s);
        QTest::mouseClick(eye, Qt::LeftButton);
        QCOMPARE(field->echoMode(), QLineEdit::Normal);
        QCOMPARE(field->visibilityAction()->text(), u"Hide password"_s);
        // Showing the password changes only how it is drawn; the value must be the same as before
        // the click.
        QCOMPARE(sheet.controller.password(), u"s3cret"_s);

        sheet.find<QPushButton>(u"doneButton"_s)->click();
        QTRY_VERIFY(!sheet.view->isVisible());
        // A second sheet on the same controller. Whether the password is shown belongs to the
        // sheet, so the new field has to start hidden.
        sheet.open();
        QCOMPARE(sheet.find<PasswordField>(u"passwordField"_s)->echoMode(), QLineEdit::Password);
    }

    void eyeButtonIsReachableWithTab()
    {
        Sheet sheet;
        // The test reads the application's focus widget, which is null unless one of its windows
        // is active.
        QVERIFY(QTest::qWaitForWindowActive(sheet.view));
        sheet.showTab(1);
        auto* field = sheet.find<PasswordField>(u"passwordField"_s);
        field->setFocus(Qt::TabFocusReason);
        // Walks the keyboard path: Tab from the field to the button, Space to press it, Shift+Tab
        // back to the field. The accessible name is read before and after Space, because it has to
        // follow what the button will do next.
        QTest::keyClick(field, Qt::Key_Tab);
        auto* eye = qobject_cast<QToolButton*>(QApplication::focusWidget());
        QVERIFY(eye);
        QCOMPARE(eye->defaultAction(), field->visibilityAction());
        QCOMPARE(accessibleNameOf(eye), u"Show password"_s);
        QTest::keyClick(eye, Qt::Key_Space);
        QVERIFY(field->isPasswordVisible());
        QCOMPARE(accessibleNameOf(eye), u"Hide password"_s);
        QTest::keyClick(eye, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), field);
    }

    void clearingThePasswordRemovesTheStoredItem()
    {
        // Without a Secret Service the test is skipped on a developer's machine but fails where a
        // keyring is required, so it cannot drop out there unnoticed.
        if (!TestSupport::secretServiceAvailable()) {
            if (TestSupport::keyringRequired())
                QFAIL("no Secret Service answers, but CI always starts one");
            QSKIP("no Secret Service on this session bus");
        }
        Sheet sheet;
        sheet.showTab(1);
        // Reading the store back needs the same service name the controller saves under, so it is
        // taken from the controller's tools.
        const QString service = sheet.controller.tools().credentialService;
        sheet.controller.setPassword({}); // whatever an earlier test left in the store
        auto* field = sheet.find<QLineEdit>(u"passwordField"_s);
        QCOMPARE(field->text(), QString());
        type(field, u"pässwort"_s);
        // Saving runs in the background. The wait works only if isSavingPassword() is already true
        // when the last key returns; otherwise it would end before anything was stored.
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.controller.isSavingPassword(), TestSupport::scaledTimeout(10000));
        QCOMPARE(TestSupport::storedPassword(service, u"default"_s), u"pässwort"_s);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        // The controller has the empty value at once, while the store follows after the wait
        // below.
        QCOMPARE(sheet.controller.password(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.controller.isSavingPassword(), TestSupport::scaledTimeout(10000));
        QCOMPARE(TestSupport::storedPassword(service, u"default"_s), QString());
    }

    void typingNeverWaitsForTheStore()
    {
        if (!TestSupport::secretServiceAvailable()) {
            if (TestSupport::keyringRequired())
                QFAIL("no Secret Service answers, but CI always starts one");
            QSKIP("no Secret Service on this session bus");
        }
        Sheet sheet;
        sheet.showTab(1);
        const QString service = sheet.controller.tools().credentialService;
        auto* field = sheet.find<QLineEdit>(u"passwordField"_s);
        field->setFocus();
        // A wait for the store inside a keystroke would let this run; a store that prompts would
        // take the keyboard meanwhile and keys would be lost.
        bool otherEventRan = false;
        // A zero timer fires the first time events are processed. The keys are delivered directly
        // to the field, so the flag stays false unless handling a key starts an event loop of its
        // own.
        QTimer::singleShot(0, this, [&] { otherEventRan = true; });
        type(field, u"abc"_s);
        QVERIFY(!otherEventRan);
        QCOMPARE(field->text(), u"abc"_s);
        QCOMPARE(sheet.controller.password(), u"abc"_s);

        // Closing the sheet hands what is typed to the store.
        QSignalSpy saved(&sheet.controller, &ServerController::passwordSaveFinished);
        sheet.find<QPushButton>(u"doneButton"_s)->click();
        QVERIFY(saved.wait(TestSupport::scaledTimeout(10000)));
        QCOMPARE(TestSupport::storedPassword(service, u"default"_s), u"abc"_s);
        // Puts an empty password in place of "abc", so that the typed one does not stay behind in
        // the store.
        TestSupport::storePassword({}, service, u"default"_s);
    }

    void saysWhenTheSettingsCannotBeSaved()
    {
        QTemporaryDir unwritable;
        // The settings would go into a folder below a plain file, which even root cannot make.
        TestSupport::writeScript(unwritable.path(), u"file"_s, {});
        // setPath() affects only QSettings objects made afterwards, so it has to come before the
        // sheet. Both formats are redirected, which covers the settings whichever of the two is in
        // use.
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, unwritable.filePath(u"file"_s));
        {
            // The inner block destroys this sheet before the settings go back to a writable place.
            Sheet sheet;
            QLabel* notice = sheet.find<QLabel>(u"settingsNotice"_s);
            QVERIFY(notice->isVisible());
            QCOMPARE(notice->text(),
                     u"These settings cannot be saved, so changes last only until the program quits."_s);
            // Once for the sheet, whichever tab is shown.
            sheet.showTab(1);
            // The search covers all tabs of the sheet, so a notice repeated on each page would be
            // counted here.
            QCOMPARE(sheet.view->findChildren<QLabel*>(u"settingsNotice"_s).size(), 1);
            QVERIFY(notice->isVisible());
        }
        // Goes back to the test's own folder. Without this the settings of the tests that run
        // after this one could not be saved either.
        TestSupport::useTemporarySettings(m_settingsDir);
        Sheet writable;
        QVERIFY(!writable.find<QLabel>(u"settingsNotice"_s)->isVisible());
    }

    void serverTabLeavesNoFieldFocused()
    {
        Sheet sheet;
        QVERIFY(QTest::qWaitForWindowActive(sheet.view));
        QLineEdit* path = sheet.find<QLineEdit>(u"pathField"_s);
        // With an empty path the check for selected text below would hold whatever the sheet does.
        QVERIFY(!path->text().isEmpty());
        // The first round covers a tab shown for the first time, the second one a tab that was
        // left with its path field focused and selected.
        for (int round = 0; round < 2; ++round) {
            sheet.showTab(1);
            QTRY_VERIFY(path->isVisible());
            QWidget* focus = QApplication::focusWidget();
            // The focus widget may be null; qobject_cast then gives null too, and the check holds.
            QVERIFY(!qobject_cast<QLineEdit*>(focus));
            QVERIFY(!path->hasSelectedText());
            // Leave a field focused with its text selected, then come back.
            path->setFocus(Qt::TabFocusReason);
            path->selectAll();
            sheet.showTab(0);
        }
    }

    void generalTabEditsTheDelegateAndTheChecker()
    {
        Sheet sheet;
        QComboBox* appearance = sheet.find<QComboBox>(u"appearanceMenu"_s);
        QCOMPARE(appearance->currentText(), u"System"_s);
        appearance->setFocus();
        // Emitted by hand because setting the index from code does not send this signal. Index 1
        // is Dark in the order Light, Dark, System.
        appearance->activated(1); // as when the user picks "Dark"
        QCOMPARE(sheet.delegate->appearance(), AppAppearance::dark);
        QCOMPARE(stored(u"appAppearance"_s).toString(), u"dark"_s);
        // Changed on the delegate this time, and the menu has to follow without being touched.
        sheet.delegate->setAppearance(AppAppearance::system);
        QCOMPARE(appearance->currentText(), u"System"_s);

        QCheckBox* autoCheck = sheet.find<QCheckBox>(u"autoCheckBox"_s);
        QCOMPARE(autoCheck->isChecked(), sheet.delegate->updateChecker().autoCheckOnLaunch());
        // The starting value is read and not assumed, so the checks hold whichever default the
        // option has.
        const bool before = autoCheck->isChecked();
        autoCheck->click();
        QCOMPARE(sheet.delegate->updateChecker().autoCheckOnLaunch(), !before);
        QCOMPARE(stored(u"autoCheckForUpdatesOnLaunch"_s).toBool(), !before);
    }

    // Each box is tried with a click and with the accessibility toggle, because both have to reach
    // the store. `key` is where the value is kept, and `tab` is the page to show before the box
    // can be used.
    void checkboxesStoreEveryChange_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accessibly");
        QTest::newRow("update check, clicked")
            << 0 << u"autoCheckBox"_s << u"autoCheckForUpdatesOnLaunch"_s << false;
        QTest::newRow("update check, accessibility toggle")
            << 0 << u"autoCheckBox"_s << u"autoCheckForUpdatesOnLaunch"_s << true;
        QTest::newRow("force disconnect, clicked")
            << 2 << u"forceDisconnectBox"_s << u"forceDisconnect"_s << false;
        QTest::newRow("force disconnect, accessibility toggle")
            << 2 << u"forceDisconnectBox"_s << u"forceDisconnect"_s << true;
    }
    void checkboxesStoreEveryChange()
    {
        QFETCH(int, tab);
        QFETCH(QString, box);
        QFETCH(QString, key);
        QFETCH(bool, accessibly);
        Sheet sheet;
        sheet.showTab(tab);
        QCheckBox* checkBox = sheet.find<QCheckBox>(box);
        // Both values are worked out once, before the first toggle. A box that starts unticked
        // gives {true, false}, so it is switched on and then off, and ends where it began.
        for (const bool expected : {!checkBox->isChecked(), checkBox->isChecked()}) {
            if (accessibly)
                toggleAccessibly(checkBox);
            else
                checkBox->click();
            QCOMPARE(checkBox->isChecked(), expected);
            QCOMPARE(stored(key).toBool(), expected);
        }

        // Changed from elsewhere: the box follows.
        const bool elsewhere = !checkBox->isChecked();
        // The two options have different owners: the controller holds the disconnect option, and
        // the update checker holds the other.
        if (box == u"forceDisconnectBox"_s)
            sheet.controller.setForceDisconnect(elsewhere);
        else
            sheet.delegate->updateChecker().setAutoCheckOnLaunch(elsewhere);
        QCOMPARE(checkBox->isChecked(), elsewhere);
        QCOMPARE(stored(key).toBool(), elsewhere);
    }

    void textsFitAtEveryFontSize_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("language");
        // German is the longest; Japanese needs its own font.
        for (const QString& language : {u"en"_s, u"de"_s, u"fr"_s, u"ja"_s}) {
            // Four languages in three sizes make twelve rows, with names such as "de 11 pt".
            for (const int points : {9, 11, 13})
                QTest::addRow("%s %d pt", qPrintable(language), points) << points << language;
        }
    }
    void textsFitAtEveryFontSize()
    {
        QFETCH(int, points);
        QFETCH(QString, language);
        // Declared before the sheet, so the language is in effect while the sheet builds its texts
        // and is still there when the sheet is destroyed.
        const TestSupport::Language texts(language);
        QVERIFY(texts.isLoaded());
        const QFont desktopFont = QApplication::font();
        QApplication::setFont(QFont(u"DejaVu Sans"_s, points));
        // A failing QVERIFY returns from the function early. The guard puts the font back in that
        // case too, so later tests do not inherit it.
        const auto restore = qScopeGuard([&] { QApplication::setFont(desktopFont); });
        // A default path longer than the Linux one, which lies under "FileMaker Server".
        QTemporaryDir installed;
        const QString longPath = installed.path() + u"/opt/FileMaker/FileMaker Server/Database Server/bin"_s;
        QVERIFY(QDir().mkpath(longPath));
        // Puts a file at the end of the long path, so that the candidate handed to the sheet
        // exists and can become the default.
        TestSupport::writeScript(longPath, u"fmsadmin"_s, u"exit 0\n"_s);
        Sheet sheet({longPath + u"/fmsadmin"_s});
        QVERIFY(QTest::qWaitForWindowExposed(sheet.view));
        const QString defaultLine = sheet.find<QLabel>(u"defaultPathLabel"_s)->text();
        // The end of the path must be part of the label's text; a shortened text would pass the
        // size check without showing the whole path.
        QVERIFY(defaultLine.endsWith(u"Database Server/bin/fmsadmin"_s));
        QVERIFY(sheet.view->width() >= 480 && sheet.view->height() >= 380);
        for (int tab = 0; tab < sheet.view->tabs()->count(); ++tab) {
            sheet.showTab(tab);
            QWidget* page = sheet.view->tabs()->widget(tab);
            QTRY_VERIFY(page->isVisible());
            // Changing the tab leaves layout requests in the event queue. They are delivered now,
            // because the sizes measured below would otherwise be those from before the new
            // layout.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // Goes through the whole sheet and not just the page, so texts outside the tabs are
            // measured with each tab as well.
            for (QWidget* widget : sheet.view->findChildren<QWidget*>()) {
                const auto* symbolOnly = qobject_cast<QToolButton*>(widget);
                const bool hasText =
                    qobject_cast<QLabel*>(widget) ||
                    (qobject_cast<QAbstractButton*>(widget) &&
                     !(symbolOnly && symbolOnly->toolButtonStyle() == Qt::ToolButtonIconOnly));
                // Hidden widgets have no settled size, and a widget in another window, such as a
                // tooltip or popup, is not bounded by the sheet.
                if (!hasText || !widget->isVisible() || widget->window() != sheet.view)
                    continue;
                // Reading the property serves labels and buttons alike, without a cast for each
                // class.
                const QString text = widget->property("text").toString();
                if (text.isEmpty())
                    continue;
                QVERIFY2(cutOff(widget, sheet.view).isEmpty(),
                         qPrintable(text + u": "_s + cutOff(widget, sheet.view)));
            }
        }
    }

    void returnPressesDone()
    {
        Sheet sheet;
        QVERIFY(QTest::qWaitForWindowActive(sheet.view));
        sheet.showTab(1);
        // The focus is in a text field on purpose: Return pressed there has to reach the Done
        // button and not end in the field.
        sheet.find<QLineEdit>(u"usernameField"_s)->setFocus();
        QTest::keyClick(sheet.find<QLineEdit>(u"usernameField"_s), Qt::Key_Return);
        QTRY_VERIFY(!sheet.view->isVisible());
        QCOMPARE(sheet.view->result(), int(QDialog::Accepted));
    }
};

// Runs the slots one after another in a single process, which is why changes to the font and to
// the settings path are undone inside the tests that make them.
QTEST_MAIN(TestSettingsView)
#include "tst_settingsview.moc"
