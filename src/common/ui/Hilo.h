// Base of the program's background jobs: run() calls Execute() on a thread of its own, and
// the end of the job comes back to the window thread.
#pragma once

#include <QThread>
#include <atomic>
#include <chrono>

class THilo : public QThread {
public:
    THilo();
    ~THilo() override;

    // Starts the job. Once Execute has returned, Terminado runs on the window thread (unless
    // the job was cancelled) and the object frees itself; nobody has to wait for it.
    void Iniciar();
    // Asks the job to stop: Execute sees it in Cancelado() and Terminado is not called.
    void Cancelar() { cancelado_.store(true, std::memory_order_release); }
    bool Cancelado() const { return cancelado_.load(std::memory_order_acquire); }

protected:
    // On the job's thread. A long job polls Cancelado() and returns early when it is set.
    virtual void Execute() = 0;
    // On the window thread, after Execute: where a job hands its result to a window (held by
    // a QPointer, as the window may have gone meanwhile).
    virtual void Terminado() {}

private:
    friend bool TerminarHilos(std::chrono::milliseconds plazo);
    void run() final;
    void AlAcabar();
    // Orders what Execute wrote before the window thread reads it or frees the job. Qt's own
    // hand-over (the finished signal, wait) does that too, but inside Qt, where ThreadSanitizer
    // cannot see it.
    void Recoger() const { (void)acabado_.load(std::memory_order_acquire); }

    std::atomic<bool> cancelado_{false};
    std::atomic<bool> acabado_{false};
};

// At program exit, before the windows go: cancels every job still alive and waits for them
// until `plazo` has passed; the ones that ended are freed. False when some job is still
// running: it is left alone (a running thread must not be destroyed), and the caller must end
// the process without the destructors that the job might still be using.
bool TerminarHilos(std::chrono::milliseconds plazo);
