// SIGTERM, SIGINT and SIGHUP (a desktop's logout, Ctrl+C, a closed terminal) reach the
// program as a Qt signal on the window thread. The C handler may do next to nothing safely:
// it writes the signal's number to a pipe, and a socket notifier on the pipe's other end
// hands it on from the event loop.
#pragma once

#include <QObject>

class QSocketNotifier;

class SenalesTerminar : public QObject {
    Q_OBJECT

public:
    // Installs the handlers of both signals; one object at a time. A signal that arrives
    // before an event loop runs waits in the pipe.
    explicit SenalesTerminar(QObject* padre = nullptr);
    // Gives both signals their default action back.
    ~SenalesTerminar() override;

signals:
    // Once per signal that arrived.
    void senalRecibida(int senal);

private:
    void Leer();

    QSocketNotifier* notificador_ = nullptr;
};
