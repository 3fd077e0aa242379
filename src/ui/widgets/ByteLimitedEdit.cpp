/*
 * Cuts a user's edit to the byte limit after the line edit has taken it. limitUserEdit() compares
 * the new text with accepted_, the text before the edit, to find what was inserted, and shortens
 * only that part. The textChanged handler keeps accepted_ current for changes made by the program
 * too.
 */
#include "ui/widgets/ByteLimitedEdit.h"

#include "model/ShiftJis.h"

#include <algorithm>
#include <string_view>

namespace ui {

namespace {

std::size_t sjisBytes(const QString& text)
{
    return model::shiftJisLength(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
}

} // namespace

ByteLimitedEdit::ByteLimitedEdit(QWidget* parent) : QLineEdit(parent)
{
    // textEdited comes only from the user (typing, pasting, dropping, undo), before textChanged.
    connect(this, &QLineEdit::textEdited, this, &ByteLimitedEdit::limitUserEdit);
    // Reads text() rather than the signal's argument, so that accepted_ matches the field even if
    // limitUserEdit() has just cut it.
    connect(this, &QLineEdit::textChanged, this, [this] { accepted_ = text(); });
}

void ByteLimitedEdit::setShiftJisMaxLength(int bytes)
{
    maxBytes_ = std::max(bytes, 0);
}

void ByteLimitedEdit::limitUserEdit(const QString& edited)
{
    if (maxBytes_ == 0 || sjisBytes(edited) <= static_cast<std::size_t>(maxBytes_)) {
        accepted_ = edited;
        return;
    }
    // Find what the edit inserted: the part between the text's unchanged start and unchanged end.
    const QString& before = accepted_;
    // With limit 6, "abcd" edited to "abあxcd" has prefix 2 and suffix 2; the kept "abcd" takes 4
    // bytes, leaving room for "あ" but not "x".
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < edited.size() && before[prefix] == edited[prefix])
        ++prefix;
    // The prefix is left out of the search so that the two parts cannot overlap, as they would
    // when "aa" becomes "aaa".
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < edited.size() - prefix &&
           before[before.size() - 1 - suffix] == edited[edited.size() - 1 - suffix])
        ++suffix;
    // Never split a surrogate pair at the borders.
    if (prefix > 0 && edited[prefix - 1].isHighSurrogate())
        --prefix;
    if (suffix > 0 && edited[edited.size() - suffix].isLowSurrogate())
        --suffix;
    const QString kept = edited.left(prefix) + edited.right(suffix);
    const QString inserted = edited.mid(prefix, edited.size() - prefix - suffix);
    const std::size_t keptBytes = sjisBytes(kept);
    // Text set by the program may already exceed the limit; the test keeps the unsigned
    // subtraction from wrapping.
    const std::size_t room = keptBytes < static_cast<std::size_t>(maxBytes_) ? maxBytes_ - keptBytes : 0;
    const std::size_t fit = model::shiftJisFit(
        std::u16string_view(reinterpret_cast<const char16_t*>(inserted.utf16()), inserted.size()), room);
    const QString result = edited.left(prefix) + inserted.left(static_cast<qsizetype>(fit)) + edited.right(suffix);
    accepted_ = result;
    // setText() does not emit textEdited, so this does not call itself again. It moves the cursor
    // to the end, hence the next line.
    setText(result);
    setCursorPosition(static_cast<int>(prefix + static_cast<qsizetype>(fit)));
}

} // namespace ui
