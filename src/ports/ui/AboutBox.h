#pragma once

#include <QString>

// The modal about box: the product with its version and comment, the icon, the operating system,
// the memory and the maker's details; returns when it is closed with OK.
class AboutBox {
public:
    virtual ~AboutBox() = default;
    virtual void Execute(const QString& productName, const QString& version, const QString& comment) = 0;
};
