// libFuzzer target: arbitrary bytes as the contents of a picture file, through the whole loading path the clock
// uses (face::decodeBmp: the header check, the run-length decoder, Qt's BMP reader and the conversion to
// RGB32). A picture that loads is then used as a sheet: the face's glyph copies, and copies with arbitrary
// rectangles taken from the input's last bytes, in both directions between it and a face image.
//
// A finding is a sanitizer report, a crash, a hang or an allocation beyond -rss_limit_mb; refusing the input with
// the platform's "invalid picture" error is the expected outcome for most inputs.
#include "face/BmpLoader.h"
#include "face/FacePainter.h"
#include "face/PictureErrors.h"

#include <QByteArray>
#include <QImage>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "bmp_fuzzer: %s\n", why);
    std::abort();
}

std::int32_t i32(const std::uint8_t* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return std::int32_t(v);
}

// Reads every pixel, so that a picture whose rows point outside its memory shows at once.
std::uint32_t touchAll(const QImage& image)
{
    std::uint32_t sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            sum += line[x];
    }
    return sum;
}

// The copies the clock makes from its sheets (flag cells, digit cells, weekday cells), whatever the sheet's size.
void glyphCopies(QImage& face, const QImage& sheet)
{
    for (int z = 0; z <= 10; ++z) // 0 and 10 lie outside the nine flags, as after a failed start
        face::copyRect(face, {4, 4, 63, 58}, sheet, {59 * (z - 1), 0, 59 * (z - 1) + 59, 54});
    for (int d = 0; d < 10; ++d) {
        face::copyRect(face, {70, 7, 81, 25}, sheet, {1 + 12 * d, 1, 12 + 12 * d, 19});
        face::copyRect(face, {78, 30, 93, 54}, sheet, {1 + 16 * d, 1, 16 + 16 * d, 25});
    }
    for (int w = 1; w <= 7; ++w)
        face::copyRect(face, {152, 29, 178, 55}, sheet, {27 * w - 26, 1, 27 * w, 27});
}

} // namespace

// Qt's reader warns about every odd palette index it meets; thousands of lines a second would only slow the run.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // fromRawData: the decoder reads the fuzzer's own buffer, so a read past its end is caught exactly.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QImage sheet;
    try {
        sheet = face::decodeBmp(bytes);
    } catch (const face::InvalidBitmapError&) {
        return 0;
    }
    if (sheet.isNull() || sheet.format() != QImage::Format_RGB32)
        fail("a picture that loads must be a non-null RGB32 image");
    if (qint64(sheet.width()) * sheet.height() > face::kMaxBitmapPixels)
        fail("a picture larger than the loader's limit was accepted");
    [[maybe_unused]] static volatile std::uint32_t sink;
    sink = touchAll(sheet);

    QImage face(186, 84, QImage::Format_RGB32);
    face.fill(0xFF808080u);
    glyphCopies(face, sheet);

    // Arbitrary rectangles, also ones far outside either picture or with edges at the ends of the int range.
    if (size >= 32) {
        const std::uint8_t* tail = data + size - 32;
        const model::Rect a{i32(tail), i32(tail + 4), i32(tail + 8), i32(tail + 12)};
        const model::Rect b{i32(tail + 16), i32(tail + 20), i32(tail + 24), i32(tail + 28)};
        face::copyRect(face, a, sheet, b);
        face::copyRect(sheet, b, face, a);
        face::copyRect(sheet, a, sheet, b); // a copy within one picture, the rectangles possibly overlapping
        face::framedRect(face, a, 0xFF0000FFu);
        face::framedRect(sheet, b, 0xFF00FF00u);
    }
    sink = touchAll(face);
    return 0;
}
