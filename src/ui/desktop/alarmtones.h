#pragma once

#include <QByteArray>

namespace vorlane {

// Mono signed 16-bit samples: each (frequency, milliseconds) tone in turn, with short fades so
// that no click sounds between them.
QByteArray toneSamples(int sampleRate, std::initializer_list<std::pair<int, int>> tones);

// How the alarm was heard.
enum class AlarmSound { Tones, Bell };

// Plays 554 Hz for 250 ms, then 440 Hz for 350 ms, through the desktop's sound server
// (PulseAudio's simple API, which PipeWire serves too) without blocking the window; where no
// server takes them, rings the desktop's bell instead.
AlarmSound playAlarmTones();

} // namespace vorlane
