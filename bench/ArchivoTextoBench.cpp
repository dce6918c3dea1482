// A learner's own text file started as a lesson: reading, converting and splitting it, and the
// main window showing its first line. The cost should grow with the file's size alone.
//   build/bench/tecluma_bench --benchmark_filter=ArchivoTexto
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <map>
#include <random>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/ui/Aplicacion.h"
#include "apoyo/ui/Hijos.h"
#include "apoyo/ui/VentanaPrincipal.h"
#include "app/ArchivosPropios.h"
#include "app/ui/Arranque.h"
#include "app/ui/TForm1.h"
#include "common/ui/Dialogos.h"
#include "content/ArchivosTexto.h"
#include "practice/Practica.h"

namespace {

enum Clase { prosaUtf8, prosa1252, lineaUnica, binario, blancos, lineasCortas };

// Prose of 60-odd characters a line with accents, as a learner's UTF-8 or Windows-1252 file.
std::string Prosa(std::size_t bytes, bool utf8) {
    const Texto lineas[] = {
        "La niña guardó la canción en un cajón de madera junto al balcón.\r\n"_w,
        "¿Quién sabrá teclear sin mirar? Él practicó cada mañana, sin prisa.\r\n"_w,
        "\tCon paciencia, los dedos aprenden el camino de cada tecla.\r\n"_w,
        "\r\n"_w,
    };
    std::string parrafo;
    for (const Texto& l : lineas) parrafo += utf8 ? cp1252::AUtf8(l) : l;
    std::string r;
    r.reserve(bytes + parrafo.size());
    while (r.size() < bytes) r += parrafo;
    r.resize(bytes);
    return r;
}

std::string Contenido(Clase c, std::size_t bytes) {
    switch (c) {
        case prosaUtf8:
            return Prosa(bytes, true);
        case prosa1252:
            return Prosa(bytes, false);
        case lineaUnica: {
            std::string r;
            while (r.size() < bytes) r += "asdf jklñ "_w;
            r.resize(bytes);
            return r;
        }
        case blancos:
            return std::string(bytes, '\n');
        case lineasCortas: {
            std::string r;
            while (r.size() < bytes) r += "a\n";
            return r;
        }
        case binario: {
            std::mt19937 azar(1);
            std::string r(bytes, '\0');
            for (char& b : r) b = static_cast<char>(azar() & 0xFF);
            return r;
        }
    }
    return {};
}

// The files are written once and kept until the end of the run.
const std::string& Archivo(Clase c, std::size_t bytes) {
    static CarpetaTemporal carpeta;
    static std::map<std::pair<int, std::size_t>, std::string> hechos;
    std::string& ruta = hechos[{c, bytes}];
    if (ruta.empty()) {
        ruta = carpeta / ("archivo-" + std::to_string(c) + "-" + std::to_string(bytes) + ".txt");
        EscribirBytes(ruta, Contenido(c, bytes));
    }
    return ruta;
}

constexpr std::size_t MB = std::size_t{1} << 20;

void EtiquetarBytes(benchmark::State& s, std::size_t bytes) {
    s.SetBytesProcessed(static_cast<int64_t>(s.iterations() * bytes));
    s.SetComplexityN(static_cast<int64_t>(bytes));
}

// The core alone: read, convert, split, clean and start the practice on the first line.
void BM_ArchivoTextoNucleo(benchmark::State& s) {
    const auto clase = static_cast<Clase>(s.range(0));
    const auto bytes = static_cast<std::size_t>(s.range(1)) * MB;
    const std::string& ruta = Archivo(clase, bytes);
    Practica p;
    for (auto _ : s) {
        CargarArchivoTexto(p, ruta, false);
        benchmark::DoNotOptimize(p.TextoACopiar.data());
    }
    EtiquetarBytes(s, bytes);
    s.SetLabel(std::to_string(p.LineasTexto.size()) + " lines");
}
BENCHMARK(BM_ArchivoTextoNucleo)
    ->ArgsProduct({{prosaUtf8}, {1, 5, 10, 25, 50}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
// Other kinds of file: the same prose in Windows-1252, random bytes, one line of a million
// characters, nothing but line breaks, and the worst case, lines of one letter (every line is a
// string of its own in the practice).
BENCHMARK(BM_ArchivoTextoNucleo)
    ->Args({prosa1252, 50})
    ->Args({binario, 50})
    ->Args({lineaUnica, 1})
    ->Args({blancos, 50})
    ->Args({lineasCortas, 50})
    ->Unit(benchmark::kMillisecond);

// The whole road through the main window: the entry, the dialog's answer, the practice and the
// repaint that shows the first line.
void BM_ArchivoTextoVentana(benchmark::State& s) {
    AplicacionUnica();
    Ganchos().activo = true;
    TForm1* f = CrearVentanaPrincipal();
    MostrarVentanaPrincipal(f);
    QApplication::processEvents();
    const auto clase = static_cast<Clase>(s.range(0));
    const auto bytes = static_cast<std::size_t>(s.range(1)) * MB;
    const QString ruta = QFile::decodeName(QByteArray::fromStdString(Archivo(clase, bytes)));
    QAction* entrada = Hijo<QAction>(f, "mnuSuTema");
    for (auto _ : s) {
        Ganchos().archivos.push_back(ruta);
        entrada->trigger();
        QApplication::processEvents();
    }
    EtiquetarBytes(s, bytes);
    if (f->PracticaActual().PosTexto != 1) s.SkipWithError("the practice did not start");
    DestruirVentanas();
    Ganchos().Limpiar();
    Ganchos().activo = false;
}
BENCHMARK(BM_ArchivoTextoVentana)
    ->ArgsProduct({{prosaUtf8}, {1, 10, 25, 50}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_ArchivoTextoVentana)->Args({binario, 50})->Args({lineaUnica, 1})->Unit(benchmark::kMillisecond);

// A practice of one line with an explanation file of `range(0)` MB beside it.
void BM_ArchivoTextoExplicacion(benchmark::State& s) {
    AplicacionUnica();
    Ganchos().activo = true;
    TForm1* f = CrearVentanaPrincipal();
    MostrarVentanaPrincipal(f);
    QApplication::processEvents();
    static CarpetaTemporal carpeta;
    const std::string texto = carpeta / "con-explicacion.txt";
    EscribirBytes(texto, "asdf jkl\r\n");
    const auto bytes = static_cast<std::size_t>(s.range(0)) * MB;
    EscribirBytes(ArchivoExplicacion(texto), Prosa(bytes, true));
    const QString ruta = QFile::decodeName(QByteArray::fromStdString(texto));
    QAction* entrada = Hijo<QAction>(f, "mnuSuTema");
    for (auto _ : s) {
        Ganchos().archivos.push_back(ruta);
        entrada->trigger();
        QApplication::processEvents();
    }
    EtiquetarBytes(s, bytes);
    DestruirVentanas();
    Ganchos().Limpiar();
    Ganchos().activo = false;
}
BENCHMARK(BM_ArchivoTextoExplicacion)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
