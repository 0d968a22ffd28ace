#pragma once
// JanelaSobre: the editor's about window ("Sobre..."): the product's name, its version and what it is for.

#include <QDialog>

namespace zelvo::editor {

class JanelaSobre : public QDialog {
    Q_OBJECT
public:
    explicit JanelaSobre(QWidget* parent = nullptr);
};

}  // namespace zelvo::editor
