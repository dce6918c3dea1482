#include "practice/Marcado.h"

namespace {
void AnadirCaracter(Texto& linea, unsigned char c) {
    if (c == '<')
        linea += MarcaMenor;
    else
        linea.push_back(static_cast<char>(c));
}
}  // namespace

void AnadirMarcado(Texto& linea, unsigned char c, bool acierto) {
    if (acierto) {
        AnadirCaracter(linea, c);
        return;
    }
    linea += MarcaRojo;
    AnadirCaracter(linea, c);
    linea += MarcaVerde;
}

int LargoMarcado(unsigned char c, bool acierto) {
    const int caracter = c == '<' ? Largo(MarcaMenor) : 1;
    return acierto ? caracter : Largo(MarcaRojo) + caracter + Largo(MarcaVerde);
}
