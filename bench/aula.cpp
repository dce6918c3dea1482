// A classroom saving into one data file: N copies of the program (processes), each saving
// its learner's progress S times with the program's own save code (open and lock, read,
// change, replace), on a file of U users. Prints the saves that failed, the updates that were
// lost and how long the copies waited for the file.
//   build/bench/tecluma_aula [--escritores 60] [--guardados 100] [--usuarios 2000]
//                            [--informes 0] [--pausa 55] [--carpeta DIR]
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "users/Cifrado.h"
#include "users/DatosUsuario.h"
#include "users/TIniFile.h"

namespace {

using Crono = std::chrono::steady_clock;

// The first `escritores` users each get a writer of their own, and the users after them are only
// carried along in the file, so a save has realistic bulk to rewrite.
struct Opciones {
    int escritores = 60;
    int guardados = 100;
    int usuarios = 2000;
    int informes = 0;  // lesson reports per user
    int pausa = 55;    // mean milliseconds between two saves of one copy
    std::string carpeta;
};

// What one save of one copy took, in microseconds, and how it ended.
struct Medida {
    std::int64_t espera;  // from asking for the file to holding it, read
    std::int64_t total;   // the whole save
    int error;            // 0, or the errno of the failure
    int codigo;           // CodigoError of the failure
};

// Exit code 2 marks a bad command line, apart from the 1 that main returns for a run that went
// wrong. Being noreturn, it can stand in the middle of a parse with no value to give back.
[[noreturn]] void Uso() {
    std::fprintf(stderr,
                 "usage: tecluma_aula [--escritores N] [--guardados S] [--usuarios U] [--informes R] "
                 "[--pausa MS] [--carpeta DIR]\n");
    std::exit(2);
}

// Options come strictly in pairs, so a name at the end of the line with no value after it ends in
// the usage text, as does an unknown name.
Opciones LeerOpciones(int argc, char** argv) {
    Opciones o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) Uso();
        const std::string v = argv[++i];
        // The whole value must be a number from 0 to 1000000: "60x" stops at the x and is refused.
        // The upper bound also keeps the cast to int, and the doubling of the pause in Escritor,
        // from overflowing.
        auto numero = [&] {
            char* fin = nullptr;
            const long n = std::strtol(v.c_str(), &fin, 10);
            if (*fin != '\0' || n < 0 || n > 1000000) Uso();
            return static_cast<int>(n);
        };
        if (a == "--escritores")
            o.escritores = numero();
        else if (a == "--guardados")
            o.guardados = numero();
        else if (a == "--usuarios")
            o.usuarios = numero();
        else if (a == "--informes")
            o.informes = numero();
        else if (a == "--pausa")
            o.pausa = numero();
        else if (a == "--carpeta")
            o.carpeta = v;
        else
            Uso();
    }
    // Each writer n saves user n, so there must be a user for every writer. At least one writer is
    // also what lets main call correctos.back().
    if (o.escritores < 1 || o.usuarios < o.escritores) {
        std::fprintf(stderr, "tecluma_aula: at least one writer, and no more writers than users\n");
        std::exit(2);
    }
    return o;
}

// The file's creation, the writers and the final check all build names here, so they must keep
// agreeing on it.
std::string Usuario(int u) { return "Alumno" + std::to_string(u); }

// Gives 104 counts joined by bars, cycling through 0 to 6: "0|1|2|3|4|5|6|0|1" and so on, ending
// in 5.
std::string Tallas() {
    std::string t = "0";
    for (int i = 1; i < 104; ++i) t += "|" + std::to_string(i % 7);
    return t;
}

// The file as the program leaves it after a term: every user's progress, and their reports.
// The writers' counters (NAciertos) start at 0.
void CrearArchivo(const std::string& ruta, const Opciones& o) {
    // The plain text is built by hand: a section opens with "~name|", each key is parted from its
    // value by the byte 0x81, and lines end in CR LF.
    const std::string s = "\x81", fin = "\r\n", tallas = Tallas();
    std::string claro;
    for (int u = 0; u < o.usuarios; ++u) {
        const std::string nombre = Usuario(u);
        // Writers start at 0 so that their final counter equals their successful saves. The others
        // hold 1234, the value main looks for at the end.
        claro += "~" + nombre + "|" + fin + "NErrores_Caracteres" + s + tallas + fin + "NCurso" + s + "0" + fin +
                 "PosEnLinea" + s + "12" + fin + "NLinea" + s + "3" + fin + "NSegundos" + s + "420" + fin + "NErrores" +
                 s + "17" + fin + "NAciertos" + s + (u < o.escritores ? "0" : "1234") + fin + "NLeccion" + s + "7" +
                 fin + "pwd" + s +
                 "$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGg" + fin;
        // Each report is a section of its own, named after the user, the marker and the report's
        // number. With 2 reports a user takes 3 sections, the count main expects.
        for (int r = 1; r <= o.informes; ++r)
            claro += "~" + nombre + std::string(MarcaInforme) + std::to_string(r) + "|" + fin + "NErrores_Caracteres" +
                     s + tallas + fin + "NCurso" + s + "0" + fin + "NSegundos" + s + "300" + fin + "NErrores" + s +
                     "9" + fin + "NAciertos" + s + "800" + fin + "Nota" + s + "87" + fin + "Fecha" + s +
                     "30/12/2026 7:10:20" + fin + "Fecha_Hora" + s +
                     "Realizado el miercoles, 30 de diciembre de 2026 a las 07:10 AM" + fin + "NLeccion" + s +
                     std::to_string(r) + fin;
    }
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its mode is changed and main asks for its size.
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << Cifrar(claro);
    ::chmod(ruta.c_str(), 0600);
}

