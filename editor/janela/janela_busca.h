#pragma once
// JanelaBusca: what the find and the replace windows share: the search text, the find button
// and its caption, the message line, the selection of a match, loading and unloading.

#include <QDialog>
#include <cstddef>
#include <optional>
#include <string_view>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelvo::editor {

class AreaTexto;

class JanelaBusca : public QDialog {
    Q_OBJECT
public:
    QLineEdit* txtloca() const { return txtloca_; }
    QPushButton* cmdok() const { return cmdok_; }
    QLabel* label2() const { return label2_; }

    virtual void localiza() = 0;  // a click of cmdok
    // Closing (close box or Esc) unloads the window: the next opening starts afresh.
    void reject() override;

protected:
    // `inicio_busca` is the editor's, shared by both windows. The grid holds the search text and
    // cmdok in rows 0 and 1; a window adds its rows, then calls fecha_grade.
    JanelaBusca(const QString& nome, const QString& titulo, AreaTexto* texto, std::size_t& inicio_busca,
                QWidget* parent);
    QGridLayout* grade() const { return grade_; }
    void fecha_grade(int linha_mensagem);

    // A search step's outcome: the match (of `tamanho` bytes) selected, the caption of cmdok and
    // the message line.
    void mostra_passo(std::optional<std::size_t> achado, std::size_t tamanho, bool proximo, std::string_view mensagem);
    // The window opens afresh (the first showing since it was unloaded).
    virtual void carrega() {}
    // Unloading: the search state starts over.
    virtual void descarrega() = 0;

    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    AreaTexto* texto_;
    std::size_t& inicio_busca_;
    QLineEdit* txtloca_;
    QPushButton* cmdok_;
    QLabel* label2_;

private:
    QGridLayout* grade_;
    bool carregada_ = false;
};

}  // namespace zelvo::editor
