#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "Ajustes.h"
#include "apoyo/CarpetaTemporal.h"
#include "platform/Archivos.h"
#include "users/ArchivoDatos.h"
#include "users/TIniFile.h"

namespace {

TEST(ArchivoDatos, TheFileGoesBesideTheProgramWhenItsFolderIsWritableOrAlreadyHoldsIt) {
    CarpetaTemporal dir;
    const std::string programa = dir.Ruta() + "/programa/", datos = dir.Ruta() + "/datos/Tecluma/";
    ::mkdir(programa.c_str(), 0755);
    EXPECT_EQ(ElegirArchivoDatos(programa, datos), programa + "Tecluma.dat");

    // A program folder the learner cannot write: the data go to the desktop's data folder.
    ::chmod(dir.Ruta().c_str(), 0777);
    ::chmod(programa.c_str(), 0555);
    EXPECT_EQ(ComoUsuarioNormal([&] {
                  const std::string propia = dir.Ruta() + "/nadie/Tecluma/";
                  if (ElegirArchivoDatos(programa, propia) != propia + "Tecluma.dat") return 1;
                  struct stat st {};
                  return ::stat(propia.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 0 : 2;
              }),
              0);

    // A portable copy that already holds its file keeps using it.
    ::chmod(programa.c_str(), 0755);
    EscribirBytes(programa + "Tecluma.dat", "");
    ::chmod(programa.c_str(), 0555);
    EXPECT_EQ(
        ComoUsuarioNormal([&] { return ElegirArchivoDatos(programa, datos) == programa + "Tecluma.dat" ? 0 : 1; }), 0);
}

// An installation puts the desktop entry beside the program: then the data go to the learner's
// own folder even when the program's folder is writable (root running the installed program),
// unless a file is already there.
TEST(ArchivoDatos, AnInstalledProgramKeepsTheDataInTheLearnersFolder) {
    CarpetaTemporal dir;
    const std::string programa = dir.Ruta() + "/usr/bin/", datos = dir.Ruta() + "/casa/Tecluma/";
    const std::filesystem::path entrada =
        std::filesystem::path(programa + ajustes::EntradaEscritorio).lexically_normal();
    std::filesystem::create_directories(programa);
    EXPECT_FALSE(ProgramaInstalado(programa));
    std::filesystem::create_directories(entrada.parent_path());
    EscribirBytes(entrada.string(), "[Desktop Entry]\n");
    EXPECT_TRUE(ProgramaInstalado(programa));
    ASSERT_EQ(::access(programa.c_str(), W_OK), 0);

    EXPECT_EQ(ElegirArchivoDatos(programa, datos), datos + "Tecluma.dat");
    EXPECT_TRUE(std::filesystem::is_directory(datos));
    EXPECT_FALSE(ExisteArchivo(programa + "Tecluma.dat"));

    EscribirBytes(programa + "Tecluma.dat", "");
    EXPECT_EQ(ElegirArchivoDatos(programa, datos), programa + "Tecluma.dat");
}

// The desktop's data folder is made when the program starts; when it cannot be, the first
// write tries again and names the folder with the reason, and a folder that has gone since
// is made again.
TEST(ArchivoDatos, TheFirstWriteMakesTheDataFolderOrSaysWhyItCannot) {
    CarpetaTemporal dir;
    const std::string programa = dir.Ruta() + "/programa/";
    ::mkdir(programa.c_str(), 0755);
    ::chmod(programa.c_str(), 0555);
    ::chmod(dir.Ruta().c_str(), 0777);
    EscribirBytes(dir / "archivo", "");
    ::mkdir((dir / "cerrada").c_str(), 0555);
    ::mkdir((dir / "abierta").c_str(), 0777);
    ::chmod((dir / "abierta").c_str(), 0777);
    struct Caso {
        std::string carpeta;  // the data folder, without its trailing "/"
        int error;            // 0: the write goes through
        bool quitarla;        // removed after start-up
    } casos[] = {
        {dir / "cerrada/Tecluma", EACCES, false},
        {dir / "archivo/Tecluma", ENOTDIR, false},
        {dir / "abierta/Tecluma", 0, true},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ComoUsuarioNormal([&] {
                      const std::string ruta = ElegirArchivoDatos(programa, c.carpeta + "/");
                      if (ruta != c.carpeta + "/Tecluma.dat") return 1;
                      if (c.quitarla && ::rmdir(c.carpeta.c_str()) != 0) return 2;
                      if (!TIniFile(ruta, false).Correcto()) return 3;  // nothing to read is no failure
                      TIniFile ini(ruta);
                      ini.WriteString("Ana", "k", "1");
                      ini.Cerrar();
                      if (c.error == 0) return ini.Correcto() && ExisteArchivo(ruta) ? 0 : 4;
                      const Resultado& r = ini.Error();
                      if (r.codigo != CodigoError::crearCarpetaDatos) return 5;
                      if (r.archivo != c.carpeta) return 6;
                      return r.errno_ == c.error ? 0 : 7;
                  }),
                  0)
            << c.carpeta;
    }
}

}  // namespace
