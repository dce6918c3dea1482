// Every message, question, input box and file or font dialog of the program goes through
// these wrappers. Tests queue the next answers so that no modal window blocks them.
#pragma once

#include <QFont>
#include <QString>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/TipoMensaje.h"
#include "platform/Texto.h"

class QWidget;

// Part of the message window: shows `texto` with the caption and picture of `tipo` and
// waits until it is dismissed.
void MostrarMensaje(const Texto& texto, TTipoMensaje tipo);
// Asks a question: 1 yes, 2 no, 0 cancel (also when closed any other way).
int Confirmar(const Texto& texto);

// An input box; empty optional when cancelled.
std::optional<Texto> PedirTexto(const Texto& titulo, const Texto& pregunta, const Texto& inicial);
// An input box for a password, masked with "*" as the log-in box is: what was typed as UTF-8,
// every character kept; empty optional when cancelled.
std::optional<std::string> PedirClave(const Texto& titulo, const Texto& pregunta);
// Open and save dialogs; `filtro` as Qt writes it ("Página web (*.htm)"). Empty when cancelled.
// The open dialog shows the filter numbered `indiceFiltro` (from 1) first.
QString PedirArchivoAbrir(QWidget* padre, const QString& titulo, const QString& filtro, const QString& carpeta = {},
                          int indiceFiltro = 1);
// `avisarSiExiste` false replaces an existing file without asking.
QString PedirArchivoGuardar(QWidget* padre, const QString& titulo, const QString& filtro, const QString& inicial = {},
                            bool avisarSiExiste = true);
std::optional<QFont> PedirFuente(QWidget* padre, const QFont& inicial);

// Test hooks. While `activo` is set nothing is shown: messages are recorded, and each
// question or dialog takes the front of its queue (an empty queue answers "cancel").
struct GanchosDialogos {
    bool activo = false;
    struct Mensaje {
        Texto texto;
        TTipoMensaje tipo;
    };
    std::vector<Mensaje> mensajes;
    std::vector<Texto> preguntas;
    std::vector<Texto> entradas;  // the prompts of the input boxes asked, passwords' too
    std::deque<int> confirmar;
    std::deque<std::optional<Texto>> textos;
    std::deque<std::optional<std::string>> claves;  // UTF-8
    std::deque<QString> archivos;
    struct Apertura {
        QString titulo, filtro, carpeta;
        int indiceFiltro;
    };
    std::vector<Apertura> aperturas;  // the open dialogs asked for
    std::deque<std::optional<QFont>> fuentes;
    void Limpiar() {
        const bool a = activo;
        *this = GanchosDialogos();
        activo = a;
    }
};
GanchosDialogos& Ganchos();
