#pragma once
// Errors that the program reports to the user. Each carries the message exactly as the user reads it; the report
// adds the closing "." (see ErrorReport.h).
#include <QString>

#include <stdexcept>

namespace model {

class UserError : public std::runtime_error {
public:
    explicit UserError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// The picture file could not be opened for reading.
class FileOpenError : public UserError {
public:
    explicit FileOpenError(const QString& fileName)
        : UserError(QStringLiteral("ﾌｧｲﾙ %1 は開けません").arg(fileName)) {}
};

// The file is not a picture the clock can use.
class InvalidBitmapError : public UserError {
public:
    InvalidBitmapError() : UserError(QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です")) {}
};

} // namespace model
