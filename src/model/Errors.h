#pragma once
// Errors that the program reports to the user. Each carries the message exactly as the user reads it, in the
// language the program speaks (translated where it is made); the report adds the closing "." (see ErrorReport.h).
#include <QString>

#include <stdexcept>

namespace model {

class UserError : public std::runtime_error {
public:
    explicit UserError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace model
