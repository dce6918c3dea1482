#include "platform/ui/Senales.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace {
// The pipe's ends; the handler reads them, so they are set before it is installed.
int tuberia[2] = {-1, -1};

// SIGHUP: the terminal the program was started from was closed.
constexpr int Senales[] = {SIGTERM, SIGINT, SIGHUP};

void AlRecibirSenal(int senal) {
    const int guardado = errno;
    const auto n = static_cast<unsigned char>(senal);
    // A full pipe already holds a signal that has not been read: this one may be lost.
    [[maybe_unused]] const ssize_t escritos = ::write(tuberia[1], &n, 1);
    errno = guardado;
}

void Instalar(void (*manejador)(int)) {
    struct sigaction a {};
    a.sa_handler = manejador;
    sigemptyset(&a.sa_mask);
    // A system call that the signal interrupts, in whichever thread, goes on by itself.
    a.sa_flags = SA_RESTART;
    for (int s : Senales) ::sigaction(s, &a, nullptr);
}
}  // namespace

SenalesTerminar::SenalesTerminar(QObject* padre) : QObject(padre) {
    if (tuberia[0] >= 0 || ::pipe2(tuberia, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notificador_ = new QSocketNotifier(tuberia[0], QSocketNotifier::Read, this);
    connect(notificador_, &QSocketNotifier::activated, this, &SenalesTerminar::Leer);
    Instalar(AlRecibirSenal);
}

SenalesTerminar::~SenalesTerminar() {
    if (!notificador_) return;
    Instalar(SIG_DFL);
    delete notificador_;
    ::close(tuberia[0]);
    ::close(tuberia[1]);
    tuberia[0] = tuberia[1] = -1;
}

void SenalesTerminar::Leer() {
    unsigned char n = 0;
    while (::read(tuberia[0], &n, 1) == 1) emit senalRecibida(n);
}
