/*
 * Turns a device's bytes into UTF-8 text held in one buffer. The constructor settles the encoding
 * from the first bytes; after that Fill alone reads on, called by Ahead and Line here and by Peek
 * and Get in the header when the buffer runs short. pos_, mark_ and dropped_ shift together, so
 * Offset() stays true while the front of the buffer is dropped. Once error_ is set, Fill reads no
 * more.
 */
#include "core/formats/Utf8Stream.h"

#include <QCoreApplication>
#include <QIODevice>

namespace {

constexpr qint64 ReadSize = 1 << 20;
// a look at the start is enough to tell another encoding, and costs nothing on a long file
constexpr qint64 CheckedStart = qint64{64} * 1024;

}  // namespace

Utf8Stream::Utf8Stream(QIODevice& device) : device_(device) {
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(device_.peek(4));
    if (marked && *marked != QStringConverter::Utf8)
        decoder_.emplace(*marked);
    else
        CheckUtf8Start();
}

void Utf8Stream::CheckUtf8Start() {
    if (device_.peek(3) == "\xEF\xBB\xBF") device_.skip(3);
    // A character cut in two at the end of the looked-at start is held by the decoder as
    // unfinished, not counted as an error. The zero character is looked for because unmarked
    // UTF-16 of plain Latin letters is full of zero bytes, which are valid UTF-8.
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString start = decoder.decode(device_.peek(CheckedStart));
    if (decoder.hasError() || start.contains(QChar(0)))
        error_ = QCoreApplication::translate("RunsImport",
                                             "The file is not UTF-8 text (UTF-16 and UTF-32 are read when "
                                             "they begin with a byte-order mark).");
}

// What is consumed and unmarked goes before more is read.
bool Utf8Stream::Fill() {
    if (!error_.isEmpty()) return false;
    // With mark_ at 100 and pos_ at 300, 100 bytes go: pos_ becomes 200, mark_ 0, and dropped_
    // grows by 100.
    const qsizetype keep = mark_ >= 0 ? std::min(mark_, pos_) : pos_;
    buffer_.remove(0, keep);
    dropped_ += keep;
    pos_ -= keep;
    if (mark_ >= 0) mark_ -= keep;
    if (buffer_.size() > MostHeld) {
        TooLong();
        return false;
    }
    // A block can decode to no text, for instance half a character, so reading goes on until the
    // buffer grows or the device gives nothing.
    const qsizetype had = buffer_.size();
    while (buffer_.size() == had) {
        const QByteArray raw = device_.read(ReadSize);
        if (raw.isEmpty()) return false;
        if (!decoder_) {
            buffer_ += raw;
            continue;
        }
        buffer_ += QString(decoder_->decode(raw)).toUtf8();
        if (decoder_->hasError()) {
            error_ = QCoreApplication::translate("RunsImport",
                                                 "The file is not readable text in its encoding after byte %1; the "
                                                 "rest of the file was not read.")
                         .arg(device_.pos() - raw.size());
            // The text of the whole block goes, also what decoded before the error, so the text
            // ends at the byte the message names.
            buffer_.truncate(had);
            return false;
        }
    }
    return true;
}

void Utf8Stream::TooLong() {
    error_ = QCoreApplication::translate("RunsImport",
                                         "The reading stopped at byte %1: a line or entry there goes on for more than "
                                         "%2 MB, which no run does; the rest of the file was not read.")
                 .arg(Offset())
                 .arg(MostHeld >> 20);
    // Moved only after Offset() has gone into the message, as Offset() counts pos_.
    pos_ = buffer_.size();
    mark_ = -1;
}

QByteArray Utf8Stream::Ahead(qsizetype size) {
    while (buffer_.size() - pos_ < size && Fill()) {}
    return buffer_.sliced(pos_, std::min(size, buffer_.size() - pos_));
}

QByteArray Utf8Stream::Line() {
    qsizetype searched = 0;
    for (;;) {
        const qsizetype end = buffer_.indexOf('\n', pos_ + searched);
        if (end >= 0) {
            QByteArray line = buffer_.sliced(pos_, end + 1 - pos_);
            pos_ = end + 1;
            return line;
        }
        // Counted from pos_, because Fill shifts the buffer; bytes already searched are not
        // searched again.
        searched = buffer_.size() - pos_;
        if (!Fill()) break;
    }
    QByteArray rest = buffer_.sliced(pos_);
    pos_ = buffer_.size();
    return rest;
}
