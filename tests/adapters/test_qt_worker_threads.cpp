/*
 * Checks how QtWorkerThreads treats a pair of callables: the work has to run on a thread of its
 * own, and the completion on the thread that called Start once that thread processes events.
 * Semaphores let a test wait for the worker without processing events, and the QTRY macros then
 * run the event loop until the completion arrives. The case of a thread that cannot start is tried
 * in a forked child, which reports its outcome through its exit code.
 */
#include "ports/PlatformError.h"
#include "qt/QtWorkerThreads.h"

#include <QFile>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <atomic>

namespace {

// The address space this process uses now, in bytes (/proc/self/statm counts pages).
rlim_t AddressSpaceInUse() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    // The first field is the total program size in pages, so 1000 pages of 4096 bytes give
    // 4,096,000.
    return static_cast<rlim_t>(statm.readAll().split(' ').value(0).toULongLong()) * ::sysconf(_SC_PAGESIZE);
}

}  // namespace

class QtWorkerThreadsTest : public QObject {
    Q_OBJECT
private slots:
    // Run first, in a child whose address space has no room for a new thread's stack.
    void threadThatCannotStartIsAnError() {
#if defined(__SANITIZE_THREAD__)
        QSKIP("ThreadSanitizer cannot start threads in a child forked from a process with threads");
#endif
        // The limit set below holds for the whole process, so a child takes it and the test
        // process keeps its own room. The child leaves through _exit on every path, so it never
        // returns into the test framework.
        const pid_t child = ::fork();
        if (child == 0) {
            // The stack of the test framework's own thread, which did not come along, is kept for the next
            // thread: a thread that never ends takes it first.
            pthread_t holder;
            ::pthread_create(
                &holder, nullptr,
                [](void*) -> void* {
                    for (;;) ::pause();
                },
                nullptr);
            QtWorkerThreads threads;
            // Measured after the holder thread exists, so its stack is already counted. The 1 MiB
            // left over is less than the usual default thread stack of 8 MiB.
            const rlim_t limit = AddressSpaceInUse() + 1024 * 1024;
            const rlimit room{limit, limit};
            if (::setrlimit(RLIMIT_AS, &room) != 0) ::_exit(3);
            // Exit codes: 0 for the expected error text, 2 for another text, 1 when Start threw
            // nothing, 3 when the limit could not be set.
            try {
                threads.Start([] {}, [] {});
            } catch (const PlatformError& error) {
                ::_exit(error.Text() == QStringLiteral("Starting a worker thread: Resource temporarily unavailable")
                            ? 0
                            : 2);
            }
            ::_exit(1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // WEXITSTATUS means something only for a child that exited by itself, not for one ended by
        // a signal.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    void workRunsOnItsOwnThreadAndFinishesOnTheUserInterfaceThread() {
        QtWorkerThreads threads;
        QSemaphore workDone;
        // Written on the worker, hence atomic; the two below are touched only by the completion on
        // this thread.
        std::atomic<QThread*> workThread = nullptr;
        QThread* finishThread = nullptr;
        int finished = 0;
        threads.Start(
            [&] {
                workThread = QThread::currentThread();
                workDone.release();
            },
            [&] {
                finishThread = QThread::currentThread();
                ++finished;
            });
        workDone.acquire();
        QCOMPARE(finished, 0);  // delivered only while messages are processed
        QTRY_COMPARE(finished, 1);
        QVERIFY(workThread.load() != QThread::currentThread());
        QCOMPARE(finishThread, QThread::currentThread());
        // One more pass over the events would deliver a second completion if one had been queued.
        QCoreApplication::processEvents();
        QCOMPARE(finished, 1);
    }

    void finishedThreadIsDeleted() {
        QtWorkerThreads threads;
        // QPointer becomes null by itself when the QThread is destroyed.
        QPointer<QThread> worker;
        QSemaphore known;
        bool finished = false;
        threads.Start(
            [&] {
                worker = QThread::currentThread();
                known.release();
            },
            [&] { finished = true; });
        known.acquire();
        // Without this check, a pointer that was never set would pass the last check too.
        QVERIFY(!worker.isNull());
        QTRY_VERIFY(finished);
        QTRY_VERIFY(worker.isNull());
    }

    void twoWorkersAtOnceEachFinishOnce() {
        QtWorkerThreads threads;
        int calc = 0;
        int root = 0;
        threads.Start([] {}, [&] { ++calc; });
        threads.Start([] {}, [&] { ++root; });
        // Equality matters: a completion delivered twice before the check makes a count 2, and the
        // condition can then never hold.
        QTRY_VERIFY(calc == 1 && root == 1);
    }
};

QTEST_GUILESS_MAIN(QtWorkerThreadsTest)
#include "test_qt_worker_threads.moc"
