/*
 * Turns a Resultado into the text and the kind of message that the user sees. SinError is the
 * short way in: on failure it has MensajeError build the text and TipoMensajeError choose the
 * kind, and shows both. MensajeError goes by codigo, and for most file failures adds a reason
 * worked out from errno_. Those reasons come from four functions because the same error number
 * needs other words, and another grammar, depending on what was being done.
 */
#include "common/ui/MensajesError.h"

#include <QFile>
#include <cerrno>

#include "common/ui/Dialogos.h"
#include "platform/Archivos.h"
#include "platform/ui/TextoQt.h"

namespace {

// Why the data file failed, after "No se ha podido abrir el archivo de datos "…": ".
Texto MotivoDatos(int e) {
    // Each reason is a clause with no capital and no full stop: FalloDatos puts it after a colon
    // and closes the sentence.
    switch (e) {
        case EACCES:
        case EPERM:
            return "no tiene permiso para usarlo"_w;
        case EROFS:
            return "el disco es de solo lectura"_w;
        case ENOSPC:
        // EDQUOT is the user's own quota running out, which can happen while the disk still has
        // room; the remedy for the user is the same.
        case EDQUOT:
            return "no queda espacio en el disco"_w;
        // A non-blocking file lock fails with this number while another process holds the lock.
        case EWOULDBLOCK:
            return "otra copia del programa lo está usando"_w;
        case ENOENT:
        case ENOTDIR:
            return "la carpeta no existe"_w;
        case EISDIR:
            return "es una carpeta"_w;
        // On Linux, open() with O_NOFOLLOW gives ELOOP for a symbolic link, hence a text about a
        // link and not about a loop of them.
        case ELOOP:
            return "es un enlace a otro archivo, y el programa solo usa el archivo mismo"_w;
        case ENODEV:
            return "no es un archivo corriente, sino un dispositivo o una tubería"_w;
        case ENOMEM:
            return "no queda memoria"_w;
        default:
            // The number is kept in the text so that an unforeseen failure can still be
            // identified: 5 gives "error del sistema 5".
            return "error del sistema "_w + std::to_string(e);
    }
}

// Why a folder or a file could not be made, after its name; both are feminine in the
// messages ("la carpeta", "la copia").
Texto MotivoCrear(int e) {
    switch (e) {
        case EACCES:
        case EPERM:
            return "no tiene permiso para crearla"_w;
        case EROFS:
            return "el disco es de solo lectura"_w;
        case ENOSPC:
        case EDQUOT:
            return "no queda espacio en el disco"_w;
        // Both are read as a file standing where a folder is needed: ENOTDIR when it lies midway
        // along the path, EEXIST when it already holds the name to be made.
        case ENOTDIR:
        case EEXIST:
            return "una parte de su ruta es un archivo, no una carpeta"_w;
        case ENAMETOOLONG:
            return "el nombre es demasiado largo"_w;
        default:
            return "error del sistema "_w + std::to_string(e);
    }
}

// Why a results page or a text file could not be written: a sentence of its own.
Texto MotivoInforme(int e) {
    // These stand on a line of their own after the path, so they carry their capital and full
    // stop.
    switch (e) {
        case EACCES:
        case EPERM:
            return "No tiene permiso para escribir en esa carpeta o en ese archivo."_w;
        case EROFS:
            return "El disco o la carpeta son de solo lectura."_w;
        // A file being written need not exist beforehand, so ENOENT here speaks of the folder. In
        // MotivoLectura it speaks of the file.
        case ENOENT:
        case ENOTDIR:
            return "La carpeta no existe."_w;
        case ENOSPC:
        case EDQUOT:
            return "No queda espacio libre en el disco."_w;
        case EISDIR:
            return "Ese nombre es el de una carpeta."_w;
        case ENAMETOOLONG:
            return "El nombre del archivo es demasiado largo."_w;
        default:
            return "El sistema no ha permitido escribir el archivo."_w;
    }
}

// Why a file the learner chose could not be read: a sentence of its own.
Texto MotivoLectura(int e) {
    switch (e) {
        case EACCES:
        case EPERM:
            return "No tiene permiso para leer ese archivo."_w;
        case ENOENT:
            return "El archivo no existe: puede que se haya borrado o movido."_w;
        case ENOTDIR:
            return "La carpeta no existe."_w;
        case EISDIR:
            return "Ese nombre es el de una carpeta."_w;
        case ENODEV:
            return "No es un archivo corriente, sino un dispositivo o una tubería."_w;
        // The shift divides by 1048576 and drops the remainder: a limit of 16777216 would read "16
        // MB". Taking the figure from the constant keeps the text true when the limit changes.
        case EFBIG:
            return "El archivo es demasiado grande: puede tener como mucho "_w +
                   std::to_string(MaximoArchivoLeido >> 20) + " MB."_w;
        case ENOMEM:
            return "No queda memoria para leerlo."_w;
        case ENAMETOOLONG:
            return "El nombre del archivo es demasiado largo."_w;
        default:
            return "El sistema no ha permitido leer el archivo."_w;
    }
}

Texto FalloDatos(const char* accion, const Resultado& r) {
    return "No se ha podido "_w + accion + " el archivo de datos \""_w + NombreVisible(r.archivo) + "\": "_w +
           MotivoDatos(r.errno_) + "."_w;
}

}  // namespace

