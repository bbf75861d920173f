#pragma once

#include "core/formats/ResultsJson.h"
#include "core/formats/Utf8Stream.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The runs of a JSON document, an array of them or results JSON's object with its "runs" array, an element at a
// time: each element's extent is found from its brackets and strings alone and only then parsed, so that the
// document never lies in memory whole. The document's frame is checked on the way: brackets that do not pair,
// a string that does not end or holds a control character, members without their colons and commas, or text
// after the document make it unreadable (Fault()).
class JsonRunsScanner {
public:
    // Without `keep` the elements are passed over, not copied: a first pass that checks the whole frame.
    JsonRunsScanner(Utf8Stream& text, bool keep) : text_(text), keep_(keep) {}

    // The next element's text (empty when not kept); nullopt at the document's end or at its first fault.
    std::optional<QByteArray> Next();
    // Why the document is unreadable; empty while it is not.
    const QString& Fault() const { return fault_; }
    // Whether the document is an array or has a "runs" array, as far as it was read.
    bool HoldsRuns() const { return holdsRuns_; }
    // The "resultsFormat" member, as far as the document was read; ResultsFormat without one.
    int Format() const { return format_; }

private:
    enum class Place { Start, FirstMember, Member, AfterMember, FirstElement, Element, AfterElement, Trailing, End };

    bool Step();
    void Begin();
    void Member();
    void Element();
    void Close(char bracket, Place next);
    void Trailing();
    QByteArray Value(bool keep);
    void PassValue();
    bool PassString();
    int Space();
    bool Expect(char c);
    void Fail(const char* what);
    void AfterRuns();

    Utf8Stream& text_;
    const bool keep_;
    Place place_ = Place::Start;
    bool topArray_ = false;
    bool holdsRuns_ = false;
    int format_ = ResultsFormat;
    QString fault_;
    std::optional<QByteArray> element_;
};
