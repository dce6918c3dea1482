#include "results/ui/TMostrarResultados.h"

#include "platform/ui/Escritorio.h"

TMostrarResultados::TMostrarResultados(const QString& archivo) : Archivo(archivo) {}

void TMostrarResultados::Lanzar(const QString& archivo) { (new TMostrarResultados(archivo))->Iniciar(); }

// A missing program for web pages fails here without a word: the report is saved anyway.
void TMostrarResultados::Execute() { ElEscritorio().AbrirArchivo(Archivo); }
