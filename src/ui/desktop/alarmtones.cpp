#include "alarmtones.h"

#include <QApplication>
#include <QtMath>
#include <pulse/simple.h>
#include <thread>

namespace vorlane {

QByteArray toneSamples(int sampleRate, std::initializer_list<std::pair<int, int>> tones)
{
    QByteArray out;
    for (const auto &[frequency, millis] : tones) {
        const int n = sampleRate * millis / 1000;
        const int fade = std::min(n / 2, sampleRate / 200); // 5 ms
        for (int i = 0; i < n; ++i) {
            double amplitude = 0.4;
            if (i < fade)
                amplitude *= double(i) / fade;
            else if (n - i < fade)
                amplitude *= double(n - i) / fade;
            const auto v =
                qint16(amplitude * 32767 * std::sin(2 * M_PI * frequency * i / sampleRate));
            out.append(char(v & 0xFF));
            out.append(char((v >> 8) & 0xFF));
        }
    }
    return out;
}

AlarmSound playAlarmTones()
{
    constexpr int kRate = 44100;
    const pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 1};
    // Connecting is quick, and refused at once where no server runs; the writing blocks until the
    // tones are played, so it goes on a thread of its own, which alone uses the stream then.
    int error = 0;
    pa_simple *stream = pa_simple_new(nullptr, "vorlane", PA_STREAM_PLAYBACK, nullptr, "alarm",
                                      &spec, nullptr, nullptr, &error);
    if (!stream) {
        QApplication::beep();
        return AlarmSound::Bell;
    }
    std::thread([stream, samples = toneSamples(kRate, {{554, 250}, {440, 350}})] {
        int failure = 0;
        if (pa_simple_write(stream, samples.constData(), size_t(samples.size()), &failure) == 0)
            pa_simple_drain(stream, &failure);
        pa_simple_free(stream);
    }).detach();
    return AlarmSound::Tones;
}

} // namespace vorlane
