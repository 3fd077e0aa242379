#pragma once
// What goes wrong reading a picture sheet, as the user reads it.
#include "model/Errors.h"

#include <QCoreApplication>

namespace face {

// The picture file could not be opened for reading.
class FileOpenError : public model::UserError {
public:
    explicit FileOpenError(const QString& fileName)
        : UserError(QCoreApplication::translate("face::PictureErrors", "ﾌｧｲﾙ %1 は開けません").arg(fileName))
    {
    }
};

// The file is not a picture the clock can use.
class InvalidBitmapError : public model::UserError {
public:
    InvalidBitmapError() : UserError(QCoreApplication::translate("face::PictureErrors", "ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です")) {}
};

} // namespace face
