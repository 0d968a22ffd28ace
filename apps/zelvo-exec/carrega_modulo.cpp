// Loading zelvo-exec-qt.so: beside the executable (the build tree), else in the installed library
// folder (ZELVO_MODULO_QT_PASTA, relative to the executable's folder).
#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "modulo_qt.h"

namespace zelvo {

namespace {

namespace fs = std::filesystem;

constexpr const char* nome_modulo = "zelvo-exec-qt.so";

ModuloQt* carrega(std::string& motivo) {
    std::error_code erro;
    const fs::path executavel = fs::read_symlink("/proc/self/exe", erro);
    if (erro) {
        motivo = "não foi possível saber a pasta do zelvo-exec";
        return nullptr;
    }
    const fs::path pasta = executavel.parent_path();
    const fs::path candidatos[] = {pasta / nome_modulo,
                                   (pasta / ZELVO_MODULO_QT_PASTA / nome_modulo).lexically_normal()};
    for (const fs::path& arquivo : candidatos) {
        if (!fs::exists(arquivo, erro)) continue;
        void* modulo = ::dlopen(arquivo.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!modulo) {
            const char* razao = ::dlerror();
            motivo = "não foi possível carregar " + arquivo.string() + ": " + (razao ? razao : "motivo desconhecido");
            return nullptr;
        }
        auto* entrada = reinterpret_cast<ModuloQt* (*)()>(::dlsym(modulo, "zelvo_exec_modulo_qt"));
        if (!entrada) {
            motivo = arquivo.string() + " não é o módulo Qt do zelvo-exec";
            return nullptr;
        }
        return entrada();
    }
    motivo = std::string(nome_modulo) + " não foi encontrado em " + candidatos[0].parent_path().string() +
             " nem em " + candidatos[1].parent_path().string();
    return nullptr;
}

}  // namespace

ModuloQt* modulo_qt(std::string& motivo) {
    // Loaded once; a failure is kept too, so every caller gets the same reason.
    static std::string falha;
    static ModuloQt* const modulo = carrega(falha);
    if (!modulo) motivo = falha;
    return modulo;
}

}  // namespace zelvo
