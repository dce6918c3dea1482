#include <gtest/gtest.h>
#include <sys/stat.h>

#include "apoyo/CarpetaTemporal.h"
#include "users/ArchivoDatos.h"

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

}  // namespace
