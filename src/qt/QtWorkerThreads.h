#pragma once

#include "ports/machine/WorkerThreads.h"

#include <QObject>

// Each worker is a QThread that deletes itself; its finish handler is queued to the user-interface thread.
class QtWorkerThreads : public WorkerThreads {
public:
    void Start(std::function<void()> work, std::function<void()> onFinished) override;

private:
    QObject uiContext_;
};