Texto MensajeError(const Resultado& r) {
    // There is no default on purpose of the reader's compiler: one that checks switches over an
    // enum can point out a code added without its text.
    switch (r.codigo) {
        case CodigoError::ninguno:
            return {};
        case CodigoError::abrirDatos:
            return FalloDatos("abrir", r);
        case CodigoError::leerDatos:
            return FalloDatos("leer", r);
        case CodigoError::guardarDatos:
            // This sentence is true only as long as a failed save leaves the stored file as it
            // was; whoever changes the saving has to keep that.
            return FalloDatos("guardar", r) + " Los datos guardados no han cambiado."_w;
        case CodigoError::sinMemoriaDatos:
            return "Unable to write to "_w + NombreVisible(r.archivo);
        case CodigoError::crearCarpetaDatos:
            return "No se ha podido crear la carpeta del archivo de datos \""_w + NombreVisible(r.archivo) + "\": "_w +
                   MotivoCrear(r.errno_) + "."_w;
        // For this code and datosIncompletos, archivo names the copy that was made and not the
        // data file.
        case CodigoError::datosDanados:
            return "El archivo de datos no se ha podido leer: estaba dañado o no es de este programa. Se ha guardado "
                   "una copia de él, tal como estaba, en \""_w +
                   NombreVisible(r.archivo) + "\". Los datos se guardan desde ahora en un archivo de datos nuevo."_w;
        case CodigoError::datosIncompletos:
            return "El archivo de datos estaba incompleto: le faltaba su parte final. Se ha guardado una copia de él, "
                   "tal como estaba, en \""_w +
                   NombreVisible(r.archivo) +
                   "\". Se siguen usando los datos que conservaba; lo que faltaba no se ha podido recuperar."_w;
        // Here archivo is where the copy was to go and errno_ is why it could not be made, so the
        // reason comes from MotivoCrear, whose feminine wording agrees with "una copia".
        case CodigoError::copiarDatosDanados:
            return "El archivo de datos está dañado o no es de este programa, y no se ha podido guardar una copia de "
                   "él en \""_w +
                   NombreVisible(r.archivo) + "\": "_w + MotivoCrear(r.errno_) +
                   ". No se ha guardado nada: el archivo de datos sigue como estaba."_w;
        case CodigoError::guardarInforme:
            // The path as the save dialog gave it.
            return "No se han podido guardar los resultados en el archivo: \r\n"_w +
                   deQString(QFile::decodeName(QByteArray::fromStdString(r.archivo))) + "\r\n" +
                   MotivoInforme(r.errno_);
        case CodigoError::guardarTexto:
            // The path is held as the file system's bytes; decodeName turns them into text in the
            // encoding Qt uses for file names.
            return "No se ha podido guardar el texto en el archivo: \r\n"_w +
                   deQString(QFile::decodeName(QByteArray::fromStdString(r.archivo))) + "\r\n" +
                   MotivoInforme(r.errno_);
        case CodigoError::leerTexto:
            return "No se ha podido leer el archivo: \r\n"_w +
                   deQString(QFile::decodeName(QByteArray::fromStdString(r.archivo))) + "\r\n" +
                   MotivoLectura(r.errno_);
        case CodigoError::nombreVacio:
            return "Asigne un nombre o pulse Cancelar";
        case CodigoError::nombreNoValido:
            // The forbidden signs are written out by hand, as is the minimum of 3 in the next
            // message, so a change in either rule has to be made here too.
            return "El nombre de usuario no puede contener los signos ~ ni |, caracteres de control ni el texto "
                   "\"_Estos_son_los_resultados_de_la_leccion_\". Elija otro nombre."_w;
        case CodigoError::claveCorta:
            return "La clave debe tener una longitud mínima de 3 caracteres"_w;
        case CodigoError::clavesDistintas:
            return "Las dos claves escritas no coinciden. Escriba la misma clave en las dos casillas."_w;
        case CodigoError::nombreRepetido:
            return "Nombre de usuario que ya existe";
        case CodigoError::sinUsuarios:
            return "No hay ningún usuario guardado"_w;
        case CodigoError::claveNoValida:
            return "Clave no válida"_w;
        case CodigoError::claveNoProtegida:
            return "No se ha podido proteger la clave. Inténtelo de nuevo."_w;
        case CodigoError::claveNoRenovada:
            return "No se ha podido proteger su clave: el archivo de datos la sigue guardando como antes. Se "
                   "intentará de nuevo la próxima vez que inicie sesión."_w;
        case CodigoError::avanceFueraDelCurso:
            return "Solo se puede guardar el avance de las lecciones del curso";
        case CodigoError::sinInformes:
            return "No tiene ningún \"Informe de lecciones realizadas\" guardado"_w;
        case CodigoError::contrasenaBajaNoValida:
            return "Contraseña no válida"_w;
    }
    // Reached only by a value with no case above; the text is then empty, as for ninguno.
    return {};
}

// Only the codes listed are warnings, and a code added later counts as an error until it is
// listed. After datosDanados and datosIncompletos the program still has data to work with, in a
// new file or in what was kept; copiarDatosDanados, where nothing was saved, falls to tmError.
TTipoMensaje TipoMensajeError(const Resultado& r) {
    switch (r.codigo) {
        case CodigoError::nombreVacio:
        case CodigoError::claveCorta:
        case CodigoError::clavesDistintas:
        case CodigoError::avanceFueraDelCurso:
        case CodigoError::datosDanados:
        case CodigoError::datosIncompletos:
            return tmAviso;
        default:
            return tmError;
    }
}

bool SinError(const Resultado& r) {
    // TipoMensajeError would give tmError even for ninguno, so success has to leave before
    // anything is shown.
    if (r.ok()) return true;
    MostrarMensaje(MensajeError(r), TipoMensajeError(r));
    return false;
}
