#pragma once
// Tom: the speaker tone of SOM, a generated sine wave played through the default audio output.

#include <memory>

#include <QObject>

class QAudioSink;
class QBuffer;

namespace zelvo::plataforma {

// With no audio output nothing plays; the run waits the tone's duration all the same (the
// interpreter asks its host for a timed pause).
class Tom : public QObject {
public:
    explicit Tom(QObject* parent = nullptr);
    ~Tom() override;

    void toca(double frequencia_hz, double duracao_ms);
    void para();

private:
    std::unique_ptr<QAudioSink> saida_;
    std::unique_ptr<QBuffer> amostras_;
};

}  // namespace zelvo::plataforma
