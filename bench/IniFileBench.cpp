// The data file at its largest expected size: 2,000 users with 20 lesson reports each.
//   build/bench/tecluma_bench --benchmark_filter=IniFile
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <fstream>
#include <string>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/ui/Aplicacion.h"
#include "apoyo/ui/Hijos.h"
#include "users/ArchivoDatos.h"
#include "users/Cifrado.h"
#include "users/DatosUsuario.h"
#include "users/TIniFile.h"
#include "users/ui/TFUsuarios.h"

namespace {

std::string Tallas() {
    std::string t = "0";
    for (int i = 1; i < 104; ++i) t += "|" + std::to_string(i % 7);
    return t;
}

// Builds the file directly in `carpeta`: the plain text of every section, enciphered once.
std::string ArchivoGrande(const CarpetaTemporal& carpeta) {
    const std::string ruta = carpeta / "Tecluma.dat";
    const std::string s = "\x81", fin = "\r\n", tallas = Tallas();
    std::string claro;
    for (int u = 0; u < 2000; ++u) {
        const std::string nombre = "Usuario" + std::to_string(u);
        claro += "~" + nombre + "|" + fin + "NErrores_Caracteres" + s + tallas + fin + "NCurso" + s + "0" + fin +
                 "PosEnLinea" + s + "12" + fin + "NLinea" + s + "3" + fin + "NSegundos" + s + "420" + fin + "NErrores" +
                 s + "17" + fin + "NAciertos" + s + "1234" + fin + "NLeccion" + s + "7" + fin + "pwd" + s +
                 "$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGg" + fin;
        for (int r = 1; r <= 20; ++r)
            claro += "~" + nombre + "_Estos_son_los_resultados_de_la_leccion_" + std::to_string(r) + "|" + fin +
                     "NErrores_Caracteres" + s + tallas + fin + "NCurso" + s + "0" + fin + "NSegundos" + s + "300" +
                     fin + "NErrores" + s + "9" + fin + "NAciertos" + s + "800" + fin + "Nota" + s + "87" + fin +
                     "Fecha" + s + "30/12/2026 7:10:20" + fin + "Fecha_Hora" + s +
                     "Realizado el miércoles, 30 de diciembre de 2026 a las 07:10 AM" + fin + "NLeccion" + s +
                     std::to_string(r) + fin;
    }
    EscribirClaro(ruta, claro);
    return ruta;
}

void IniFileCambiarUnaClave(benchmark::State& st) {
    const CarpetaTemporal carpeta;
    const std::string ruta = ArchivoGrande(carpeta);
    int n = 0;
    for (auto _ : st) {
        TIniFile ini(ruta);
        ini.WriteInteger("Usuario1000", "NAciertos", ++n);
        if (!ini.Cerrar()) st.SkipWithError("no se pudo guardar");
    }
    st.counters["bytes"] = static_cast<double>(std::ifstream(ruta, std::ios::binary | std::ios::ate).tellg());
}
BENCHMARK(IniFileCambiarUnaClave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Removing an account from a file where its reports stand between another user's, as many
// as a forged file may hold: the time grows with the file, not with its square.
void IniFileEliminarUsuarioEntreOtros(benchmark::State& st) {
    const CarpetaTemporal carpeta;
    ArchivoDatos = carpeta / "Tecluma.dat";
    std::string claro;
    for (int i = 0; i < st.range(0); ++i)
        for (const char* nombre : {"Ana", "Bob"})
            claro += "~" + std::string(nombre) + "_Estos_son_los_resultados_de_la_leccion_" + std::to_string(i) +
                     "|\r\nNLeccion\x81"
                     "1\r\n";
    const std::string cifrado = Cifrar(claro);
    for (auto _ : st) {
        st.PauseTiming();
        std::ofstream(ArchivoDatos, std::ios::binary | std::ios::trunc) << cifrado;
        st.ResumeTiming();
        benchmark::DoNotOptimize(EliminarUsuario("Ana"));
    }
    st.SetComplexityN(st.range(0));
    ArchivoDatos = "Tecluma.dat";
}
BENCHMARK(IniFileEliminarUsuarioEntreOtros)
    ->RangeMultiplier(4)
    ->Range(5000, 80000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void IniFileLeerSecciones(benchmark::State& st) {
    const CarpetaTemporal carpeta;
    const std::string ruta = ArchivoGrande(carpeta);
    for (auto _ : st) {
        TIniFile ini(ruta, false);
        std::vector<Texto> secciones;
        ini.ReadSections(secciones);
        benchmark::DoNotOptimize(secciones.data());
    }
}
BENCHMARK(IniFileLeerSecciones)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What opening the log-in dialog costs: reading the file and filling the list of 2,000 users.
void IniFileDialogoUsuarios(benchmark::State& st) {
    AplicacionUnica();
    TFUsuarios dialogo;
    const CarpetaTemporal carpeta;
    ArchivoDatos = ArchivoGrande(carpeta);
    for (auto _ : st) dialogo.FormShow();
    st.counters["usuarios"] = Hijo<QComboBox>(&dialogo, "CBUsuarios")->count();
}
BENCHMARK(IniFileDialogoUsuarios)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
