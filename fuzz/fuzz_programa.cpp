// libFuzzer entry point: every input goes through the shared harness.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    zelvo::fuzz::roda_entrada(std::string_view(reinterpret_cast<const char*>(dados), tamanho));
    return 0;
}
