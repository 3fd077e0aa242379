#pragma once
// A one-line edit whose user input can be limited to a number of bytes of Shift-JIS text (ASCII and half-width
// katakana one byte, every other character two), as the message field keeps its text in that code page. What the
// user types or pastes is cut to what still fits; text set by the program is not limited.
#include <QLineEdit>

namespace ui {

class ByteLimitedEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int shiftJisMaxLength READ shiftJisMaxLength WRITE setShiftJisMaxLength)

public:
    explicit ByteLimitedEdit(QWidget* parent = nullptr);

    // 0: no limit.
    int shiftJisMaxLength() const { return maxBytes_; }
    void setShiftJisMaxLength(int bytes);

private:
    void limitUserEdit(const QString& edited);

    int maxBytes_ = 0;
    QString accepted_; // the text before the edit in progress
};

} // namespace ui
