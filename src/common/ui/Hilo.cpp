#include "common/ui/Hilo.h"

#include <QDeadlineTimer>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace {
// The jobs started and not yet freed, for the exit path.
struct Vivos {
    std::mutex m;
    std::unordered_set<THilo*> hilos;
};
Vivos& LosVivos() {
    static Vivos v;
    return v;
}
}  // namespace

THilo::THilo() {
    // Emitted on the job's thread; the object lives on the window thread, so this is queued.
    connect(this, &QThread::finished, this, &THilo::AlAcabar);
}

THilo::~THilo() {
    {
        std::lock_guard g(LosVivos().m);
        LosVivos().hilos.erase(this);
    }
    // Destroying a running thread aborts the program. Jobs free themselves once ended and the
    // exit path leaves running ones alone, so this only guards against a job deleted by hand.
    if (isRunning()) {
        Cancelar();
        wait();
    }
}

void THilo::Iniciar() {
    {
        std::lock_guard g(LosVivos().m);
        LosVivos().hilos.insert(this);
    }
    start();
}

void THilo::run() {
    Execute();
    acabado_.store(true, std::memory_order_release);
}

void THilo::AlAcabar() {
    Recoger();
    if (!Cancelado()) Terminado();
    deleteLater();
}

bool TerminarHilos(std::chrono::milliseconds plazo) {
    std::vector<THilo*> hilos;
    {
        std::lock_guard g(LosVivos().m);
        hilos.assign(LosVivos().hilos.begin(), LosVivos().hilos.end());
    }
    for (THilo* h : hilos) h->Cancelar();
    const QDeadlineTimer fin(plazo);
    bool todos = true;
    for (THilo* h : hilos) {
        // An ended job is freed here: its queued end is dropped with it.
        if (h->wait(fin)) {
            h->Recoger();
            delete h;
        } else {
            todos = false;
        }
    }
    return todos;
}
