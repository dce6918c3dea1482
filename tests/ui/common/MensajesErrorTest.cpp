// The words and kind of every failure the core reports.
#include <gtest/gtest.h>

#include <cerrno>

#include "common/ui/Dialogos.h"
#include "common/ui/MensajesError.h"
#include "users/DatosUsuario.h"

namespace {

TEST(MensajesError, EveryCodeHasItsSpanishMessageAndKind) {
    const std::string datos = "/home/ana/.local/share/Tecluma/Tecluma.dat";
    const std::string conTilde = "/home/ana/Lecciones de María/Tecluma.dat";
    const std::string pagina = "/home/ana/Lección 3.htm";
    const std::string carpeta = "/home/ana/.local/share/Tecluma";
    const std::string copia = datos + ".dañado-2026-12-30";  // the system's UTF-8
    const Texto prefijoPagina =
        "No se han podido guardar los resultados en el archivo: \r\n/home/ana/Lección 3.htm\r\n"_w;
    struct Caso {
        Resultado r;
        Texto mensaje;
        TTipoMensaje tipo;
    } casos[] = {
        {{CodigoError::abrirDatos, datos, EWOULDBLOCK},
         "No se ha podido abrir el archivo de datos \"" + datos + "\": otra copia del programa lo está usando."_w,
         tmError},
        {{CodigoError::abrirDatos, conTilde, EACCES},
         "No se ha podido abrir el archivo de datos \"/home/ana/Lecciones de María/Tecluma.dat\": no tiene permiso para usarlo."_w,
         tmError},
        {{CodigoError::abrirDatos, datos, EPERM},
         "No se ha podido abrir el archivo de datos \"" + datos + "\": no tiene permiso para usarlo.",
         tmError},
        {{CodigoError::abrirDatos, datos, EROFS},
         "No se ha podido abrir el archivo de datos \"" + datos + "\": el disco es de solo lectura.",
         tmError},
        {{CodigoError::abrirDatos, datos, ENOENT},
         "No se ha podido abrir el archivo de datos \"" + datos + "\": la carpeta no existe.",
         tmError},
        {{CodigoError::abrirDatos, datos, ENOTDIR},
         "No se ha podido abrir el archivo de datos \"" + datos + "\": la carpeta no existe.",
         tmError},
        {{CodigoError::abrirDatos, datos, EISDIR},
         "No se ha podido abrir el archivo de datos \"" + datos + "\": es una carpeta.",
         tmError},
        {{CodigoError::abrirDatos, datos, ELOOP},
         "No se ha podido abrir el archivo de datos \"" + datos +
             "\": es un enlace a otro archivo, y el programa solo usa el archivo mismo.",
         tmError},
        {{CodigoError::abrirDatos, datos, ENODEV},
         "No se ha podido abrir el archivo de datos \"" + datos +
             "\": no es un archivo corriente, sino un dispositivo o una tubería."_w,
         tmError},
        {{CodigoError::leerDatos, datos, ENOMEM},
         "No se ha podido leer el archivo de datos \"" + datos + "\": no queda memoria.",
         tmError},
        {{CodigoError::leerDatos, datos, EIO},
         "No se ha podido leer el archivo de datos \"" + datos + "\": error del sistema " + std::to_string(EIO) + ".",
         tmError},
        {{CodigoError::guardarDatos, datos, ENOSPC},
         "No se ha podido guardar el archivo de datos \"" + datos +
             "\": no queda espacio en el disco. Los datos guardados no han cambiado.",
         tmError},
        {{CodigoError::guardarDatos, datos, EDQUOT},
         "No se ha podido guardar el archivo de datos \"" + datos +
             "\": no queda espacio en el disco. Los datos guardados no han cambiado.",
         tmError},
        {{CodigoError::sinMemoriaDatos, conTilde},
         "Unable to write to /home/ana/Lecciones de María/Tecluma.dat"_w,
         tmError},
        {{CodigoError::crearCarpetaDatos, carpeta, EACCES},
         "No se ha podido crear la carpeta del archivo de datos \"" + carpeta + "\": no tiene permiso para crearla.",
         tmError},
        {{CodigoError::crearCarpetaDatos, carpeta, EROFS},
         "No se ha podido crear la carpeta del archivo de datos \"" + carpeta + "\": el disco es de solo lectura.",
         tmError},
        {{CodigoError::crearCarpetaDatos, carpeta, ENOTDIR},
         "No se ha podido crear la carpeta del archivo de datos \"" + carpeta +
             "\": una parte de su ruta es un archivo, no una carpeta.",
         tmError},
        {{CodigoError::datosDanados, copia},
         "El archivo de datos no se ha podido leer: estaba dañado o no es de este programa. Se ha guardado una copia "
         "de él, tal como estaba, en \"/home/ana/.local/share/Tecluma/Tecluma.dat.dañado-2026-12-30\". Los datos se "
         "guardan desde ahora en un archivo de datos nuevo."_w,
         tmAviso},
        {{CodigoError::datosIncompletos, copia},
         "El archivo de datos estaba incompleto: le faltaba su parte final. Se ha guardado una copia de él, tal "
         "como estaba, en \"/home/ana/.local/share/Tecluma/Tecluma.dat.dañado-2026-12-30\". Se siguen usando los "
         "datos que conservaba; lo que faltaba no se ha podido recuperar."_w,
         tmAviso},
        {{CodigoError::copiarDatosDanados, copia, ENOSPC},
         "El archivo de datos está dañado o no es de este programa, y no se ha podido guardar una copia de él en "
         "\"/home/ana/.local/share/Tecluma/Tecluma.dat.dañado-2026-12-30\": no queda espacio en el disco. No se ha "
         "guardado nada: el archivo de datos sigue como estaba."_w,
         tmError},
        {{CodigoError::guardarInforme, pagina, EACCES},
         prefijoPagina + "No tiene permiso para escribir en esa carpeta o en ese archivo.",
         tmError},
        {{CodigoError::guardarInforme, pagina, EPERM},
         prefijoPagina + "No tiene permiso para escribir en esa carpeta o en ese archivo.",
         tmError},
        {{CodigoError::guardarInforme, pagina, EROFS},
         prefijoPagina + "El disco o la carpeta son de solo lectura.",
         tmError},
        {{CodigoError::guardarInforme, pagina, ENOENT}, prefijoPagina + "La carpeta no existe.", tmError},
        {{CodigoError::guardarInforme, pagina, ENOTDIR}, prefijoPagina + "La carpeta no existe.", tmError},
        {{CodigoError::guardarInforme, pagina, ENOSPC}, prefijoPagina + "No queda espacio libre en el disco.", tmError},
        {{CodigoError::guardarInforme, pagina, EDQUOT}, prefijoPagina + "No queda espacio libre en el disco.", tmError},
        {{CodigoError::guardarInforme, pagina, EISDIR}, prefijoPagina + "Ese nombre es el de una carpeta.", tmError},
        {{CodigoError::guardarInforme, pagina, ENAMETOOLONG},
         prefijoPagina + "El nombre del archivo es demasiado largo.",
         tmError},
        {{CodigoError::guardarInforme, pagina, EIO},
         prefijoPagina + "El sistema no ha permitido escribir el archivo.",
         tmError},
        {{CodigoError::guardarTexto, "/home/ana/Exámenes/examen 1.txt", EACCES},
         "No se ha podido guardar el texto en el archivo: \r\n/home/ana/Exámenes/examen 1.txt\r\nNo tiene permiso "
         "para escribir en esa carpeta o en ese archivo."_w,
         tmError},
        {CodigoError::nombreVacio, "Asigne un nombre o pulse Cancelar", tmAviso},
        {CodigoError::nombreNoValido,
         "El nombre de usuario no puede contener los signos ~ ni |, caracteres de control ni el texto \""_w +
             Texto(MarcaInforme) + "\". Elija otro nombre.",
         tmError},
        {CodigoError::claveCorta, "La clave debe tener una longitud mínima de 3 caracteres"_w, tmAviso},
        {CodigoError::clavesDistintas,
         "Las dos claves escritas no coinciden. Escriba la misma clave en las dos casillas."_w, tmAviso},
        {CodigoError::nombreRepetido, "Nombre de usuario que ya existe", tmError},
        {CodigoError::sinUsuarios, "No hay ningún usuario guardado"_w, tmError},
        {CodigoError::claveNoValida, "Clave no válida"_w, tmError},
        {CodigoError::claveNoProtegida, "No se ha podido proteger la clave. Inténtelo de nuevo."_w, tmError},
        {CodigoError::claveNoRenovada,
         "No se ha podido proteger su clave: el archivo de datos la sigue guardando como antes. Se intentará de "
         "nuevo la próxima vez que inicie sesión."_w,
         tmError},
        {CodigoError::avanceFueraDelCurso, "Solo se puede guardar el avance de las lecciones del curso", tmAviso},
        {CodigoError::sinInformes, "No tiene ningún \"Informe de lecciones realizadas\" guardado"_w, tmError},
        {CodigoError::contrasenaBajaNoValida, "Contraseña no válida"_w, tmError},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(MensajeError(c.r), c.mensaje) << static_cast<int>(c.r.codigo) << " " << c.r.errno_;
        EXPECT_EQ(TipoMensajeError(c.r), c.tipo) << static_cast<int>(c.r.codigo);
    }
    EXPECT_EQ(MensajeError(Resultado()), "");
}

TEST(MensajesError, SinErrorShowsAFailureOnceAndNothingOtherwise) {
    Ganchos().Limpiar();
    EXPECT_TRUE(SinError(Resultado()));
    EXPECT_TRUE(Ganchos().mensajes.empty());
    EXPECT_FALSE(SinError(CodigoError::claveCorta));
    ASSERT_EQ(Ganchos().mensajes.size(), 1u);
    EXPECT_EQ(Ganchos().mensajes[0].texto, MensajeError(CodigoError::claveCorta));
    EXPECT_EQ(Ganchos().mensajes[0].tipo, tmAviso);
    Ganchos().Limpiar();
}

}  // namespace
