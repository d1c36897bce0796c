// The signals a long-running program is sent from outside: ending it as a quit would, and the
// heap statistics that a soak run reads.

#include "ProcessSignals.h"

#include <QApplication>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

qulonglong inUse(const QByteArray& line)
{
    const QList<QByteArray> words = line.trimmed().split(' ');
    return words.size() >= 3 && words.at(1) == "in-use" ? words.at(2).toULongLong() : 0;
}

} // namespace

class TestProcessSignals : public QObject {
    Q_OBJECT

private:
    // AddressSanitizer brings an allocator of its own, whose blocks glibc's statistics never see.
    static void skipWhereMallocIsReplaced()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator is not counted by glibc's statistics");
#endif
    }

private Q_SLOTS:
    void terminationQuitsTheEventLoop_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void terminationQuitsTheEventLoop()
    {
        QFETCH(int, number);
        ProcessSignals signalHandling;
        QTimer::singleShot(0, [number] { ::raise(number); });
        // Were the signal not handled, the test would die here; were it not turned into a quit,
        // the loop would run until the guard.
        QTimer::singleShot(20000, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void heapStatisticsCountAllocations()
    {
        skipWhereMallocIsReplaced();
        const qulonglong before = inUse(ProcessSignals::heapStatistics());
        QVERIFY(before > 0);
        constexpr size_t size = 8 * 1024 * 1024;
        char* block = static_cast<char*>(std::malloc(size));
        QVERIFY(block);
        std::memset(block, 1, size);
        const qulonglong during = inUse(ProcessSignals::heapStatistics());
        std::free(block);
        QVERIFY2(during >= before + size, qPrintable(QString::number(during - before)));
    }

    void userSignalWritesTheStatisticsToStandardError()
    {
        QTemporaryFile capture;
        QVERIFY(capture.open());
        const int saved = ::dup(STDERR_FILENO);
        ::dup2(capture.handle(), STDERR_FILENO);
        {
            ProcessSignals signalHandling;
            ::raise(SIGUSR1);
            QTest::qWait(0);
            QTRY_VERIFY(capture.size() > 0);
        }
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        capture.seek(0);
        const QByteArray line = capture.readAll();
        QVERIFY2(line.startsWith("heap: in-use ") && line.endsWith('\n'), line.constData());
        skipWhereMallocIsReplaced();
        QVERIFY(inUse(line) > 0);
    }

    void handlerLeavesErrnoAlone()
    {
        // Signals that come faster than they are handled fill the pipe, and the handler's write
        // fails: the code it interrupted must still find its own errno.
        ProcessSignals signalHandling;
        for (int i = 0; i < 70000; ++i) {
            errno = EDOM;
            ::raise(SIGUSR1);
            QCOMPARE(errno, EDOM);
        }
    }

    void statisticsRequestsBeforeAndAfterTheHandlerAreIgnored()
    {
        // Were either request to end the process, the test would die here.
        ProcessSignals::prepareAtStart();
        ::raise(SIGUSR1);
        {
            ProcessSignals signalHandling;
        }
        ::raise(SIGUSR1);
        struct sigaction current = {};
        QCOMPARE(::sigaction(SIGUSR1, nullptr, &current), 0);
        QVERIFY(current.sa_handler == SIG_IGN);
    }
};

QTEST_MAIN(TestProcessSignals)
#include "tst_processsignals.moc"
