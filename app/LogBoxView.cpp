/*
 * Keeps a text box in step with a log model by editing its document in place. The document holds
 * the notice, the settled text and the active part, in that order, with the borders between them
 * kept as character positions. Apply takes the active part off, brings the other two up to date
 * and writes the active part anew. Display supplies the text to insert and also the lengths to
 * remove, so both count alike.
 */
#include "LogBoxView.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr char16_t kBeginningOfFrame = 0xFDD0;
constexpr char16_t kEndOfFrame = 0xFDD1;

// Removes count characters before position end; the new position of end.
int RemoveBefore(QTextCursor& cursor, int end, qsizetype count) {
    cursor.setPosition(end - int(count));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    return end - int(count);
}

}  // namespace

QString TLogBoxView::Display(std::string_view text, int& column) {
    const QString in = QString::fromUtf8(text.data(), qsizetype(text.size()));
    QString out;
    out.reserve(in.size() + in.size() / kSliceChars + 1);
    for (qsizetype i = 0; i < in.size(); ++i) {
        QChar ch = in[i];
        if (ch == u'\r' || ch == u'\n') {
            // A CR LF pair gives one break, as a lone CR or LF does.
            if (ch == u'\r' && i + 1 < in.size() && in[i + 1] == u'\n') {
                ++i;
            }
            out += u'\n';
            column = 0;
            continue;
        }
        // A low surrogate stays in the block of its high half, so no pair is cut in two. A line of
        // 5000 plain characters gets one break after 4096 and comes out as 5001.
        if (column >= kSliceChars && !ch.isLowSurrogate()) {
            out += u'\n';
            column = 0;
        }
        if (ch == QChar::ParagraphSeparator) {
            ch = QChar::LineSeparator;
        } else if (ch == kBeginningOfFrame || ch == kEndOfFrame) {
            ch = QChar::ReplacementCharacter;
        }
        out += ch;
        ++column;
    }
    return out;
}

void TLogBoxView::Apply(const job::IncrementalLog::Change& change) {
    QTextCursor cursor(box_->document());
    cursor.beginEditBlock();
    cursor.setPosition(settled_end_);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();

    if (!change.reopened.empty()) {
        int column = 0;  // an open head starts its line
        settled_end_ = RemoveBefore(cursor, settled_end_, Display(change.reopened, column).size());
        settled_column_ = 0;
    }
    const QString settled = Display(change.settled, settled_column_);
    cursor.setPosition(settled_end_);
    cursor.insertText(settled);
    settled_end_ += int(settled.size());

    if (!change.dropped.empty()) {
        int column = 0;
        // Measured as displayed, since the document also holds the breaks that Display adds. With
        // notice_end_ at 10 and a length of 25, positions 10 to 35 go and settled_end_ falls by
        // 25.
        const qsizetype length = Display(change.dropped, column).size();
        RemoveBefore(cursor, notice_end_ + int(length), length);
        settled_end_ -= int(length);
    }
    if (change.notice) {
        int column = 0;
        const QString notice = Display(*change.notice, column);
        RemoveBefore(cursor, notice_end_, notice_end_);
        cursor.insertText(notice);
        settled_end_ += int(notice.size()) - notice_end_;
        notice_end_ = int(notice.size());
    }
    // A copy: the active part is rewritten on the next change and must not move the settled
    // column.
    int column = settled_column_;
    cursor.setPosition(settled_end_);
    cursor.insertText(Display(change.active, column));
    cursor.endEditBlock();

    // The caret at the end keeps the last line in view.
    box_->moveCursor(QTextCursor::End);
    box_->ensureCursorVisible();
}

void TLogBoxView::Clear() {
    box_->clear();
    notice_end_ = 0;
    settled_end_ = 0;
    settled_column_ = 0;
}