// One save as the session makes it, with the counter read and written back in the same
// hold of the file: a save that another copy undoes shows as a counter short at the end.
Medida Guardar(const std::string& ruta, const TDatosUsuario& plantilla) {
    // The clock is read before the constructor, because the waiting for the file happens inside
    // it.
    const auto t0 = Crono::now();
    TIniFile ini(ruta);
    const auto t1 = Crono::now();
    auto us = [](Crono::duration d) { return std::chrono::duration_cast<std::chrono::microseconds>(d).count(); };
    // With no file obtained nothing more is tried, so the wait is also the total.
    if (!ini.Correcto()) return {us(t1 - t0), us(t1 - t0), ini.Error().errno_, static_cast<int>(ini.Error().codigo)};
    TDatosUsuario d = plantilla;
    // The counter comes from the file, not from the writer's memory: if it holds 41, 42 is
    // written. A memory copy would hide an update undone by another process.
    d.NAciertos = ini.ReadInteger(d.Nombre, "NAciertos", 0) + 1;
    // Each entry points to either an integer or a text member of the data, and the one that is set
    // picks the write call. Fields outside `avance` are left as the file has them.
    for (const CampoDatos& c : CamposDatos()) {
        if (!c.En(Registro::avance)) continue;
        if (c.Entero)
            ini.WriteInteger(d.Nombre, Texto(c.Clave), d.*c.Entero);
        else
            ini.WriteString(d.Nombre, Texto(c.Clave), d.*c.Cadena);
    }
    // A save counts as good only if closing succeeds too, and t2 is taken afterwards so that the
    // total includes it.
    const bool ok = ini.Cerrar();
    const auto t2 = Crono::now();
    if (!ok) return {us(t1 - t0), us(t2 - t0), ini.Error().errno_, static_cast<int>(ini.Error().codigo)};
    return {us(t1 - t0), us(t2 - t0), 0, 0};
}

// A copy of the program: waits for the start, then saves with pauses between the saves,
// and writes its measurements to `salida`.
int Escritor(int n, const std::string& ruta, const std::string& salida, int arranque, const Opciones& o) {
    // Nothing is ever written to the pipe: read returns 0 once the last writing end is closed, and
    // that releases all the writers together. A signal only restarts the wait.
    char c;
    while (::read(arranque, &c, 1) < 0 && errno == EINTR) {
    }
    // The seed depends on n alone, so each writer has its own sequence of pauses and repeats it in
    // every run.
    std::mt19937 azar(static_cast<unsigned>(n) * 7919u + 17u);
    // Uniform from 0 to twice the mean: 55 gives 0 to 110 ms.
    std::uniform_int_distribution<int> pausa(0, 2 * o.pausa);
    TDatosUsuario d;
    // These repeat the values CrearArchivo wrote.
    d.Nombre = Usuario(n);
    d.Clave = "$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGg";
    d.NLeccion = 7;
    d.NErrores = 17;
    d.NSegundos = 420;
    d.NLinea = 3;
    d.PosEnLinea = 12;
    d.NErroresCaracteres = Tallas();
    std::vector<Medida> medidas;
    medidas.reserve(static_cast<std::size_t>(o.guardados));
    for (int i = 0; i < o.guardados; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pausa(azar)));
        medidas.push_back(Guardar(ruta, d));
    }
    // The records are raw memory, readable because main is the same program with the same layout,
    // so Medida must stay free of pointers and strings. The stream closes on return, before the
    // child's _exit.
    std::ofstream f(salida, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(medidas.data()),
            static_cast<std::streamsize>(medidas.size() * sizeof(Medida)));
    return f ? 0 : 1;
}

// Takes its own copy to sort and picks the nearest rank: for 100 values and p = 0.95, 0.95 * 99 +
// 0.5 = 94.55 gives index 94. Microseconds go in, milliseconds come out.
double Percentil(std::vector<std::int64_t> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return static_cast<double>(v[std::min(i, v.size() - 1)]) / 1000.0;
}

void Resumen(const char* que, const std::vector<std::int64_t>& v) {
    std::printf("%-22s median %9.2f ms   p95 %9.2f ms   max %9.2f ms\n", que, Percentil(v, 0.5), Percentil(v, 0.95),
                Percentil(v, 1.0));
}

}  // namespace

