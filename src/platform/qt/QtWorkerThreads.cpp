/*
 * Runs work on a new thread per call and delivers onFinished in the thread uiContext_ lives in,
 * through its event loop.
 */
#include "platform/qt/QtWorkerThreads.h"

#include <QThread>

void QtWorkerThreads::Start(std::function<void()> work, std::function<void()> onFinished) {
    QThread* thread = QThread::create(std::move(work));
    QObject::connect(thread, &QThread::finished, &uiContext_, std::move(onFinished), Qt::QueuedConnection);
    // The thread object deletes itself after finishing, so no caller has to keep or free it.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::NormalPriority);
}
