// The libFuzzer entry of one fuzz executable: TECLUMA_OBJETIVO_FUZZ names its target.
#include "fuzz/Objetivos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    return TECLUMA_OBJETIVO_FUZZ(datos, largo);
}
