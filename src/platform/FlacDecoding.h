#pragma once
// FLAC sound files, decoded into WAV for the sound library, which plays WAV and Ogg Vorbis alone. A decoded copy is
// kept in a folder of the user's own and reused while its FLAC file is unchanged, so that a ring that repeats its
// sound decodes it once.
#include <QString>

namespace platform {

// Whether the sound file is played through a decoded copy: a name ending in .flac, in any case.
bool isFlacFile(const QString& soundFile);

// A WAV file (PCM, 16 bits, the rate and channels of the source) of the FLAC file source, in folder (made, for the
// user alone, where it is missing): the copy made before while source keeps its size and modification time, else
// one decoded now (and the copy of an earlier version of source removed). Empty where source cannot be read as
// FLAC or the copy cannot be written.
QString decodedFlac(const QString& source, const QString& folder);

// The folder the clock keeps its decoded sounds in: sekaidokei-sounds in the user's runtime folder; empty where there
// is none.
QString decodedSoundFolder();

} // namespace platform
