// Every text of the main window, its alerts and its sheets fits in every shipped language and at
// every font size a desktop uses: no label cut, no button text elided.

#include "AppDelegate.h"
#include "Appearance.h"
#include "ContentView.h"
#include "MainWindow.h"
#include "ServerController.h"
#include "SymbolWidgets.h"
#include "TestSupport.h"
#include "UiStandIns.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Why `widget`'s text does not fit inside `window`, or nothing when it does.
QString cutOff(QWidget* widget, QWidget* window)
{
    // A label that wraps needs its longest word on one line and all its lines.
    const auto* label = qobject_cast<QLabel*>(widget);
    const QSize needed = label && label->wordWrap()
                             ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
                             : widget->sizeHint();
    if (needed.width() > widget->width() || needed.height() > widget->height())
        return u"needs %1×%2, has %3×%4"_s.arg(needed.width())
            .arg(needed.height())
            .arg(widget->width())
            .arg(widget->height());
    QRect area = widget->geometry();
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (!parent->rect().contains(area))
            return u"outside "_s + QLatin1StringView(parent->metaObject()->className()) + u' ' +
                   parent->objectName();
        if (parent == window)
            break;
        area.translate(parent->pos());
    }
    return {};
}

// The texts of `window` that do not fit, each with the reason. Layouts settle after a text
// changes, so callers wait for the answer to become empty.
QStringList textsCutOff(QWidget* window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QStringList cut;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const auto* symbolOnly = qobject_cast<QToolButton*>(widget);
        const bool hasText = qobject_cast<QLabel*>(widget) ||
                             (qobject_cast<QAbstractButton*>(widget) &&
                              !(symbolOnly && symbolOnly->toolButtonStyle() == Qt::ToolButtonIconOnly));
        if (!hasText || !widget->isVisible() || widget->window() != window)
            continue;
        const QString text = widget->property("text").toString();
        if (text.isEmpty() || qobject_cast<SymbolButton*>(widget))
            continue;
        const QString reason = cutOff(widget, window);
        if (!reason.isEmpty())
            cut << text + u": "_s + reason;
    }
    return cut;
}

QWidget* openSheet(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

} // namespace

class TestTextsFit : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;

private Q_SLOTS:
    void initTestCase() { useTestApplicationSettings(m_settingsDir); }
    void init()
    {
        resetTestSettings();
        Appearance::apply(AppAppearance::light);
    }

    void everyWindowFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("points");
        for (const QString& language : {u"en"_s, u"de"_s, u"fr"_s, u"ja"_s}) {
            for (const int points : {9, 11, 13})
                QTest::addRow("%s %d pt", qPrintable(language), points) << language << points;
        }
    }
    void everyWindowFits()
    {
        QFETCH(QString, language);
        QFETCH(int, points);
        const TestSupport::Language texts(language);
        QVERIFY(texts.isLoaded());
        const QFont desktopFont = QApplication::font();
        QApplication::setFont(QFont(u"DejaVu Sans"_s, points));
        const auto restore = qScopeGuard([&] { QApplication::setFont(desktopFont); });

        UiStandIns standIns;
        std::unique_ptr<AppDelegate> delegate = standIns.makeDelegate();
        ServerController& controller = delegate->controller();
        controller.setUsername(u"admin"_s);
        // The real window, sized to its content as the program shows it.
        MainWindow window(*delegate);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ContentView& view = *window.findChild<ContentView*>();

        // The longest status words: the service offline, then running with its figures.
        standIns.setProcesses(ServerStatus::serviceOffline);
        controller.refreshStatus();
        QTRY_COMPARE(controller.status(), ServerStatus::serviceOffline);
        QTRY_VERIFY2(textsCutOff(&window).isEmpty(), qPrintable(textsCutOff(&window).join(u'\n')));
        standIns.setProcesses(ServerStatus::running);
        controller.refreshStatus();
        QTRY_COMPARE(controller.status(), ServerStatus::running);
        // The figures' words, not the short "Checking…" that stands in for them at first.
        QTRY_VERIFY(controller.clientCount() && controller.databaseCount());
        QTRY_VERIFY2(textsCutOff(&window).isEmpty(), qPrintable(textsCutOff(&window).join(u'\n')));
        // The README's pictures of the languages (scripts/screenshots-languages.sh).
        const QString pictures = qEnvironmentVariable("VANTOREL_LANGUAGE_SCREENSHOTS");
        const bool pictured = !pictures.isEmpty() && points == 11 && language != u"en"_s;
        if (pictured)
            QVERIFY(window.grab().save(pictures + u"/main-"_s + language + u".png"_s));

        // Each alert of the window.
        for (const ServerCommand command :
             {ServerCommand::stop, ServerCommand::restart, ServerCommand::stopService}) {
            standIns.setProcesses(ServerStatus::running);
            controller.refreshStatus();
            QTRY_VERIFY(view.commandButton(command)->isEnabled());
            view.commandButton(command)->click();
            QMessageBox* alert = view.confirmationAlert();
            QVERIFY(alert);
            QTRY_VERIFY(alert->isVisible());
            QTRY_VERIFY2(textsCutOff(alert).isEmpty(), qPrintable(textsCutOff(alert).join(u'\n')));
            alert->reject();
            QTRY_VERIFY(!view.confirmationAlert() || !view.confirmationAlert()->isVisible());
        }

        // Each sheet it opens.
        const QList<std::pair<QString, std::function<void(bool)>>> sheets{
            {u"clientListSheet"_s, [&](bool on) { view.setShowClientList(on); }},
            {u"databaseListSheet"_s, [&](bool on) { view.setShowDatabaseList(on); }},
            {u"processListSheet"_s, [&](bool on) { view.setShowProcessList(on); }},
            {u"eventLogSheet"_s, [&](bool on) { view.setShowEventLog(on); }},
            {u"scheduleListSheet"_s, [&](bool on) { view.setShowScheduleList(on); }},
            {u"settingsSheet"_s, [&](bool on) { controller.setShowSettings(on); }},
        };
        for (const auto& [name, show] : sheets) {
            show(true);
            QWidget* sheet = nullptr;
            QTRY_VERIFY((sheet = openSheet(name)));
            QVERIFY(QTest::qWaitForWindowExposed(sheet));
            QTRY_VERIFY2(textsCutOff(sheet).isEmpty(),
                         qPrintable(name + u":\n"_s + textsCutOff(sheet).join(u'\n')));
            if (pictured && name == u"settingsSheet"_s)
                QVERIFY(sheet->grab().save(pictures + u"/settings-"_s + language + u".png"_s));
            show(false);
            QTRY_VERIFY(!openSheet(name));
        }
    }
};

QTEST_MAIN(TestTextsFit)
#include "tst_textsfit.moc"
