#pragma once
// Errors that the program reports to the user. Each carries the message exactly as the user reads it, in the
// language the program speaks (translated as it is made); the report adds the closing "." (see ErrorReport.h).
#include <QCoreApplication>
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
        : UserError(QCoreApplication::translate("model::Errors", "ﾌｧｲﾙ %1 は開けません").arg(fileName)) {}
};

// The file is not a picture the clock can use.
class InvalidBitmapError : public UserError {
public:
    InvalidBitmapError() : UserError(QCoreApplication::translate("model::Errors", "ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です")) {}
};

} // namespace model
