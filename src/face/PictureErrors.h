#pragma once
// What goes wrong reading a picture sheet, as the user reads it.
#include "model/Errors.h"

#include <QCoreApplication>
#include <QSize>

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

// A sheet whose picture is not of the size its grid needs, found from its header before any pixel was decoded:
// larger than the grid (at most), or not exactly it (a doubled sheet).
class SheetSizeError : public model::UserError {
public:
    SheetSizeError(const QString& fileName, QSize size, QSize needed, bool exactly)
        : UserError(exactly
                        ? QCoreApplication::translate("face::PictureErrors", "%1 は %2 x %3 で、%4 x %5 ではありません")
                              .arg(fileName)
                              .arg(size.width())
                              .arg(size.height())
                              .arg(needed.width())
                              .arg(needed.height())
                        : QCoreApplication::translate("face::PictureErrors", "%1 は %2 x %3 で、%4 x %5 を超えています")
                              .arg(fileName)
                              .arg(size.width())
                              .arg(size.height())
                              .arg(needed.width())
                              .arg(needed.height()))
    {
    }
};

} // namespace face