int main(int argc, char** argv) {
    const Opciones o = LeerOpciones(argc, argv);
    std::string carpeta = o.carpeta;
    bool borrar = false;
    if (carpeta.empty()) {
        // mkdtemp overwrites the X's in place, so the string holds the real folder name
        // afterwards.
        std::string plantilla = std::filesystem::temp_directory_path().string() + "/tecluma-aula-XXXXXX";
        if (!::mkdtemp(plantilla.data())) {
            std::perror("mkdtemp");
            return 1;
        }
        carpeta = plantilla;
        borrar = true;
    }
    const std::string ruta = carpeta + "/Tecluma.dat";
    CrearArchivo(ruta, o);
    struct stat st {};
    ::stat(ruta.c_str(), &st);
    std::printf("%d writers x %d saves, %d users (%d reports each), %lld bytes, pause %d ms on average, in %s\n",
                o.escritores, o.guardados, o.usuarios, o.informes, static_cast<long long>(st.st_size), o.pausa,
                carpeta.c_str());
    // Emptied before forking, so that no child inherits a copy of the pending text.
    std::fflush(stdout);

    int tubo[2];
    if (::pipe(tubo) != 0) {
        std::perror("pipe");
        return 1;
    }
    std::vector<pid_t> hijos;
    for (int n = 0; n < o.escritores; ++n) {
        const pid_t pid = ::fork();
        if (pid < 0) {
            std::perror("fork");
            return 1;
        }
        // The child must close its copy of the writing end, or its own read would never see the
        // end of the pipe. It leaves by _exit, without running the exit handlers inherited from
        // the parent.
        if (pid == 0) {
            ::close(tubo[1]);
            ::_exit(Escritor(n, ruta, carpeta + "/medidas-" + std::to_string(n), tubo[0], o));
        }
        hijos.push_back(pid);
    }
    ::close(tubo[0]);
    // Taken just before the gate opens, so the forking is not counted.
    const auto inicio = Crono::now();
    ::close(tubo[1]);  // every writer starts now
    int hijosFallidos = 0;
    for (const pid_t p : hijos) {
        int estado = 0;
        ::waitpid(p, &estado, 0);
        // A writer killed by a signal counts as failed, as does one that could not write its
        // measurements.
        if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) ++hijosFallidos;
    }
    const double segundos = std::chrono::duration<double>(Crono::now() - inicio).count();

    std::vector<std::int64_t> esperas, totales;
    std::map<std::pair<int, int>, int> fallos;  // (code, errno) -> saves
    std::vector<int> correctos(static_cast<std::size_t>(o.escritores), 0);
    for (int n = 0; n < o.escritores; ++n) {
        const std::string salida = carpeta + "/medidas-" + std::to_string(n);
        std::ifstream f(salida, std::ios::binary);
        Medida m{};
        // Stops at the first incomplete record; a writer that left no file simply adds no saves.
        while (f.read(reinterpret_cast<char*>(&m), sizeof m)) {
            esperas.push_back(m.espera);
            totales.push_back(m.total);
            if (m.error == 0 && m.codigo == 0)
                ++correctos[static_cast<std::size_t>(n)];
            else
                ++fallos[{m.codigo, m.error}];
        }
        std::remove(salida.c_str());
    }

    TIniFile ini(ruta, false);
    long perdidos = 0;
    int fallidos = 0;
    for (const auto& [clave, veces] : fallos) fallidos += veces;
    // Saves reported as good minus those the file shows: 100 good and a counter of 97 add 3.
    for (int n = 0; n < o.escritores; ++n)
        perdidos += correctos[static_cast<std::size_t>(n)] - ini.ReadInteger(Usuario(n), "NAciertos", 0);
    std::vector<Texto> secciones;
    ini.ReadSections(secciones);
    // Looks for the expected number of sections and for the last user's counter, which is 1234
    // unless every user has a writer.
    const bool intactos = ini.Correcto() &&
                          secciones.size() == static_cast<std::size_t>(o.usuarios) * (1 + o.informes) &&
                          ini.ReadInteger(Usuario(o.usuarios - 1), "NAciertos", 0) ==
                              (o.usuarios - 1 < o.escritores ? correctos.back() : 1234);

    std::printf("saves:        %zu in %.1f s (%.0f a second)\n", esperas.size(), segundos,
                static_cast<double>(esperas.size()) / segundos);
    std::printf("failed saves: %d", fallidos);
    for (const auto& [clave, veces] : fallos)
        std::printf("  [code %d, errno %d (%s): %d]", clave.first, clave.second, std::strerror(clave.second), veces);
    std::printf("\nlost updates: %ld\n", perdidos);
    std::printf("other users:  %s\n", intactos ? "intact" : "CHANGED");
    if (hijosFallidos) std::printf("writers that did not end well: %d\n", hijosFallidos);
    Resumen("wait for the file:", esperas);
    Resumen("whole save:", totales);
    // Only a folder made here is deleted; one given with --carpeta keeps its data file.
    if (borrar) std::filesystem::remove_all(carpeta);
    // Success needs every check to pass, so a script can rely on the exit code alone.
    return fallidos == 0 && perdidos == 0 && intactos && hijosFallidos == 0 ? 0 : 1;
}
