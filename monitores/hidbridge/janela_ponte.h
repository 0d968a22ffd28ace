#pragma once
// The file bridge's window ("Plataforma Zelvo Experimental"): the HXP monitor's board picture,
// outputs and readings, the servo boxes with their "OK" buttons, the last command read
// (txtleitura) and the last readings line (txtenviar). It reads envia.txt every 10 ms and, while
// the board is attached, writes recebe.txt every 100 ms. A file it cannot write is said once, on
// standard error and in the window (lblaviso), until a write to it works again.

#include <QTimer>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "monitores/comum/ponte.h"
#include "monitores/comum_qt/janela_hxp.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelvo::monitores {

class JanelaPonte : public JanelaHxp {
public:
    // `pasta` is the exchange folder (it exists).
    explicit JanelaPonte(const std::filesystem::path& pasta, QWidget* pai = nullptr);

    QLineEdit* caixa(int servo) const { return caixas_[static_cast<std::size_t>(servo - 1)]; }
    QPushButton* ok(int servo) const { return oks_[static_cast<std::size_t>(servo - 1)]; }
    QLineEdit* txtleitura() const { return txtleitura_; }
    QLineEdit* txtenviar() const { return txtenviar_; }
    QLabel* lblaviso() const { return lblaviso_; }
    const Ponte& ponte() const { return ponte_; }

protected:
    void aplica_servo(const Efeito& efeito) override;
    void conectou() override { escritor_.start(100); }
    void desconectou() override { escritor_.stop(); }
    void leu(const placas::RelatorioHid& relatorio) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    // A file the bridge writes, and whether its last write failed (a failure is said when it
    // begins, not at every tick while it lasts).
    struct ArquivoEscrito {
        std::filesystem::path caminho;
        bool falhando = false;
        QString aviso;
    };
    bool grava(ArquivoEscrito& arquivo, std::string_view linha);
    void le_comando();
    void escreve_leituras();

    ArquivoEscrito envia_, recebe_;
    bool envia_inicial_ = false;   // the initial lines are in their files
    bool recebe_inicial_ = false;
    bool fechando_ = false;
    bool pode_fechar_ = false;
    std::string linha_leituras_;
    Ponte ponte_;
    QTimer comandos_, escritor_;
    std::array<QLineEdit*, 4> caixas_{};
    std::array<QPushButton*, 4> oks_{};
    QLineEdit* txtleitura_;
    QLineEdit* txtenviar_;
    QLabel* lblaviso_;
};

}  // namespace zelvo::monitores
