// A shared library opened when it is first needed rather than at start-up, and kept loaded
// once opened: the libraries behind it keep state of their own that is not safely unloaded.
#pragma once

#include <dlfcn.h>

class Biblioteca {
public:
    explicit Biblioteca(const char* archivo) : h_(dlopen(archivo, RTLD_NOW | RTLD_LOCAL)) {}

    explicit operator bool() const { return h_ != nullptr; }

    // Points `funcion` at the library's function `nombre`; false when it has none.
    template <class F>
    bool operator()(F*& funcion, const char* nombre) const {
        funcion = reinterpret_cast<F*>(dlsym(h_, nombre));
        return funcion != nullptr;
    }

private:
    void* h_;
};
