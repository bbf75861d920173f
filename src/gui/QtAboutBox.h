#pragma once

#include "ports/machine/SystemFacts.h"
#include "ports/ui/AboutBox.h"

#include <QDialog>

class QLabel;
class ShadowTitle;

// The about box: icon, product name with a grey-and-white shadow, version, comment, the operating
// system, the memory, the maker's details and OK.
class QtAboutBox : public QDialog, public AboutBox {
    Q_OBJECT

public:
    QtAboutBox(QWidget* owner, const SystemFacts& system);
    void Execute(const QString& productName, const QString& version, const QString& comment) override;

private:
    const SystemFacts& facts_;
    ShadowTitle* product_;
    QLabel* version_;
    QLabel* comment_;
    QLabel* system_;
    QLabel* memory_;
};
