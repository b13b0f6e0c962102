#include "alarmtones.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QtMath>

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

void playAlarmTones(QObject *owner)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return;
    auto *sink = new QAudioSink(device, format, owner);
    auto *buffer = new QBuffer(sink);
    buffer->setData(toneSamples(format.sampleRate(), {{554, 250}, {440, 350}}));
    buffer->open(QIODevice::ReadOnly);
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState) {
            sink->stop();
            sink->deleteLater();
        }
    });
    sink->start(buffer);
    if (sink->error() != QAudio::NoError) {
        sink->deleteLater();
    }
}

} // namespace vorlane
