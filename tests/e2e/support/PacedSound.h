#pragma once
// A sound server of the test's own whose one output plays in real time into nothing (PulseAudio's null sink), and
// a recorder of what that output plays, read as it plays: a sample is heard at the moment it is read, give or take
// the recorder's few milliseconds of latency, so a test can tell when a sound stopped. ALSA's file plugin cannot:
// it writes a whole sound as fast as it is handed over. The program is given the server through PULSE_SERVER and a
// HOME of its own.
#include "ClockProcess.h"
#include "XSession.h"

#include <QString>
#include <QTemporaryDir>

namespace e2e {

class PacedSound {
public:
    // Samples a second the recorder reads (mono): one sample is an eighth of a millisecond.
    static constexpr int kRate = 8000;

    PacedSound() = default;
    // Starts the server and the recorder; false and *why when either cannot.
    bool start(QString* why);
    // Points the program at the server.
    void applyTo(ClockProcess::Options& options) const;

    // Reads what the recorder has: call it often (its pipe holds a few seconds).
    void pump();
    // Samples read so far, and the index of the last one that was not silence (-1 before any sound).
    qint64 samples() const { return samples_; }
    qint64 lastSound() const { return lastSound_; }
    // Reads until at least n samples have been read; false when the recorder stopped first or after timeoutMs.
    bool readUntil(qint64 n, int timeoutMs);
    // What the server and the recorder said, for a failure's message.
    QString report();

private:
    QTemporaryDir dir_;
    OwnedProcess server_;
    OwnedProcess recorder_;
    QString socket_;
    qint64 samples_ = 0;
    qint64 lastSound_ = -1;
    QByteArray partial_; // an odd byte left over from a read
};

} // namespace e2e
