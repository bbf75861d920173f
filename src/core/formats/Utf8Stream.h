#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <optional>

class QIODevice;

// A device's text as UTF-8, read a piece at a time from where the device stands: a UTF-8 byte-order mark taken
// off, UTF-16 and UTF-32 with a mark decoded as they come. Only the text not yet consumed (from the mark on,
// while one is set) stays in memory. Text in no encoding read here ends the text early with Error().
class Utf8Stream {
public:
    // No run takes more text than this: a line, entry or record that does not end within it stops the reading, so
    // that a file of one endless line never lies in memory whole.
    static constexpr qsizetype MostHeld = 16 << 20;

    explicit Utf8Stream(QIODevice& device);

    // Empty while the text is readable.
    const QString& Error() const { return error_; }
    // The next byte, or -1 at the end; Get() consumes it.
    int Peek() { return pos_ < buffer_.size() || Fill() ? static_cast<uchar>(buffer_[pos_]) : -1; }
    int Get() { return pos_ < buffer_.size() || Fill() ? static_cast<uchar>(buffer_[pos_++]) : -1; }
    bool AtEnd() { return Peek() < 0; }
    // The text ahead, at least `size` bytes of it where the text holds as many; nothing is consumed.
    QByteArray Ahead(qsizetype size);
    // The next line with its line feed; empty at the end.
    QByteArray Line();
    // How many bytes of text were consumed.
    qint64 Offset() const { return dropped_ + pos_; }
    // Keeps the text from here on until Unmark; Marked() is that text up to here.
    void Mark() { mark_ = pos_; }
    QByteArray Marked() const { return buffer_.sliced(mark_, pos_ - mark_); }
    void Unmark() { mark_ = -1; }
    // Stops the reading here: what is ahead is longer than MostHeld.
    void TooLong();

private:
    void CheckUtf8Start();
    bool Fill();

    QIODevice& device_;
    std::optional<QStringDecoder> decoder_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    qsizetype mark_ = -1;
    qint64 dropped_ = 0;
    QString error_;
};
