#include "qt/QtWorkerThreads.h"

#include "ports/PlatformError.h"

#include <QThread>

#include <cerrno>

// A thread that could not start never finishes: its test would wait for it for ever.
void QtWorkerThreads::Start(std::function<void()> work, std::function<void()> onFinished) {
    QThread* thread = QThread::create(std::move(work));
    QObject::connect(thread, &QThread::finished, &uiContext_, std::move(onFinished), Qt::QueuedConnection);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::NormalPriority);
    if (thread->isRunning() || thread->isFinished()) return;
    delete thread;
    // pthread_create fails only for want of resources here; QThread keeps its error to itself.
    const PlatformError reason = PlatformError::FromErrno(EAGAIN);
    throw PlatformError(reason.Code(), QStringLiteral("Starting a worker thread: %1").arg(reason.Text()));
}
