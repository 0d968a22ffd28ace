// The tone: 16-bit mono samples of a sine wave handed to a QAudioSink.
#include "plataforma/qt/tom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace zelvo::plataforma {

namespace {

constexpr int taxa = 44100;
// A program may ask for hours of tone; the samples of more than this are not worth the memory
// (the run still waits the whole duration).
constexpr double duracao_maxima_ms = 30000;

}  // namespace

Tom::Tom(QObject* parent) : QObject(parent) {}

Tom::~Tom() { para(); }

void Tom::para() {
    if (saida_) saida_->stop();
    saida_.reset();
    amostras_.reset();
}

void Tom::toca(double frequencia_hz, double duracao_ms) {
    para();
    if (!(frequencia_hz > 0) || !(duracao_ms >= 1) || frequencia_hz > taxa / 2.0) return;
    const QAudioDevice dispositivo = QMediaDevices::defaultAudioOutput();
    if (dispositivo.isNull()) return;
    QAudioFormat formato;
    formato.setSampleRate(taxa);
    formato.setChannelCount(1);
    formato.setSampleFormat(QAudioFormat::Int16);
    if (!dispositivo.isFormatSupported(formato)) return;

    const auto quantas = static_cast<qsizetype>(std::min(duracao_ms, duracao_maxima_ms) * taxa / 1000.0);
    QByteArray dados(quantas * static_cast<qsizetype>(sizeof(std::int16_t)), Qt::Uninitialized);
    auto* amostra = reinterpret_cast<std::int16_t*>(dados.data());
    const double passo = 2 * std::numbers::pi * frequencia_hz / taxa;
    for (qsizetype i = 0; i < quantas; ++i)
        amostra[i] = static_cast<std::int16_t>(std::lround(12000 * std::sin(passo * static_cast<double>(i))));

    amostras_ = std::make_unique<QBuffer>();
    amostras_->setData(dados);
    amostras_->open(QIODevice::ReadOnly);
    saida_ = std::make_unique<QAudioSink>(dispositivo, formato);
    saida_->start(amostras_.get());
    if (saida_->error() != QAudio::NoError) para();
}

}  // namespace zelvo::plataforma
