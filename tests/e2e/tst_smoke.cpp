// Starts the real program on a virtual screen against the simulated server, finds its window,
// closes it as a window manager would, and checks that the program exits cleanly and leaves
// nothing running.

#include "Simulation.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

// A connection to the X server the program shows its window on.
class Display {
public:
    Display()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
    }
    ~Display() { xcb_disconnect(m_connection); }
    bool isOpen() const { return !xcb_connection_has_error(m_connection); }

    // The top-level window whose class names the program.
    std::optional<xcb_window_t> findWindow(const QByteArray& className)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root), nullptr), &free);
        if (!tree)
            return std::nullopt;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            if (classOf(children[i]).toLower().contains(className))
                return children[i];
        }
        return std::nullopt;
    }

    // What a window manager sends when the user clicks the close button.
    void requestClose(xcb_window_t window)
    {
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, false, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(m_connection);
    }

private:
    xcb_atom_t atom(const char* name)
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(
                m_connection, xcb_intern_atom(m_connection, false, uint16_t(strlen(name)), name), nullptr),
            &free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QByteArray classOf(xcb_window_t window)
    {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
            xcb_get_property_reply(
                m_connection,
                xcb_get_property(m_connection, false, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
                nullptr),
            &free);
        if (!reply)
            return {};
        return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    }

    xcb_connection_t* m_connection;
};

// The processes of this test's run of the program: it and whatever it started, which inherit the
// mark in their environment. Another run of the same build elsewhere on the machine carries none.
QList<qint64> markedProcesses(const QByteArray& mark)
{
    QList<qint64> pids;
    for (const QString& entry : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        QFile environment(u"/proc/"_s + entry + u"/environ"_s);
        if (numeric && environment.open(QIODevice::ReadOnly) &&
            environment.readAll().split('\0').contains(mark))
            pids << pid;
    }
    return pids;
}

} // namespace

class TestSmoke : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsShowsAndQuitsCleanly()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs a display: run under xvfb-run");
        Display display;
        QVERIFY(display.isOpen());

        Simulation simulation;
        QVERIFY2(simulation.isStarted(), qPrintable(simulation.startRun().errorOutput));
        const QStringList before = simulation.ownProcesses();

        QTemporaryDir profile;
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"VANTOREL_TOOLS_DIR"_s, simulation.folder());
        env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        env.insert(u"XDG_CONFIG_HOME"_s, profile.path());
        const QString markValue = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QByteArray mark = "VANTOREL_SMOKE_RUN=" + markValue.toLatin1();
        env.insert(u"VANTOREL_SMOKE_RUN"_s, markValue);
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(VANTOREL_PROGRAM), {});
        QVERIFY(program.waitForStarted());

        std::optional<xcb_window_t> window;
        QElapsedTimer clock;
        clock.start();
        while (!window && clock.elapsed() < TestSupport::scaledTimeout(20000)) {
            QTest::qWait(100);
            window = display.findWindow("vantorel");
        }
        QVERIFY2(window, "the program showed no window");
        QVERIFY(markedProcesses(mark).contains(program.processId()));
        QTest::qWait(TestSupport::scaledTimeout(1500)); // let the first refreshes run

        display.requestClose(*window);
        QVERIFY(program.waitForFinished(TestSupport::scaledTimeout(10000)));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        QCOMPARE(markedProcesses(mark), QList<qint64>());
        // The program's tool runs are gone too: only the simulation's own processes remain.
        QCOMPARE(simulation.ownProcesses(), before);
    }
};

QTEST_GUILESS_MAIN(TestSmoke)
#include "tst_smoke.moc"
