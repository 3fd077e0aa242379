#pragma once
// A skin as read: the face's pictures, and the sheets at twice their size where the skin has any (else the faces
// draw their own pixels in blocks).
#include "face/FaceComposer.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace face {

struct Skin {
    FaceComposer pictures;
    std::optional<FaceComposer> doubled;
    // The doubled sheets that could not be used, one line each (FaceComposer::loadDoubled): drawn in blocks.
    QStringList refused;

    // Reads the sheets of folder for language (a subfolder such as "en"; none where empty), and the doubled ones.
    // The sheets of the folder the program was started in are named as the working folder's files. Throws what
    // reading throws, keeping what was read before (FaceComposer::load).
    void read(const QString& folder, const QString& language);
    // Takes another skin's pictures to draw on (FaceComposer::loadFrom).
    void loadFrom(const Skin& other);
    const FaceComposer* doubledPictures() const { return doubled ? &*doubled : nullptr; }
};

} // namespace face
