// The execution font: the first installed candidate, without anti-aliasing.
#include "plataforma/qt/fonte_execucao.h"

#include <algorithm>

#include <QFontDatabase>
#include <QStringList>

namespace zelvo::plataforma {

namespace {

// Order matters: candidata_instalada takes the first one installed.
const char* const candidatas[] = {"Courier New", "Liberation Mono", "DejaVu Sans Mono"};

QString candidata_instalada() {
    const QStringList familias = QFontDatabase::families();
    for (const char* nome : candidatas)
        if (familias.contains(QString::fromLatin1(nome), Qt::CaseInsensitive)) return QString::fromLatin1(nome);
    return {};
}

}  // namespace

QString familia_execucao() {
    const QString instalada = candidata_instalada();
    // Qt's system fixed font is used only when no candidate is installed.
    return instalada.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family() : instalada;
}

bool fonte_fixa_encontrada() { return !candidata_instalada().isEmpty(); }

QFont fonte_execucao(const QString& familia, int tamanho_fonte_execucao) {
    QFont fonte(familia);
    // NoAntialias is a style strategy, so glyph pixels are either drawn fully or left alone.
    fonte.setStyleHint(QFont::TypeWriter, QFont::NoAntialias);
    fonte.setFixedPitch(true);
    // A setting of 12 gives 10 points; anything at or below 3 is clamped to 1, never zero or
    // negative.
    fonte.setPointSize(std::max(1, tamanho_fonte_execucao - 2));
    return fonte;
}

}  // namespace zelvo::plataforma
