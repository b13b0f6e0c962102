#pragma once

#include <QByteArray>

class QObject;

namespace vorlane {

// Mono signed 16-bit samples: each (frequency, milliseconds) tone in turn, with short fades so
// that no click sounds between them.
QByteArray toneSamples(int sampleRate, std::initializer_list<std::pair<int, int>> tones);

// Plays 554 Hz for 250 ms, then 440 Hz for 350 ms, on the default audio output. Where there is
// no output device nothing sounds and nothing is reported.
void playAlarmTones(QObject *owner);

} // namespace vorlane
