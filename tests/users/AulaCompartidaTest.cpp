// Two learners' accounts of one classroom group sharing the data file in a folder of the
// group with the set-group-ID bit. The accounts are made for the test (it needs root) and
// removed afterwards.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "apoyo/CarpetaTemporal.h"
#include "platform/Archivos.h"
#include "users/ArchivoDatos.h"
#include "users/DatosUsuario.h"

namespace {

int Ejecutar(const std::string& orden) { return std::system((orden + " >/dev/null 2>&1").c_str()); }

// A group and two accounts in it, each with a primary group of its own as useradd makes them.
class CuentasDeAula {
public:
    CuentasDeAula() {
        const std::string sufijo = std::to_string(::getpid());
        grupo_ = "tcaula" + sufijo;
        if (Ejecutar("groupadd " + grupo_) != 0) return;
        for (const char* letra : {"a", "b"}) {
            const std::string nombre = "tca" + sufijo + letra;
            if (Ejecutar("useradd -M -U -s /usr/sbin/nologin -G " + grupo_ + " " + nombre) != 0) return;
            cuentas_.push_back(nombre);
        }
    }
    ~CuentasDeAula() {
        for (const std::string& c : cuentas_) {
            Ejecutar("userdel " + c);
            Ejecutar("groupdel " + c);  // its own group, where userdel left it
        }
        Ejecutar("groupdel " + grupo_);
    }
    CuentasDeAula(const CuentasDeAula&) = delete;
    CuentasDeAula& operator=(const CuentasDeAula&) = delete;

    bool Listas() const { return cuentas_.size() == 2 && ::getgrnam(grupo_.c_str()); }
    gid_t Grupo() const { return ::getgrnam(grupo_.c_str())->gr_gid; }
    uid_t Uid(int i) const { return ::getpwnam(cuentas_[static_cast<std::size_t>(i)].c_str())->pw_uid; }

    // Runs `cuerpo` in a child process as account i, with its groups and a usual umask;
    // returns its exit code.
    int Como(int i, const std::function<int()>& cuerpo) const {
        const passwd* p = ::getpwnam(cuentas_[static_cast<std::size_t>(i)].c_str());
        if (!p) return -2;
        const uid_t uid = p->pw_uid;
        const gid_t gid = p->pw_gid;
        const std::string nombre = p->pw_name;
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::initgroups(nombre.c_str(), gid) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(99);
            ::umask(022);
            ::_exit(cuerpo());
        }
        int estado = 0;
        ::waitpid(pid, &estado, 0);
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }

private:
    std::string grupo_;
    std::vector<std::string> cuentas_;
};

TDatosUsuario Avance(const Texto& nombre, int leccion, int aciertos) {
    TDatosUsuario d;
    d.Nombre = nombre;
    d.Clave = "clave de " + nombre;
    d.NLeccion = leccion;
    d.NAciertos = aciertos;
    d.NErrores = 3;
    d.NSegundos = 60;
    d.NLinea = 2;
    d.PosEnLinea = 5;
    d.NErroresCaracteres = "1|2|3";
    return d;
}

// 0: `nombre`'s saved progress is `d`.
int Comprobar(const TDatosUsuario& d) {
    const ConResultado<TDatosUsuario> r = LeerDatosUsuario(d.Nombre);
    if (!r.ok()) return 10 + static_cast<int>(r.resultado.codigo);
    const TDatosUsuario& l = r.valor;
    return l.Clave == d.Clave && l.NLeccion == d.NLeccion && l.NAciertos == d.NAciertos && l.NLinea == d.NLinea &&
                   l.PosEnLinea == d.PosEnLinea
               ? 0
               : 9;
}

int Guardar(const TDatosUsuario& d) {
    const Resultado r = GuardarDatosUsuario(d);
    return r.ok() ? 0 : 30 + r.errno_;
}

TEST(SharedClassroomFolder, TwoAccountsOfTheGroupSaveAndReadEachOthersProgress) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make two accounts and a group with useradd";
    if (::access("/usr/sbin/useradd", X_OK) != 0) GTEST_SKIP() << "useradd is not installed";
    const CuentasDeAula cuentas;
    if (!cuentas.Listas()) GTEST_SKIP() << "useradd or groupadd could not make the accounts here";

    // The set-up the README gives a school: a folder of the classroom's group, setgid.
    CarpetaTemporal dir;
    ASSERT_EQ(::chmod(dir.Ruta().c_str(), 0755), 0);
    const std::string aula = dir / "aula";
    ASSERT_EQ(::mkdir(aula.c_str(), 0700), 0);
    ASSERT_EQ(::chown(aula.c_str(), 0, cuentas.Grupo()), 0);
    ASSERT_EQ(::chmod(aula.c_str(), 02770), 0);
    ArchivoDatos = aula + "/Tecluma.dat";

    // After every save, whoever made it, the file and the turn file are the group's.
    auto delGrupo = [&](uid_t duenio) {
        for (const std::string& f : {ArchivoDatos, ArchivoDatos + SufijoTurno}) {
            struct stat st {};
            ASSERT_EQ(::stat(f.c_str(), &st), 0) << f;
            EXPECT_EQ(st.st_mode & 07777, 0660u) << f;
            EXPECT_EQ(st.st_gid, cuentas.Grupo()) << f;
        }
        struct stat st {};
        ASSERT_EQ(::stat(ArchivoDatos.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, duenio);
    };

    const TDatosUsuario ana = Avance("Ana", 3, 120), luis = Avance("Luis", 5, 300), ana2 = Avance("Ana", 4, 10);
    EXPECT_EQ(cuentas.Como(0, [&] { return Guardar(ana); }), 0);
    delGrupo(cuentas.Uid(0));
    EXPECT_EQ(cuentas.Como(1,
                           [&] {
                               if (const int e = Comprobar(ana); e != 0) return e;
                               return Guardar(luis);
                           }),
              0);
    delGrupo(cuentas.Uid(1));
    EXPECT_EQ(cuentas.Como(0,
                           [&] {
                               if (const int e = Comprobar(luis); e != 0) return e;
                               if (const int e = Guardar(ana2); e != 0) return e;
                               const auto usuarios = LeerUsuarios();
                               return usuarios.ok() && usuarios.valor.size() == 2 ? 0 : 50;
                           }),
              0);
    delGrupo(cuentas.Uid(0));
    EXPECT_EQ(cuentas.Como(1, [&] { return Comprobar(ana2); }), 0);
    ArchivoDatos = "Tecluma.dat";
}

}  // namespace
