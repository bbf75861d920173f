#include "core/formats/JsonRunsScanner.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// One value's text (a member's name or value) as JSON reads it.
QJsonValue Parsed(const QByteArray& value) { return QJsonDocument::fromJson('[' + value + ']').array().at(0); }

}  // namespace

std::optional<QByteArray> JsonRunsScanner::Next() {
    element_.reset();
    while (!element_ && Step()) {}
    return element_;
}

// One move through the document's frame; false at its end or fault.
bool JsonRunsScanner::Step() {
    switch (place_) {
    case Place::Start: Begin(); break;
    case Place::FirstMember:
    case Place::Member: Member(); break;
    case Place::AfterMember: Close('}', Place::Member); break;
    case Place::FirstElement:
    case Place::Element: Element(); break;
    case Place::AfterElement: Close(']', Place::Element); break;
    case Place::Trailing: Trailing(); break;
    case Place::End: return false;
    }
    return place_ != Place::End || element_.has_value();
}

void JsonRunsScanner::Begin() {
    const int c = Space();
    if (c != '[' && c != '{') return Fail(QT_TRANSLATE_NOOP("RunsImport", "it is neither an array nor an object"));
    text_.Get();
    topArray_ = c == '[';
    holdsRuns_ = topArray_;
    place_ = topArray_ ? Place::FirstElement : Place::FirstMember;
}

void JsonRunsScanner::Element() {
    if (place_ == Place::FirstElement && Space() == ']') {
        text_.Get();
        return AfterRuns();
    }
    QByteArray element = Value(keep_);
    if (place_ == Place::End) return;
    element_ = std::move(element);
    place_ = Place::AfterElement;
}

// After a member or an element: a comma and the `next` one, or the bracket that closes them.
void JsonRunsScanner::Close(char bracket, Place next) {
    const bool last = Space() == bracket;
    if (!Expect(last ? bracket : ',')) return;
    if (!last)
        place_ = next;
    else if (bracket == '}')
        place_ = Place::Trailing;
    else
        AfterRuns();
}

void JsonRunsScanner::Trailing() {
    if (Space() < 0)
        place_ = Place::End;
    else
        Fail(QT_TRANSLATE_NOOP("RunsImport", "there is text after the document"));
}

// A member of the object: its name, colon and value; the "runs" array is entered, the others passed over.
void JsonRunsScanner::Member() {
    if (place_ == Place::FirstMember && Space() == '}') {
        text_.Get();
        place_ = Place::Trailing;
        return;
    }
    if (Space() != '"') return Fail(QT_TRANSLATE_NOOP("RunsImport", "a member has no name"));
    const QString name = Parsed(Value(true)).toString();
    if (place_ == Place::End || !Expect(':')) return;
    if (name == QLatin1String("runs") && Space() == '[') {
        text_.Get();
        holdsRuns_ = true;
        place_ = Place::FirstElement;
        return;
    }
    const QByteArray value = Value(name == QLatin1String("resultsFormat"));
    if (name == QLatin1String("resultsFormat")) format_ = Parsed(value).toInt(ResultsFormat);
    if (place_ != Place::End) place_ = Place::AfterMember;
}

void JsonRunsScanner::AfterRuns() { place_ = topArray_ ? Place::Trailing : Place::AfterMember; }

// The value that starts here, found by its brackets and strings; its text when kept.
QByteArray JsonRunsScanner::Value(bool keep) {
    Space();
    if (keep) text_.Mark();
    PassValue();
    QByteArray value = keep && place_ != Place::End ? text_.Marked() : QByteArray();
    text_.Unmark();
    return value;
}

// To the end of the value that starts here: a scalar ends before a delimiter, anything else at its last quote or
// closing bracket.
void JsonRunsScanner::PassValue() {
    QByteArray open;  // the brackets not yet closed
    bool scalar = false;
    for (;;) {
        const int c = text_.Peek();
        const bool outside = open.isEmpty();
        if (c < 0) {
            if (scalar && outside) break;
            Fail(QT_TRANSLATE_NOOP("RunsImport", "it ends early"));
            break;
        }
        if (outside && (c == ',' || c == ':' || c == ']' || c == '}' || IsSpace(c))) {
            if (!scalar) Fail(QT_TRANSLATE_NOOP("RunsImport", "a value is missing"));
            break;
        }
        text_.Get();
        if (c == '"') {
            if (!PassString() || outside) break;
        } else if (c == '[' || c == '{') {
            open.append(static_cast<char>(c));
        } else if (c == ']' || c == '}') {
            if (open.back() != (c == ']' ? '[' : '{')) {
                Fail(QT_TRANSLATE_NOOP("RunsImport", "its brackets do not pair"));
                break;
            }
            open.chop(1);
            if (open.isEmpty()) break;
        } else if (outside) {
            scalar = true;
        }
    }
}

// The rest of a string whose quote was read.
bool JsonRunsScanner::PassString() {
    for (int c = text_.Get(); c != '"'; c = text_.Get()) {
        if (c == '\\') c = text_.Get();
        if (c < 0x20) {
            Fail(QT_TRANSLATE_NOOP("RunsImport", "a string holds a control character"));
            return false;
        }
    }
    return true;
}

// The next byte after white space, not consumed.
int JsonRunsScanner::Space() {
    while (IsSpace(text_.Peek())) text_.Get();
    return text_.Peek();
}

bool JsonRunsScanner::Expect(char c) {
    if (Space() == c) {
        text_.Get();
        return true;
    }
    Fail(QT_TRANSLATE_NOOP("RunsImport", "a comma, colon or bracket is missing"));
    return false;
}

// Whatever was expected, a document that stops before it is cut short.
void JsonRunsScanner::Fail(const char* what) {
    if (text_.Peek() < 0) what = QT_TRANSLATE_NOOP("RunsImport", "it ends early");
    if (fault_.isEmpty())
        fault_ = QCoreApplication::translate("RunsImport", "%1 at byte %2")
                     .arg(QCoreApplication::translate("RunsImport", what))
                     .arg(text_.Offset());
    place_ = Place::End;
}
